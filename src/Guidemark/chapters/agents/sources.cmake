# Agents: its rules and state, its page and its sections, by name in this folder.
set(chapter_sources
    agents.cpp agents.h
)
set(chapter_qml
    Agents.qml
    AgentsAgentTurn.qml
    AgentsDecisionTurn.qml
    AgentsFaces.qml
    AgentsPlayground.qml
    AgentsSession.qml
    AgentsToolTurn.qml
    AgentsYouTurn.qml
)
