// The simulator window's menu bar: which command group's actions go in
// which menu, and in which order.
#include "kivofrm.h"
#include "largebuttons.h"
#include "touchscrolling.h"

#include "kvlanguagemenu.h"
#include "kvviewqualitymenu.h"

#include "activitycheck.h"
#include "activitypanel.h"
#include "closequery.h"
#include "editcommands.h"
#include "filecommands.h"
#include "glview.h"
#include "indexpanel.h"
#include "kivoaction.h"
#include "largertext.h"
#include "kivoboard.h"
#include "highcontrast.h"
#include "panelcycle.h"
#include "robotnarrator.h"
#include "kivohelp.h"
#include "kivoicons.h"
#include "kivoscene.h"
#include "kivosounds.h"
#include "kvrecovery.h"
#include "kvskins.h"
#include "legacyimport.h"
#include "matcommands.h"
#include "matset.h"
#include "objectcommands.h"
#include "objectlibrarypanel.h"
#include "optionscommands.h"
#include "pathview.h"
#include "printcommands.h"
#include "programfile.h"
#include "programpanel.h"
#include "rewardview.h"
#include "robotmodel.h"
#include "kvgallery.h"
#include "shellcommands.h"
#include "splashfrm.h"
#include "viewcommands.h"
#include "whatsnewfrm.h"
#include "mainwindowplacement.h"

#include <QApplication>
#include <algorithm>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// The score line above the board, never empty so that its row keeps its height.
void showScore(QLabel *label, const TKVMat *mat)
{
    const QString text = ScoreText(mat);
    label->setText(text.isEmpty() ? QStringLiteral(" ") : text);
}

} // namespace

// Fills the strip from left to right: the menu bar, the shell buttons, a stretch, then the score.
// Almost everything put in the menus is an action made elsewhere, so the command groups, the
// panels, the path view, the board and the window's own actions must exist before this runs: their
// pointers are used here without a test. The same action may also sit in a toolbar; text, tick and
// enabled state then change in both places together.
void TKivoFrm::createMenus()
{
    // The menu row holds more than menus: after them the two shell buttons
    // with picture and text, and the score at the right end.
    auto *strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("MenuStrip"));
    // Lets a style sheet paint the strip's background, which a plain QWidget does not do by
    // itself.
    strip->setAttribute(Qt::WA_StyledBackground);
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    auto *bar = new QMenuBar(strip);
    // Maximum makes the bar's size hint its upper limit. The bar then takes no spare width, and
    // the shell buttons follow straight after the last menu.
    bar->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    row->addWidget(bar);

    QMenu *file = bar->addMenu(tr("&File"));
    file->addAction(m_files->newAction);
    // This menu belongs to the file commands: adding a ready-made QMenu links it in but does not
    // pass its ownership to the File menu.
    file->addMenu(m_files->reopenMenu());
    file->addActions({m_files->openAction, m_files->saveAsAction, m_files->saveAction});
    file->addAction(m_files->checkClassAction);
    QMenu *print = file->addMenu(tr("Print.."));
    print->addActions({m_prints->printMatAction, m_prints->printListActivityAction,
                       m_prints->printListMatAction, m_prints->printKivoAction});
    // aboutToShow comes each time just before the submenu opens, so its entries are brought up to
    // date before the user sees them.
    connect(print, &QMenu::aboutToShow, m_prints, &TPrintCommands::refreshMenu);
    file->addAction(m_prints->printerSetupAction);
    file->addSeparator();
    file->addAction(m_act.exit);
    // The save actions are refreshed in the same way on each opening of the File menu.
    connect(file, &QMenu::aboutToShow, m_files, &TFileCommands::refreshSaveActions);

    QMenu *edit = bar->addMenu(tr("&Edit"));
    edit->addAction(m_edits->undoAction);
    edit->addAction(m_edits->redoAction);
    edit->addSeparator();
    edit->addAction(m_views->copy3DAction);
    // The toolbar's object buttons, for the keyboard.
    edit->addSeparator();
    edit->addActions({m_objects->deleteAction, m_objects->rotateAction, m_objects->flipAction,
                      m_objects->snapAction});

    // The toolbar's views and zoom, and the closed panels brought back.
    QMenu *view = bar->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("ViewMenu"));
    view->addActions({m_views->view3DAction, m_views->viewTopAction, m_views->viewEyeAction});
    view->addSeparator();
    view->addActions({m_views->zoomInAction, m_views->zoomOutAction});
    view->addSeparator();
    view->addActions({m_activity->showAction, m_index->showAction});

    QMenu *options = bar->addMenu(tr("&Options"));
    // Said in a box: a status-bar notice would give way at once to the hint
    // of whatever the pointer rests on when the menu closes.
    options->addMenu(
        new TKVLanguageMenu(options, [this](const QString &text) { m_questions->information(text); }));
    QMenu *appearance = options->addMenu(tr("Appearance"));
    appearance->addActions(m_optionsCommands->skinActions());
    appearance->addSeparator();
    appearance->addAction(TLargerText::instance().makeAction(appearance));
    // The menu gets a function that opens the store, not an open store. Each call hands over a
    // unique_ptr, so the store is closed again when the caller lets go of it, and the start
    // options' own store is respected.
    options->addMenu(new TKVViewQualityMenu(
        options, [this]() { return openSettings(); },
        [this](const QString &text) { m_questions->information(text); }));
    options->addActions({m_program->showStepsAction, m_mats->setHomeAction,
                         m_optionsCommands->setSpeedAction, m_optionsCommands->setPauseAction,
                         m_views->resetViewAction});
    options->addAction(m_pathView->showPathAction);
    QMenu *background = options->addMenu(tr("Background colour"));
    background->addActions(
        {m_views->backBlackAction, m_views->backBlueAction, m_views->backOtherAction});
    // The background entries are brought up to date on opening, since the colour may have changed
    // since the last time.
    connect(background, &QMenu::aboutToShow, m_views, &TViewCommands::refreshBackgroundMenu);
    QMenu *grid = options->addMenu(tr("Grid"));
    grid->addActions({m_views->showGridAction, m_views->gridColourAction});
    options->addActions({m_views->showAxesAction, m_optionsCommands->indexImagesAction,
                         m_optionsCommands->wellDoneAction, m_optionsCommands->tryAgainAction,
                         m_optionsCommands->keypadGoAction, m_optionsCommands->readAloudAction,
                         m_largeButtons->action()});
    options->addAction(m_act.resetColours);
    // State that can change while the menu is closed is read again on each opening, so none of its
    // sources has to report to the menu. The window is the context object, which ends the
    // connection when the window goes.
    connect(options, &QMenu::aboutToShow, this, [this]() {
        // The editor holds the truth and the tick follows it. setChecked() can emit toggled() but
        // not triggered(), so this does not count as a user's click.
        m_program->showStepsAction->setChecked(m_program->editor().showSteps());
        // The home entry is shown only while the mat has no current activity. Without a mat its
        // visibility stays as it last was.
        if (const TKVMat *mat = m_session.currentMat())
            m_mats->setHomeAction->setVisible(!mat->CurrentActivity());
        m_views->refreshMatOptions();
    });

    bar->addMenu(tr("&Toolbars"))
        ->addActions(
            {m_optionsCommands->toolbarsTopAction, m_optionsCommands->toolbarsBottomAction});
    bar->addMenu(tr("&Mat"))->addAction(m_mats->addMatAction);

    // The activity panel's toolbar.
    QMenu *activity = bar->addMenu(tr("&Activity"));
    activity->setObjectName(QStringLiteral("ActivityMenu"));
    activity->addActions({m_activity->nextAction, m_activity->previousAction, m_activity->resetAction});
    activity->addSeparator();
    activity->addActions({m_activity->playAction, m_activity->pauseAction, m_activity->stopAction});

    QMenu *help = bar->addMenu(tr("&Help"));
    help->addActions({m_help->contentsAction, m_help->indexAction, m_help->shellAction,
                      m_help->tutorialsAction});
    help->addSeparator();
    help->addActions({m_help->aboutAction, m_help->glInfoAction});

    // The order of this list is the order of the buttons in the row.
    for (QAction *a : {m_act.shellDesigner, m_act.shellGallery}) {
        auto *button = new QToolButton(strip);
        // Drops the first three letters of the action's name and adds a suffix: an action called
        // "abcThing" would give "ThingButton". Renaming the action therefore renames the button,
        // for style sheets and lookups by name too.
        button->setObjectName(a->objectName().mid(3) + QStringLiteral("Button"));
        // The button takes text, picture, tooltip and enabled state from the action and triggers
        // it when clicked, so it needs no connection of its own.
        button->setDefaultAction(a);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setAutoRaise(true);
        button->setIconSize(QSize(20, 20));
        // A click leaves the keyboard focus where it was, and Tab passes the buttons by.
        button->setFocusPolicy(Qt::NoFocus);
        row->addWidget(button);
    }
    // Takes up all spare width, which pushes the label added after it to the right end.
    row->addStretch(1);

    // The score at the right end of the menu row.
    m_scoreLabel = new QLabel(QStringLiteral(" "), strip);
    m_scoreLabel->setObjectName(QStringLiteral("ScoreLabel"));
    QFont f(QStringLiteral("Comic Sans MS"));
    // A fifth larger than the window's font: 10 points become 12.
    f.setPointSizeF(font().pointSizeF() * 1.2);
    f.setBold(true);
    m_scoreLabel->setFont(f);
    // The minimum width below is that of the text with two-digit numbers plus 24 pixels. These
    // margins use 8 + 12 = 20 of them, which leaves 4 over; wider margins need a larger addition
    // there.
    m_scoreLabel->setContentsMargins(8, 0, 12, 0);
    // Left-aligned within the fixed minimum, the text starts at the same place whatever the number
    // of digits.
    m_scoreLabel->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    // Wide enough for any score, so the row never has to make room later.
    m_scoreLabel->setMinimumWidth(
        QFontMetrics(f).horizontalAdvance(
            FillNumbers(QCoreApplication::translate("TActivityCheck", "Score: %d/%d"), {88, 88}))
        + 24);
    row->addWidget(m_scoreLabel);
    // The strip stands where QMainWindow keeps its menu bar, and the window now owns it. Do not
    // call menuBar() on this window afterwards: finding no QMenuBar there, it would make an empty
    // one and put it in the strip's place.
    setMenuWidget(strip);
    // The score follows the runs, the edits of the program and the mat on the board.
    const auto score = [this]() { showScore(m_scoreLabel, m_session.currentMat()); };
    // The lambda ignores what the signals carry and asks the session for the current mat each
    // time, so it holds no pointer to a mat that may be replaced. The label is the context object,
    // which ends these connections with it. Until the first of the three signals the label keeps
    // its blank.
    connect(&m_run, &TRunController::activityChecked, m_scoreLabel, score);
    connect(m_program, &TProgramPanel::commandsEdited, m_scoreLabel, score);
    connect(m_board.get(), &TKivoBoard::boardChanged, m_scoreLabel, score);
}
