/*
 * Drives the document's undo stack from two actions with painted icons. A triggered action passes
 * through the guard to step, which runs the optional callback and then moves the stack. The
 * stack's signals lead back to refresh, so texts and enabled states follow changes made elsewhere
 * too.
 */
#include "editorundocommands.h"

#include "editordocument.h"
#include "editorguard.h"

#include <QAction>
#include <QPainter>
#include <QPainterPath>
#include <QToolBar>

namespace {
// A bent arrow back to the left (undo), or mirrored forward (redo).
QIcon stepIcon(bool back)
{
    return MakePaintedIcon([back](QPainter &p, qreal side) {
        // Mirrors the one drawing for redo: x becomes side - x, so at side 16 the arrow's tip
        // moves from 1.5 to 14.5.
        if (!back) {
            p.translate(side, 0);
            p.scale(-1, 1);
        }
        // The shapes are laid out on a 16 by 16 square; at side 32 `u` is 2 and the pen 4.4 wide.
        const qreal u = side / 16.0;
        QPen pen(QColor(0x20, 0x60, 0xb0), 2.2 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        QPainterPath bow;
        bow.moveTo(4 * u, 7 * u);
        bow.cubicTo(7 * u, 3.5 * u, 14 * u, 4 * u, 13.5 * u, 9 * u);
        bow.cubicTo(13.2 * u, 12 * u, 10.5 * u, 13.5 * u, 8 * u, 13 * u);
        p.drawPath(bow);
        QPainterPath head;
        head.moveTo(1.5 * u, 3 * u);
        head.lineTo(3.2 * u, 9.5 * u);
        head.lineTo(8.5 * u, 7.3 * u);
        head.closeSubpath();
        p.setBrush(pen.color());
        p.setPen(QPen(pen.color(), u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(head);
    });
}
} // namespace

TKVEditorUndoCommands::TKVEditorUndoCommands(QWidget *window, TKVEditorDocument &document, const TKVEditorGuard &guard)
    : TKVEditorCommandGroup(window, document, guard)
{
    undoAction = makeAction("actUndo", document.UndoText());
    undoAction->setIcon(stepIcon(true));
    // Takes the platform's own undo keys.
    undoAction->setShortcuts(QKeySequence::Undo);
    redoAction = makeAction("actRedo", document.RedoText());
    redoAction->setIcon(stepIcon(false));
    // Ctrl+Shift+Z and Ctrl+Y alike, whichever the teacher is used to.
    redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction *a : {undoAction, redoAction})
        a->setShortcutContext(Qt::WindowShortcut);
    guard.onTriggered(undoAction, [this]() { step(true); });
    guard.onTriggered(redoAction, [this]() { step(false); });
    connect(&document.undoStack(), &QUndoStack::indexChanged, this, &TKVEditorUndoCommands::refresh);
    // Marking the stack clean can change its state without moving the index, so both signals are
    // followed.
    connect(&document.undoStack(), &QUndoStack::cleanChanged, this, &TKVEditorUndoCommands::refresh);
    refresh();
}

void TKVEditorUndoCommands::addToolButtons(QToolBar *bar) const
{
    bar->addActions({undoAction, redoAction});
}

void TKVEditorUndoCommands::step(bool back)
{
    // Calling an empty std::function throws, hence the test.
    if (m_beforeStep)
        m_beforeStep();
    if (back)
        m_document.undoStack().undo();
    else
        m_document.undoStack().redo();
}

void TKVEditorUndoCommands::refresh()
{
    const QUndoStack &stack = m_document.undoStack();
    undoAction->setText(m_document.UndoText());
    // The hint is set along with the text, as an explicit tooltip does not follow setText.
    undoAction->setToolTip(m_document.UndoText());
    undoAction->setEnabled(stack.canUndo());
    redoAction->setText(m_document.RedoText());
    redoAction->setToolTip(m_document.RedoText());
    redoAction->setEnabled(stack.canRedo());
}
