import QtQuick
import Guidemark
import Guidemark.chapters.forms
import OrmselUI

// Invite a teammate: the form, or once the invite went out, the sent view.
// The form keeps nothing of its own; it reads and writes the chapter's
// cells, several of which the sections above show too.
Item {
    id: invite

    required property FormsChapter chapter

    implicitWidth: Math.max(form.implicitWidth, sentView.implicitWidth)
    implicitHeight: chapter.sent ? sentView.implicitHeight : form.implicitHeight
    Behavior on implicitHeight { OAnimation { motion: invite.chapter.sentChange } }

    // Whichever view gives way lets go of the keyboard as it starts to fade:
    // keys typed after Send Invite must not reach the form, nor Space after
    // Invite Another the sent view.
    OGiveWay { item: form; to: sentView; away: invite.chapter.sent }
    OGiveWay { item: sentView; to: form; away: !invite.chapter.sent }

    Column {
        id: form
        objectName: "inviteForm"

        width: invite.width
        spacing: 32
        visible: opacity > 0
        opacity: invite.chapter.sent ? 0 : 1
        Behavior on opacity { OAnimation { motion: invite.chapter.sentChange } }

        Row {
            spacing: 20

            OField {
                objectName: "inviteEmailField"
                width: 320
                label: invite.chapter.invite.email
                error: invite.chapter.emailError

                OTextField {
                    objectName: "inviteEmail"
                    width: parent.width
                    placeholderText: invite.chapter.inputs.email.placeholder
                    text: invite.chapter.email
                    onTextEdited: invite.chapter.email = text
                }
            }
            OField {
                label: invite.chapter.invite.team

                FormsSelect {
                    objectName: "inviteTeam"
                    implicitWidth: 160
                    names: invite.chapter.inviteTeams
                    current: invite.chapter.team
                    onPicked: name => invite.chapter.team = name
                }
            }
        }

        Row {
            spacing: 40

            OField {
                label: invite.chapter.invite.role

                FormsRadios {
                    objectName: "inviteRoles"
                    chapter: invite.chapter
                    rows: invite.chapter.roles
                }
            }
            OField {
                label: invite.chapter.invite.notify

                FormsChecks {
                    objectName: "inviteChecks"
                    chapter: invite.chapter
                    rows: invite.chapter.inviteNotifications
                }
            }
        }

        OToggle {
            objectName: "adminToggle"
            width: Math.min(implicitWidth, form.width)
            title: invite.chapter.invite.admin
            detail: invite.chapter.invite.adminDetail
            on: invite.chapter.admin
            onFlipped: value => invite.chapter.admin = value
        }

        Row {
            spacing: 16

            OButton {
                objectName: "sendInvite"
                anchors.verticalCenter: parent.verticalCenter
                text: invite.chapter.invite.send
                onClicked: invite.chapter.sendInvite()
                OReact { objectName: "sendReact"; line: invite.chapter.invite.sending; comm: Book.comm }
            }
            OHandNote {
                anchors.verticalCenter: parent.verticalCenter
                text: invite.chapter.invite.note
                size: 24
                tilt: -3
                color: O.magma
            }
        }
    }

    Row {
        id: sentView
        objectName: "sentView"

        spacing: 20
        visible: opacity > 0
        opacity: invite.chapter.sent ? 1 : 0
        Behavior on opacity { OAnimation { motion: invite.chapter.sentChange } }

        OArt {
            anchors.verticalCenter: parent.verticalCenter
            width: 120
            name: invite.chapter.invite.art
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10

            // Styled runs escape what the reader typed: markup in the
            // address shows as typed.
            OText {
                objectName: "sentLine"
                // Qt's implicit width of a text given less than a glyph's
                // width drifts with that width, so the line is never given
                // less than two em.
                width: Math.min(implicitWidth, Math.max(invite.width - 140, 2 * size))
                wrapMode: Text.Wrap
                textFormat: Text.StyledText
                text: invite.chapter.sentLine
                style: OType.Body
            }
            OButton {
                objectName: "inviteAnother"
                text: invite.chapter.invite.another
                kind: OButtonStyle.Secondary
                onClicked: invite.chapter.inviteAnother()
            }
        }
    }
}
