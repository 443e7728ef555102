/*
 * Offers the same four sound commands twice, once for the mat and once for its current activity,
 * with the `activity` flag choosing the side throughout. Adding, recording and removing all end in
 * the document's SetSound, while playing hands the document's path to the shared player. The
 * document's signals lead back to refreshButtons, which updates the buttons and the Play and
 * Remove actions. The buttons are null until addButton has run, so the refresh has to allow for
 * that.
 */
#include "editorsoundcommands.h"

#include "editorcommandparts.h"
#include "editordocument.h"
#include "editorguard.h"
#include "editorquestions.h"
#include "kivoaction.h"
#include "kvsoundplayer.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

TKVEditorSoundCommands::TKVEditorSoundCommands(QWidget *window,
                                               TKVEditorDocument &document,
                                               const TKVEditorGuard &guard,
                                               const TKVEditorSoundTools &sounds)
    : TKVEditorCommandGroup(window, document, guard)
    , m_sounds(sounds)
{
    // The first pass fills the mat's side and the second the activity's. `a` points into the
    // member array, so a[0] to a[3] write the members directly, in the order add, record, play,
    // remove that the other methods index by.
    for (int which = 0; which < 2; ++which) {
        const bool activity = which == 1;
        QAction **a = activity ? activitySound : matSound;
        const QString prefix = activity ? QStringLiteral("actActivitySound") : QStringLiteral("actMatSound");
        // Joins prefix and ending, so "actMatSound" and "Add" name the action "actMatSoundAdd".
        // The temporary Latin-1 bytes live until makeAction returns, which is as long as the
        // pointer may be used.
        const auto make = [&](const char *what, const QString &text) {
            return makeAction((prefix + QLatin1String(what)).toLatin1().constData(), text);
        };
        a[0] = make("Add", tr("Add a pre-recorded sound file"));
        a[1] = make("Record", tr("Record your own instructions"));
        a[2] = make("Play", tr("Play audio instructions"));
        a[3] = make("Remove", tr("Remove audio file"));
        // `activity` is captured by value because the loop's variable is gone when the action
        // fires.
        guard.onTriggered(a[0], [this, activity]() { addSound(activity); });
        guard.onTriggered(a[1], [this, activity]() { recordSound(activity); });
        guard.onTriggered(a[2], [this, activity]() { playSound(activity); });
        guard.onTriggered(a[3], [this, activity]() { removeSound(activity); });

        auto *menu = new QMenu(window);
        menu->setObjectName(activity ? QStringLiteral("ActivitySoundMenu") : QStringLiteral("MatSoundMenu"));
        menu->addActions({a[0], a[1], a[2], a[3]});
        // A sound file can appear or vanish on disk without a signal from the document, so it is
        // looked up again at each opening.
        connect(menu, &QMenu::aboutToShow, this, [this, activity]() { refreshMenu(activity); });
        (activity ? activitySoundMenu : matSoundMenu) = menu;
    }
    connect(&document, &TKVEditorDocument::currentMatChanged, this, &TKVEditorSoundCommands::refreshButtons);
    connect(&document, &TKVEditorDocument::currentActivityChanged, this, &TKVEditorSoundCommands::refreshButtons);
    connect(&document, &TKVEditorDocument::soundsChanged, this, &TKVEditorSoundCommands::refreshButtons);
}

void TKVEditorSoundCommands::setKeys(QWidget *matScope, QWidget *activityScope)
{
    // The same keys in each list's panel: they act on the mat's sound while
    // the keyboard is in the mats, on the activity's in the activities.
    const QKeySequence keys[4] = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), QKeySequence(Qt::CTRL | Qt::Key_R),
                                  QKeySequence(Qt::CTRL | Qt::Key_P),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete)};
    // The order of `keys` must match the action arrays: keys[2], Ctrl+P, goes to both Play
    // actions. Since both sides share their keys, the two scopes must not overlap, or Qt finds the
    // shortcut ambiguous.
    for (int i = 0; i < 4; ++i) {
        SetActionKeys(matSound[i], {keys[i]}, matScope);
        SetActionKeys(activitySound[i], {keys[i]}, activityScope);
    }
}

QToolButton *TKVEditorSoundCommands::addButton(QToolBar *bar, bool activity)
{
    QToolButton *button = AddDropDownButton(
        bar, activity ? activitySoundMenu : matSoundMenu,
        activity ? "ActivitySoundButton" : "MatSoundButton", tr("Sound"), tr("Add audio instructions"),
        m_icons.Icon(QStringLiteral("play")));
    (activity ? activitySoundButton : matSoundButton) = button;
    // The pointer has to be stored before this call, as the refresh skips a null button and the
    // new one would miss its first state.
    refreshButtons();
    return button;
}

void TKVEditorSoundCommands::refreshButtons()
{
    const TKVEditorCommandStates s = m_document.CommandStates();
    if (matSoundButton)
        matSoundButton->setEnabled(s.MatSelected);
    if (activitySoundButton)
        activitySoundButton->setEnabled(s.ActivitySelected);
    // Play and Remove are keys too, so they follow the sound without the menu.
    refreshMenu(false);
    refreshMenu(true);
}

// Play and Remove need an existing regular file, so a sound that is set but whose file is missing
// disables both. Add and Record stay as they are, which is why their handlers check for a mat or
// activity themselves.
void TKVEditorSoundCommands::refreshMenu(bool activity)
{
    const QString path = m_document.SoundPath(activity);
    const bool there = !path.isEmpty() && QFileInfo(path).isFile();
    QAction **a = activity ? activitySound : matSound;
    a[2]->setEnabled(there);
    a[3]->setEnabled(there);
}

void TKVEditorSoundCommands::addSound(bool activity)
{
    // The mat's side needs a current mat, the activity's side both a mat and an activity.
    if (!m_document.currentMat() || (activity && !m_document.currentActivity()))
        return;
    const QString chosen = m_guard.questions().chooseSoundFile();
    if (chosen.isEmpty())
        return;
    // What gets stored is the name TakeSoundFile returns, not the path that was chosen.
    m_document.SetSound(activity, m_document.TakeSoundFile(chosen));
}

void TKVEditorSoundCommands::recordSound(bool activity)
{
    if (!m_document.currentMat() || (activity && !m_document.currentActivity()))
        return;
    // The recording is written straight into the mode's sound folder.
    const QString folder = m_document.mode().SoundFolder;
    // mkpath also succeeds when the folder already exists, so the error shows only when it cannot
    // be made.
    if (!QDir().mkpath(folder)) {
        m_guard.questions().error(tr("The folder %1 could not be made").arg(QDir::toNativeSeparators(folder)));
        return;
    }
    TSoundFrm recorder(folder, m_sounds.Player, m_window, m_sounds.Recorder);
    // Only the file name is stored, since the folder is the mode's own: a recording at
    // Sounds/hello.wav is set as hello.wav. A cancelled recorder leaves the earlier sound set.
    if (recorder.exec() == mrOk)
        m_document.SetSound(activity, QFileInfo(recorder.OutputPath()).fileName());
}

void TKVEditorSoundCommands::playSound(bool activity)
{
    const QString path = m_document.SoundPath(activity);
    // The file is tested again because it may have gone since the action was enabled.
    if (!path.isEmpty() && QFileInfo(path).isFile())
        m_sounds.Player->Play(path);
}

void TKVEditorSoundCommands::removeSound(bool activity)
{
    if (!m_document.currentMat() || (activity && !m_document.currentActivity()))
        return;
    // The player is closed first, as it may still have this file open. The empty name then stands
    // for no sound.
    m_sounds.Player->Close();
    m_document.SetSound(activity, QString());
}
