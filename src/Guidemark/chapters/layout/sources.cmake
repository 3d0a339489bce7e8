# Layout: its rules and state, its page and its sections, by name in this folder.
set(chapter_sources
    columngrid.cpp columngrid.h
    layout.cpp layout.h
)
set(chapter_qml
    Layout.qml
    LayoutFlips.qml
    LayoutQuestionnaire.qml
    LayoutRecord.qml
    LayoutTabs.qml
    LayoutTiles.qml
    LayoutTitleEdit.qml
)
