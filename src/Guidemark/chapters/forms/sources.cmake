# Forms: its rules and state, its page and its sections, by name in this folder.
set(chapter_sources
    forms.cpp forms.h
)
set(chapter_qml
    Forms.qml
    FormsChecks.qml
    FormsControls.qml
    FormsInputs.qml
    FormsInvite.qml
    FormsRadios.qml
    FormsSelect.qml
)
