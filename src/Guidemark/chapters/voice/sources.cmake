# Voice: its rules and state, its page and its sections, by name in this folder.
set(chapter_sources
    voice.cpp voice.h
)
set(chapter_qml
    Voice.qml
    VoiceBilingual.qml
    VoiceMeter.qml
    VoiceStakes.qml
    VoiceVocabulary.qml
)
