# Communication: its rules and state, its page and its sections, by name in this folder.
set(chapter_sources
    communication.cpp communication.h
)
set(chapter_qml
    Communication.qml
    ExportDemo.qml
    NeedsNote.qml
    PlannerPlayground.qml
)
