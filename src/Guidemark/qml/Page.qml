import QtQuick
import QtQuick.Controls as Controls
import Guidemark
import OrmselUI

// The page area: the view the book gives for `slug` (a written chapter, or the
// home page), built afresh whenever that view changes. A page turned by the
// pager or the home index cross-fades on the change's curve; one picked in
// the sidebar or the menu is swapped at once.
Controls.StackView {
    id: router

    required property string slug
    readonly property url view: Book.viewOf(slug)

    // A chapter's page is handed its row of the chapter table by the router.
    // The slug may arrive before the router is complete: the first page is
    // built once, on completion, and only later changes replace it.
    Component.onCompleted: push(view, Book.pageProperties(slug), Controls.StackView.Immediate)
    onViewChanged: if (depth > 0)
        replace(null, view, Book.pageProperties(slug),
                Book.pageChange.animated ? Controls.StackView.Transition : Controls.StackView.Immediate)

    replaceEnter: Transition {
        OAnimation { property: "opacity"; from: 0; to: 1; motion: Book.pageChange }
    }
    replaceExit: Transition {
        OAnimation { property: "opacity"; from: 1; to: 0; motion: Book.pageChange }
    }
}
