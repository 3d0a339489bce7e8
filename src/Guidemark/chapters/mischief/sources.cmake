# Mischief: its rules and state, its page and its sections, by name in this folder.
set(chapter_sources
    mischief.cpp mischief.h
)
set(chapter_qml
    Mischief.qml
    MischiefBoard.qml
    MischiefCard.qml
    MischiefPresence.qml
)
