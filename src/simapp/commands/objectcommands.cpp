/*
 * Connects the object tools straight to the board controller, which does the work and owns the
 * selection. The board's selectionChanged signal comes back to refresh(), which enables the three
 * tools that need a selected object; snapping does not depend on one. Rotate and flip take a
 * direction: the actions pass true, and the right clicks set up in addTo() pass false.
 */
#include "objectcommands.h"

#include "boardviewcontroller.h"
#include "glview.h"
#include "kivoaction.h"
#include "rightclicktoolbutton.h"

#include <QAction>
#include <QToolBar>

TObjectCommands::TObjectCommands(QObject *parent, TBoardViewController &board, const TKivoIcons &icons)
    : QObject(parent)
    , m_board(board)
    , m_icons(icons)
{
    deleteAction = MakeKivoAction(this, m_icons, "actDeleteObject", tr("Delete selected object"), QString(),
                                  QStringLiteral("delete"));
    rotateAction
        = MakeKivoAction(this, m_icons, "actRotateObject", tr("Rotate selected object by 45 degrees"),
                         QString(), QStringLiteral("rotate"));
    flipAction = MakeKivoAction(this, m_icons, "actFlipObject", tr("Flip vertical"), QString(),
                                QStringLiteral("flip"));
    snapAction = MakeKivoAction(this, m_icons, "actSnap", tr("Snap objects to the grid"), QString(),
                                QStringLiteral("snap"));
    snapAction->setCheckable(true);
    // Checked before toggled is connected, so this start value is not sent to the board. Another
    // start value would have to be passed to setSnap() as well.
    snapAction->setChecked(true);
    connect(deleteAction, &QAction::triggered, &m_board, &TBoardViewController::deleteSelected);
    // The lambda replaces the checked state that triggered() carries, false for a plain action,
    // with the direction.
    connect(rotateAction, &QAction::triggered, &m_board,
            [this]() { m_board.rotateSelected(true); });
    connect(flipAction, &QAction::triggered, &m_board, [this]() { m_board.flipSelected(true); });
    connect(snapAction, &QAction::toggled, &m_board, &TBoardViewController::setSnap);
    connect(&m_board, &TBoardViewController::selectionChanged, this, &TObjectCommands::refresh);
    // No selection signal has come yet, so the first state is read from the board here.
    refresh();
}

void TObjectCommands::addTo(QToolBar *toolBar)
{
    toolBar->addAction(deleteAction);
    for (QAction *a : {rotateAction, flipAction}) {
        auto *button = new TRightClickToolButton(toolBar);
        // The button takes its icon, text and enabled state from the action, so refresh() greys it
        // too.
        button->setDefaultAction(a);
        // A toolbar sizes the buttons it makes for its own actions; one added as a widget needs
        // the size set.
        button->setIconSize(toolBar->iconSize());
        button->setAutoRaise(true);
        // Both act as the button goes down: left one way, right the other.
        button->setActOnPress(true);
        // Copied into the lambda, as one loop body serves both buttons: true for rotate, false for
        // flip.
        const bool rotate = a == rotateAction;
        connect(button, &TRightClickToolButton::rightClicked, &m_board, [this, rotate]() {
            if (rotate)
                m_board.rotateSelected(false);
            else
                m_board.flipSelected(false);
        });
        toolBar->addWidget(button);
    }
    toolBar->addAction(snapAction);
}

void TObjectCommands::refresh()
{
    const bool on = m_board.hasSelection();
    for (QAction *a : {deleteAction, rotateAction, flipAction})
        a->setEnabled(on);
}
