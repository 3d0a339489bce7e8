# Products: its rules and state, its page and its sections, by name in this folder.
set(chapter_sources
    products.cpp products.h
)
set(chapter_qml
    Products.qml
    ProductsPanel.qml
)
