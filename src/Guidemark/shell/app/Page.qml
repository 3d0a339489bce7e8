import QtQuick
import Guidemark
import OrmselUI

// The page area: the view the book gives for `slug` (a written chapter, or the
// home page), newly built for every visit. A page turned by the pager or the
// home index cross-fades on the change's curve; one picked in the sidebar or
// the menu is swapped at once.
PageHost {
    id: router

    onTurned: leaving => {
        // The fade of the turn before ends at once, and its page goes.
        turn.stop()
        turn.leaving = leaving
        if (leaving && Book.pageChange.animated)
            turn.start()
        else
            router.retire(leaving)
    }

    ParallelAnimation {
        id: turn

        property Item leaving

        onStopped: router.retire(turn.leaving)

        OAnimation { target: router.currentItem; property: "opacity"; from: 0; to: 1; motion: Book.pageChange }
        OAnimation { target: turn.leaving; property: "opacity"; to: 0; motion: Book.pageChange }
    }
}
