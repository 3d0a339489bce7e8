# Boundaries: its rules and state, its page and its sections, by name in this folder.
set(chapter_sources
    boundaries.cpp boundaries.h
)
set(chapter_qml
    Boundaries.qml
    BoundariesNotThis.qml
    BoundariesTranslator.qml
)
