# Character: its rules and state, its page and its sections, by name in this folder.
set(chapter_sources
    character.cpp character.h
)
set(chapter_qml
    Character.qml
    CharacterRatio.qml
    CharacterRooms.qml
    CharacterTraits.qml
)
