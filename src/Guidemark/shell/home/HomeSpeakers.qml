pragma ComponentBehavior: Bound
import QtQuick
import Guidemark
import OrmselUI

// Who is talking: a morning's feed of speakers, and a tag to try a code and
// a vendor on. The code field keeps two characters however they arrive.
Item {
    id: speakers

    required property HomeState visit

    implicitHeight: Math.max(feed.height, playground.height)

    Column {
        id: feed
        objectName: "feed"

        width: speakers.width - playground.width - 32
        spacing: 18

        Repeater {
            model: speakers.visit.feed

            Row {
                id: post

                required property feedPost modelData

                width: feed.width
                spacing: 14

                OAgentTag {
                    actor: post.modelData.speaker
                    size: AgentTagLook.M
                }
                Column {
                    width: post.width - 36 - post.spacing
                    spacing: 3

                    Row {
                        spacing: 8

                        OText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: post.modelData.speaker.name
                            size: 15
                            weight: Font.DemiBold
                        }
                        OText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: post.modelData.speaker.code
                            face: "mono"
                            size: 12
                            weight: Font.DemiBold
                            color: O.magma
                        }
                        OText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: post.modelData.time
                            style: OType.Mono
                            size: 12
                        }
                    }
                    OText {
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: post.modelData.message
                        style: OType.Body
                    }
                }
            }
        }
    }

    Column {
        id: playground
        objectName: "playground"

        x: speakers.width - width
        width: 300
        spacing: 14

        OText {
            text: "Try one"
            style: OType.Label
            color: O.slate
        }
        Row {
            spacing: 12

            OAgentTag {
                id: tag
                objectName: "playTag"
                anchors.verticalCenter: parent.verticalCenter
                code: speakers.visit.playCode
                vendor: speakers.visit.playVendor
                size: AgentTagLook.L
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                OText {
                    text: speakers.visit.vendorName
                    size: 17
                    weight: Font.DemiBold
                }
                OText {
                    objectName: "codeLine"
                    text: speakers.visit.codeLine
                    face: "mono"
                    size: 12
                    weight: Font.DemiBold
                    color: O.magma
                }
            }
        }
        OField {
            width: parent.width
            label: "Code"

            OTextField {
                objectName: "codeField"
                width: 90
                placeholderText: "AZ"
                text: speakers.visit.playCode
                validator: GraphemeLimit { limit: speakers.visit.codeLength }
                onTextEdited: speakers.visit.playCode = text
            }
        }
        OSegmented {
            objectName: "vendorPicker"
            options: speakers.visit.vendors
            selection: speakers.visit.playVendor
            onSelected: value => speakers.visit.playVendor = value
        }
        OHandNote {
            text: "Same tag everywhere.\nBranch, PR, message, log."
            size: 24
            tilt: -4
            color: O.magma
        }
    }
}
