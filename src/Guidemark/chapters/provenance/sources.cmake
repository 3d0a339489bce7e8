# Provenance: its rules and state, its page and its sections, by name in this folder.
set(chapter_sources
    provenance.cpp provenance.h
)
set(chapter_qml
    Provenance.qml
    ProvenanceFacts.qml
    ProvenanceStream.qml
    ProvenanceTweet.qml
)
