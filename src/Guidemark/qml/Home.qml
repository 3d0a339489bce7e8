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
        num: "The mix"
        title: "Mostly clean. Sometimes dry. Rarely weird."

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
        num: "Voice"
        title: "A smart friend who ships."

        HomeVoice { visit: visit }
    }

    BookSection {
        objectName: "speakers"
        num: "Who\u2019s talking"
        title: "No faces. Two letters and a name."
        lede: "Lots of agents write to Talo. Each one is a session with a two-letter code, so the code is the identity. The vendor sets the tile. Nothing gets a face. Ormsel itself is the only one with a character, and it\u2019s a mushroom."

        HomeSpeakers {
            width: parent.width
            visit: visit
        }
    }

    BookSection {
        objectName: "boundaries"
        num: "Boundaries"
        title: "What Ormsel is not."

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
        num: "The book"
        title: visit.chapterCount

        HomeIndex {
            width: parent.width
            visit: visit
        }
    }

    BookSection {
        objectName: "decisions"
        num: "Talo, we need you"
        title: "The material disagrees with itself. Some of it you can settle right here."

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
