/*
 * Holds the option actions, which work in three ways. Speed, pause time and skin are applied here,
 * to the runner or to the whole application. Index pictures, keypad keys and toolbar places are
 * only announced by signals, for listeners to carry out. The "Well Done", "Try again" and
 * read-aloud actions just hold a checked state, with no handler attached here. m_skin remembers
 * the applied skin, and its number is also the position in m_skinActions.
 */
#include "optionscommands.h"

#include "kivoaction.h"
#include "kvdialog.h"
#include "kvskins.h"
#include "runcontroller.h"
#include "speedfrm.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QWidget>

TOptionsCommands::TOptionsCommands(QWidget *window, TRunController &run, const TKivoGuard &guard, const TKivoIcons &icons)
    : QObject(window)
    , m_window(window)
    , m_runner(run.runner())
    , m_icons(icons)
{
    setSpeedAction = MakeKivoAction(this, m_icons, "actSetSpeed", tr("Set speed"));
    guard.onTriggered(setSpeedAction, [this](bool) {
        TSpeedFrm dialog(m_window);
        // The dialog opens with the runner's present rate and gives its answer as a rate as well.
        // It is read only after mrOk, so cancelling leaves the speed alone.
        dialog.SetUpSpeed(m_runner.moveRate());
        if (dialog.exec() == mrOk)
            m_runner.setSpeedByMoveRate(dialog.MoveRate());
    });
    setPauseAction = MakeKivoAction(this, m_icons, "actSetPause", tr("Set pause time"));
    guard.onTriggered(setPauseAction, [this](bool) {
        TSpeedFrm dialog(m_window);
        // The same dialog class serves both commands; this call sets it up for the pause time,
        // which is then read with Value().
        dialog.SetUpPauseTime(m_runner.pauseTime());
        if (dialog.exec() == mrOk)
            m_runner.setPauseTime(dialog.Value());
    });
    indexImagesAction = MakeKivoAction(this, m_icons, "actIndexImages", tr("Show index pictures"));
    indexImagesAction->setCheckable(true);
    guard.onTriggered(indexImagesAction, [this](bool on) { emit indexImagesChosen(on); });
    wellDoneAction = MakeKivoAction(this, m_icons, "actWellDone", tr("Play \"Well Done\" sound"));
    wellDoneAction->setCheckable(true);
    tryAgainAction = MakeKivoAction(this, m_icons, "actTryAgain", tr("Show \"Try again\""),
                                    tr("After a run that misses the activity, show and say \"Try again\""));
    tryAgainAction->setCheckable(true);
    tryAgainAction->setChecked(true);
    keypadGoAction
        = MakeKivoAction(this, m_icons, "actKeypadGo", tr("Keypad 5 and Enter run the program"),
                         tr("Keypad 5 and keypad Enter do all the commands in the list"));
    keypadGoAction->setCheckable(true);
    // Set before the handler is attached, so keypadGoChosen is not sent for the start value.
    // Listeners have to begin with the keys on.
    keypadGoAction->setChecked(true);
    guard.onTriggered(keypadGoAction, [this](bool on) { emit keypadGoChosen(on); });
    readAloudAction = MakeKivoAction(this, m_icons, "actReadAloud", tr("Read instructions aloud"),
                                     tr("An activity without a recording has its instructions read aloud"));
    readAloudAction->setCheckable(true);
    readAloudAction->setChecked(true);

    toolbarsTopAction = MakeKivoAction(this, m_icons, "actToolbarsTop", tr("Toolbars at top"));
    toolbarsBottomAction = MakeKivoAction(this, m_icons, "actToolbarsBottom", tr("Toolbars at bottom"));
    auto *places = new QActionGroup(this);
    for (QAction *a : {toolbarsTopAction, toolbarsBottomAction}) {
        a->setCheckable(true);
        places->addAction(a);
    }
    // The exclusive group keeps one of the two places checked. No signal goes out for this first
    // choice, as the handlers come after it.
    toolbarsTopAction->setChecked(true);
    guard.onTriggered(toolbarsTopAction, [this](bool) { emit toolbarsAtTopChosen(true); });
    guard.onTriggered(toolbarsBottomAction, [this](bool) { emit toolbarsAtTopChosen(false); });

    auto *skins = new QActionGroup(this);
    const QStringList captions = TKVSkins::MenuCaptions();
    for (int i = 0; i < captions.size(); ++i) {
        // The loop position is the skin's number throughout: the first entry is actSkin0, calls
        // ApplySkin(0) and sits at 0 in m_skinActions. None is checked until a skin is applied.
        auto *a = new QAction(captions[i], this);
        a->setObjectName(QStringLiteral("actSkin%1").arg(i));
        a->setCheckable(true);
        skins->addAction(a);
        guard.onTriggered(a, [this, i](bool) { ApplySkin(i); });
        m_skinActions << a;
    }
    // The robot's speed and pause are not changed under a moving robot.
    connect(&run, &TRunController::controlsChanged, this, [this](const TRunnerControls &c) {
        setSpeedAction->setEnabled(c.TickerOff);
        setPauseAction->setEnabled(c.TickerOff);
    });
}

void TOptionsCommands::ApplySkin(int index)
{
    // m_skin starts at -1, so the first call with 0 passes, while a second call with 0 returns at
    // once. Valid numbers run from 0 to Count - 1.
    if (index == m_skin || index < 0 || index >= TKVSkins::Count)
        return;
    m_skin = index;
    TKVSkins::Apply(qApp, index);
    // Keeps the menu right when the call does not come from the menu. value() gives null past the
    // end of the list, so MenuCaptions() must supply an entry for each of the Count skins.
    m_skinActions.value(index)->setChecked(true);
    m_window->update();
}
