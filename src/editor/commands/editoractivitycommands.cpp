/*
 * Turns the editor's activity actions into dialogs and calls on the document. The constructor
 * makes the actions, has the guard run one handler for each, and listens to the document for a
 * change of mat or activity. A handler fetches the current mat afresh when it runs and, where it
 * opens a dialog, returns quietly if something it needs is absent. Confirmed results are reported
 * to the document; no list or board is touched here. The enabled states are recomputed from the
 * document whenever one of its two signals arrives.
 */
#include "editoractivitycommands.h"

#include "editactivityfrm.h"
#include "editordocument.h"
#include "editorguard.h"
#include "editorquestions.h"
#include "editorcommandparts.h"
#include "kivoaction.h"
#include "newtaskfrm.h"

#include <QAction>
#include <QWidget>

TKVEditorActivityCommands::TKVEditorActivityCommands(QWidget *window,
                                                     TKVEditorDocument &document,
                                                     const TKVEditorGuard &guard,
                                                     const TKVEditorSoundTools &sounds)
    : TKVEditorCommandGroup(window, document, guard)
    , m_sounds(sounds)
{
    newActivityAction = makeAction("actNewActivity", tr("Create a new activity"), tr("Create a new activity"),
                             QStringLiteral("insert"));
    newActivityAction->setIconText(tr("New activity"));
    newActivityAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    editActivityAction = makeAction("actEditActivity", tr("Edit"), tr("Edit selected activity"), QStringLiteral("edit"));
    deleteActivityAction = makeAction("actDeleteActivity", tr("Delete"), tr("Delete the selected activity"),
                                QStringLiteral("delete"));
    activityHomeAction = makeAction("actActivityHome", tr("Home"), tr("Set the home square for the selected activity"),
                              QStringLiteral("home"));
    activityUpAction = makeAction("actActivityUp", tr("Up"), tr("Move the selected activity up the list"));
    activityDownAction = makeAction("actActivityDown", tr("Down"), tr("Move the selected activity down the list"));
    // Both arrows take the same clockwise quarter turn: a left arrow then points up and a right
    // arrow points down.
    activityUpAction->setIcon(TurnedIcon(m_icons.Icon(QStringLiteral("previous")), 90));
    activityDownAction->setIcon(TurnedIcon(m_icons.Icon(QStringLiteral("next")), 90));

    guard.onTriggered(newActivityAction, [this]() { newActivity(); });
    guard.onTriggered(editActivityAction, [this]() { editActivity(); });
    guard.onTriggered(deleteActivityAction, [this]() { deleteActivity(); });
    guard.onTriggered(activityHomeAction, [this]() { activityHome(); });
    guard.onTriggered(activityUpAction, [this]() { moveActivity(-1); });
    guard.onTriggered(activityDownAction, [this]() { moveActivity(1); });

    connect(&document, &TKVEditorDocument::currentMatChanged, this, &TKVEditorActivityCommands::refreshStates);
    connect(&document, &TKVEditorDocument::currentActivityChanged, this,
            &TKVEditorActivityCommands::refreshStates);
    // The signals report later changes only, so the states for what the document already holds are
    // set once here.
    refreshStates();
}

void TKVEditorActivityCommands::refreshStates()
{
    // One snapshot serves all the actions, so their states agree with each other.
    const TKVEditorCommandStates s = m_document.CommandStates();
    newActivityAction->setEnabled(s.MatSelected);
    editActivityAction->setEnabled(s.ActivitySelected);
    deleteActivityAction->setEnabled(s.ActivitySelected);
    activityHomeAction->setEnabled(s.ActivitySelected);
    activityUpAction->setEnabled(s.MoveActivityUp);
    activityDownAction->setEnabled(s.MoveActivityDown);
}

void TKVEditorActivityCommands::newActivity()
{
    TKVMat *mat = m_document.currentMat();
    if (!mat || !m_document.HasPicture(*mat))
        return;
    // The dialog works on the mat itself. Nothing is read back from it; after mrOk the document is
    // only told that an activity was added.
    TNewTaskFrm dialog(m_window, m_document.folders(), mat, m_sounds.Player);
    dialog.RecorderOptions = m_sounds.Recorder;
    dialog.ChooseSoundFile = [this]() { return m_guard.questions().chooseSoundFile(); };
    if (dialog.RunModal() == mrOk)
        m_document.ActivityAdded();
}

void TKVEditorActivityCommands::editActivity()
{
    TKVMat *mat = m_document.currentMat();
    // ActivityIndex is handed to the dialog below only once CurrentActivity() has confirmed that
    // an activity stands behind it.
    if (!mat || !mat->CurrentActivity())
        return;
    TEditActivityFrm dialog(m_window, m_document.folders(), mat, mat->ActivityIndex, m_sounds.Player);
    dialog.RecorderOptions = m_sounds.Recorder;
    dialog.ChooseSoundFile = [this]() { return m_guard.questions().chooseSoundFile(); };
    if (dialog.RunModal() == mrOk)
        m_document.ActivityEdited();
}

void TKVEditorActivityCommands::deleteActivity()
{
    const TKVMat *mat = m_document.currentMat();
    if (!mat || !mat->CurrentActivity())
        return;
    // The entries have one row ahead of the activities, so activity 0 is entry 1. An index outside
    // the list gives an empty text from value().
    const QString activity = TKVEditorDocument::ActivityEntries(*mat).value(mat->ActivityIndex + 1);
    // Both names go into one arg() call, so a "%2" inside an activity's name is not taken for the
    // mat's place.
    if (m_guard.questions().confirmOkCancel(tr("Delete %1 from %2?").arg(activity, mat->Name)))
        m_document.DeleteCurrentActivity();
}

void TKVEditorActivityCommands::moveActivity(int delta)
{
    // The delta is -1 for up and 1 for down. The document finds the activity and decides whether
    // it can move.
    m_document.MoveCurrentActivity(delta);
}

void TKVEditorActivityCommands::activityHome()
{
    TKVMat *mat = m_document.currentMat();
    if (!mat || !mat->CurrentActivity() || !m_document.HasPicture(*mat))
        return;
    if (EditHomeSquare(m_window, m_document.folders(), mat, mat->ActivityIndex))
        m_document.HomeChanged();
}
