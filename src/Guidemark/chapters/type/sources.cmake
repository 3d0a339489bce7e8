# Type: its rules and state, its page and its sections, by name in this folder.
set(chapter_sources
    type.cpp type.h
)
set(chapter_qml
    Type.qml
    TypeFaces.qml
    TypeHandwriting.qml
    TypeLockups.qml
    TypeRamp.qml
    TypeWeights.qml
)
