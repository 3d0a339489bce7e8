import QtQuick
import Guidemark
import Guidemark.chapters.products
import OrmselUI

// Chapter 12: the company is not its products. Three layers, what a product
// inherits and owns, one product's panel in its own accent under the
// parent's magma chrome, and two open questions. The pick lives in
// `chapter`, made afresh with each visit, so every visit opens on Tibbet.
ChapterShell {
    id: page

    readonly property ProductsChapter chapter: ProductsChapter {}

    text: chapter.text

    BookSection {
        objectName: "layers"
        head: page.chapter.sections.layers

        Column {
            width: Math.min(parent.width, 760)
            spacing: 12

            Node {
                width: parent.width
                node: page.chapter.layers.company
            }
            Item {
                id: branches

                width: parent.width
                height: Math.max(products.height, characters.height)

                Node {
                    id: products
                    width: (parent.width - 12) / 2
                    anchors.verticalCenter: parent.verticalCenter
                    node: page.chapter.layers.products
                }
                Node {
                    id: characters
                    x: products.width + 12
                    width: (parent.width - 12) / 2
                    anchors.verticalCenter: parent.verticalCenter
                    node: page.chapter.layers.characters
                }
            }
        }
    }

    BookSection {
        objectName: "inherit"
        head: page.chapter.sections.inherit

        Rules {
            items: page.chapter.inherit
            numbered: false
        }
    }

    BookSection {
        objectName: "panel"
        head: page.chapter.sections.panel

        ProductsPanel {
            width: parent.width
            chapter: page.chapter
        }
        OHandNote {
            text: page.chapter.words.note
            size: 24
            tilt: -3
            color: O.magma
        }
    }

    BookSection {
        objectName: "questions"
        head: page.chapter.sections.questions

        Rules {
            items: page.chapter.questions
            numbered: true
        }
    }

    // One box of the diagram: the company on ink, the layers under it on soft.
    component Node: Rectangle {
        id: box

        required property productsNode node

        implicitHeight: lines.height + 2 * 18
        radius: 14
        color: node.root ? O.ink : O.soft

        Column {
            id: lines

            x: 18
            y: 18
            width: parent.width - 2 * 18
            spacing: 4

            OText {
                width: parent.width
                wrapMode: Text.WordWrap
                text: box.node.title
                size: 20
                weight: Font.Bold
                color: box.node.root ? O.white : O.ink
            }
            OText {
                width: parent.width
                wrapMode: Text.WordWrap
                text: box.node.text
                style: OType.Small
                color: box.node.root ? O.alpha(O.white, 0.75) : O.inkSoft
            }
        }
    }
}
