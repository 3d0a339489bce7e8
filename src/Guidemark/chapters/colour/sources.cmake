# Colour: its rules and state, its page and its sections, by name in this folder.
set(chapter_sources
    colour.cpp colour.h
)
set(chapter_qml
    Colour.qml
    ColourChips.qml
    ColourContrast.qml
    ColourDose.qml
    ColourDoseMock.qml
    ColourSlider.qml
    ColourWhites.qml
)
