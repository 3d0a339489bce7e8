import QtQuick
import Guidemark
import OrmselUI

// The book's front page: the hero, the rule card, six sections and the
// footer, in one scrolling column at most 1280 wide with a 40 gutter. Every
// visit starts afresh (nothing fixed, counters at 0, "AZ" with Claude).
PageFrame {
    id: home
    objectName: "home"

    HomeState {
        id: visit
        objectName: "homeState"
    }

    HomeHero { width: parent.width }

    HomeRule {
        width: parent.width
        tilt: visit.ruleTilt
    }

    BookSection {
        objectName: "mix"
        head: visit.sections.mix

        HomeMix {
            width: parent.width
            visit: visit
        }
        OHandNote {
            text: "Constantly funny is exhausting."
            size: 28
            tilt: -3
            color: O.magma
        }
    }

    BookSection {
        objectName: "voice"
        head: visit.sections.voice

        HomeVoice { visit: visit }
    }

    BookSection {
        objectName: "speakers"
        head: visit.sections.speakers

        HomeSpeakers {
            width: parent.width
            visit: visit
        }
    }

    BookSection {
        objectName: "boundaries"
        head: visit.sections.boundaries

        FlowLayout {
            width: parent.width
            spacing: 14

            Repeater {
                model: visit.notThis

                OText {
                    required property string modelData
                    text: modelData
                    size: 26
                    weight: Font.Bold
                    tracking: -0.8
                    color: O.slate
                    strikethrough: true
                    strikeColor: O.magma
                }
            }
        }
    }

    BookSection {
        objectName: "book"
        head: visit.sections.book

        HomeIndex {
            width: parent.width
            visit: visit
        }
    }

    BookSection {
        objectName: "decisions"
        head: visit.sections.decisions

        HomeMotion {
            width: parent.width
            visit: visit
        }
        OText {
            topPadding: 8
            text: "Settled"
            size: 22
            weight: Font.DemiBold
            tracking: -0.3
        }
        Rules {
            items: visit.settled
            numbered: false
        }
    }

    // Below the fold too: built after the page's first frame, as the sections are.
    OFoldSection {
        width: parent.width
        implicitHeight: childrenRect.height

        HomeFooter { width: parent.width }
    }

    OAppear { onAppeared: visit.appear() }
}
