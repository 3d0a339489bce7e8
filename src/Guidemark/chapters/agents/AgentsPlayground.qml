pragma ComponentBehavior: Bound
import QtQuick
import Guidemark
import Guidemark.chapters.agents
import OrmselUI

// The tag playground: a code and a vendor to try on the large tile, and the
// names the code goes by; beside it, every vendor's tile, which never follows
// the playground. The two columns share the width; the vendor column takes no
// more than it needs.
Item {
    id: playground

    required property AgentsChapter chapter

    implicitHeight: Math.max(tryIt.height, vendors.height)

    Column {
        id: tryIt
        objectName: "tryIt"

        width: playground.width - 40 - vendors.width
        spacing: 12

        Row {
            spacing: 14

            OAgentTag {
                objectName: "playTag"
                anchors.verticalCenter: parent.verticalCenter
                code: playground.chapter.code
                vendor: playground.chapter.vendor
                size: AgentTagLook.L
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2

                OText {
                    objectName: "vendorName"
                    text: playground.chapter.vendorName
                    size: 20
                    weight: Font.DemiBold
                }
                OText {
                    objectName: "shownCode"
                    text: playground.chapter.shownCode
                    face: "mono"
                    size: 13
                    weight: Font.DemiBold
                    color: O.magma
                }
            }
        }
        OText {
            objectName: "namingLine"
            width: Math.min(OFonts.naturalWidth(font, text), parent.width)
            wrapMode: Text.Wrap
            text: playground.chapter.namingLine
            style: OType.Mono
            size: 11
        }
        OField {
            label: "Code"

            OTextField {
                objectName: "codeField"
                implicitWidth: 80
                placeholderText: "AZ"
                text: playground.chapter.code
                validator: GraphemeLimit { limit: playground.chapter.codeLength }
                onTextEdited: playground.chapter.code = text
            }
        }
        OField {
            width: parent.width
            label: "Vendor"

            FlowLayout {
                width: parent.width
                spacing: 6

                Repeater {
                    model: playground.chapter.vendors

                    OChip {
                        required property agentsVendor modelData
                        objectName: "chip-" + modelData.word
                        label: modelData.name
                        on: modelData.value === playground.chapter.vendor
                        onClicked: playground.chapter.chooseVendor(modelData.value)
                    }
                }
            }
        }
    }

    // Each row as wide as its words, up to half the width; the column as wide
    // as its widest row.
    Column {
        id: vendors
        objectName: "vendors"

        x: playground.width - width
        spacing: 10

        Repeater {
            model: playground.chapter.vendors

            Row {
                id: row

                required property agentsVendor modelData

                spacing: 12

                OAgentTag {
                    anchors.verticalCenter: parent.verticalCenter
                    code: "AZ"
                    vendor: row.modelData.value
                    size: AgentTagLook.M
                }
                OText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 90
                    text: row.modelData.name
                    size: 15
                    weight: Font.DemiBold
                }
                OText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(OFonts.naturalWidth(font, text), (playground.width - 40) / 2 - 36 - 12 - 90 - 12)
                    wrapMode: Text.WordWrap
                    text: row.modelData.treatment
                    style: OType.Small
                    color: O.inkSoft
                }
            }
        }
    }
}
