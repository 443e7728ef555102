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
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {
// The mat the window starts on.
constexpr qint32 StartMatID = 8;
// The main toolbar's icons where the window has room for them.
constexpr int FullIconSize = 48;
// Below this height the 3D objects list is short of room.
constexpr int ShortWindowHeight = 900;
// How long a notice stays in the status bar.
constexpr int NoticeTimeoutMs = 8000;

// Packs a colour with red in the lowest byte, then green, then blue, as Windows does; alpha is
// dropped. Red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023.
qint32 windowsColour(const QColor &c)
{
    return qint32(c.red()) | (qint32(c.green()) << 8) | (qint32(c.blue()) << 16);
}

// The reverse of windowsColour: 33023 gives 33023 & 0xff = 255 for red, 128 for green and 0 for
// blue. Bits above the lowest 24 are ignored.
QColor fromWindowsColour(qint32 v)
{
    return QColor(v & 0xff, (v >> 8) & 0xff, (v >> 16) & 0xff);
}

} // namespace

TKivoFrm::TKivoFrm(TKivoStartOptions options, QWidget *parent)
    : QMainWindow(parent)
    , m_options(std::move(options))
{
    setObjectName(QStringLiteral("KivoFrm"));

    // Folders, the settings file and the user's own folders.
    const TKVStartup start = PrepareSimulatorStart(m_options.Base);
    m_ini = start.Ini;
    m_folders = start.Folders;
    m_icons = TKivoIcons(m_folders.HtmlImagesFolder);
    // The robot's model file is read on the second core while the widgets are made.
    std::future<std::shared_ptr<const T3DSFileData>> robotAhead = std::async(
        std::launch::async, [folder = m_folders.ExeFolder]() { return ReadRobotModel(folder); });

    m_boxes = std::make_unique<TMessageBoxQuestions>(this, m_folders);
    m_boxes->BeforeBox = [this]() { finishSplash(); };
    m_questions = m_options.Questions ? m_options.Questions : m_boxes.get();
    m_guard = std::make_unique<TKivoGuard>(*m_questions);
    m_run.setGuard([guard = m_guard.get()](const std::function<void()> &work) { return guard->run(work); });

    // The views' buffers are made with the quality the user chose before this start.
    TKVViewQualityMenu::ApplyStoredQuality(*openSettings());
    loadStartupMats();
    // The board follows the session before the panels do: they read what it shows.
    createCentre();
    // The first mat's picture is decoded on the second core while the widgets are made.
    m_board->readPictureAhead(FindMatByID(m_session.mats(), StartMatID));
    connect(&m_session, &TKivoSession::modifiedChanged, this, &TKivoFrm::refreshCaption);
    connect(&m_session, &TKivoSession::fileNameChanged, this, &TKivoFrm::refreshCaption);

    createPanels();
    createActions();
    createToolBars();
    // Made once every button exists, before the menus list its entry.
    m_largeButtons = new TLargeButtons(this);
    createMenus();
    cyclePanelsWithF6();
    // The pages and lists a child reads follow "Larger text".
    for (QWidget *w : std::initializer_list<QWidget *>{m_activity->browser(), m_index->indexBrowser(),
                                                        m_index->userMatList(), m_index->libraryList(),
                                                        m_program->commandList()})
        TLargerText::instance().add(w);
    TLargerText::instance().applyStored();

    applyStoredSettings();
    refreshCaption();

    // The extra mats: the shipped ones (listed afresh) and the shared ones.
    loadExtraMats(m_folders.ShippedExtraMatsFile());
    loadExtraMats(m_folders.SharedExtraMatsFile());
    // New starts from these again, and an opened file is compared with them.
    m_session.setInstalledMatFiles({m_folders.DefaultMatSetFile(), m_folders.ShippedExtraMatsFile(),
                                    m_folders.SharedExtraMatsFile()});

    // Older single shell files become the user's gallery, once per user.
    if (std::unique_ptr<QSettings> common = OpenCommonSettings())
        ImportLegacyShells(*common, m_folders.LegacyUserFolder, m_folders.UserFolder);

    m_board->loadContent(m_folders.ExeFolder, robotAhead.get());
    m_session.setCurrentMat(StartMatID);
    m_run.runner().setReturnToStartEnabled(false);
    m_run.announce();

    const QString &named = m_options.CommandLineFile;
    if (!named.isEmpty() && QFileInfo(named).isFile()) {
        // A shell gallery is opened to choose a shell from, once the window
        // is up, so that the dialog comes over it.
        if (IsShellGalleryFile(named))
            QTimer::singleShot(0, this, [this, named]() { m_shells->OpenGalleryFile(named); });
        else
            m_files->OpenProgramFile(named);
    }
    keepRecoveryCopies();
    // Fingers flick the window's lists instead of choosing rows as they pass.
    TouchScrolling::enableUnder(this);
}

TKivoFrm::~TKivoFrm()
{
    m_run.runner().showMat(nullptr);
    // The panels go while the session and the guard they use are still there.
    delete m_index;
    delete m_activity;
    delete m_program;
}

TGLView *TKivoFrm::view() const
{
    return m_board->view();
}

TKivoScene &TKivoFrm::scene()
{
    return m_board->scene();
}

QLabel *TKivoFrm::rewardLabel() const
{
    return m_reward;
}

QLabel *TKivoFrm::tryAgainLabel() const
{
    return m_tryAgain;
}

int TKivoFrm::framesDrawn() const
{
    return m_board->view()->framesDrawn();
}

// ---------------------------------------------------------------- start-up

void TKivoFrm::loadStartupMats()
{
    // A missing set is passed over without a message. The mats are appended with false as the last
    // argument, where loadExtraMats passes true.
    const QString path = m_folders.DefaultMatSetFile();
    if (QFileInfo::exists(path))
        m_guard->runOnFile(
            path, [&]() { m_session.appendMats(ReadMatSet(path, NotValidFileMessage()).Mats, false); });
}

// Appends one file of extra mats to those already in the session. An empty path or a file that
// does not exist counts as having none, so both calls in the constructor can be made
// unconditionally.
void TKivoFrm::loadExtraMats(const QString &path)
{
    // Thumbnails are made when the list is first seen, not before the first frame.
    if (!path.isEmpty() && QFileInfo::exists(path))
        m_guard->runOnFile(
            path, [&]() { m_session.appendMats(ReadMatSet(path, NotValidFileMessage()).Mats, true); });
}

void TKivoFrm::createCentre()
{
    auto *centre = new QWidget(this);
    auto *layout = new QGridLayout(centre);
    layout->setContentsMargins(0, 0, 0, 0);
    m_board = std::make_unique<TKivoBoard>(centre, m_session, m_run, m_ini.ProjectorButtonsOn(),
                                           *m_guard, m_folders);
    TGLView *view = m_board->view();
    layout->addWidget(view, 0, 0);
    // The reward pictures float over the middle of the view: as its
    // children, so the view draws them over its picture.
    auto *over = new QGridLayout(view);
    over->setContentsMargins(0, 0, 0, 0);
    m_reward = new TRewardView(view, m_icons.RewardPicture());
    m_reward->setObjectName(QStringLiteral("RewardLabel"));
    connect(m_reward, &TRewardView::clicked, &m_run, &TRunController::hidePictures);
    connect(&m_run, &TRunController::rewardChanged, m_reward, &TRewardView::setShown);
    over->addWidget(m_reward, 0, 0, Qt::AlignCenter);
    m_tryAgain = new TRewardView(view, m_icons.TryAgainPicture());
    m_tryAgain->setObjectName(QStringLiteral("TryAgainLabel"));
    connect(m_tryAgain, &TRewardView::clicked, &m_run, &TRunController::hideTryAgain);
    connect(&m_run, &TRunController::tryAgainChanged, m_tryAgain, &TRewardView::setShown);
    over->addWidget(m_tryAgain, 0, 0, Qt::AlignCenter);
    setCentralWidget(centre);
    connect(m_board.get(), &TKivoBoard::firstFrameDrawn, this, [this]() {
        // By the first frame the window system has given the window its
        // final size (a maximised window gets it only after it is shown).
        // Not while the frame is being drawn: the view's size may change.
        QTimer::singleShot(0, this, &TKivoFrm::applyDockSizes);
        emit firstFrameDrawn();
        // The object library was left out of the first frame (unless the
        // mat placed objects); it is built now, before anyone can reach for it.
        QTimer::singleShot(0, m_index->libraryPanel(), &TObjectLibraryPanel::ensureFilled);
    });
    connect(m_board.get(), &TKivoBoard::pictureMissing, this, [this](const QString &fileName) {
        showNotice(tr("The mat's picture \"%1\" could not be found.").arg(fileName));
    });
    connect(m_board.get(), &TKivoBoard::boardChanged, this, [this]() {
        m_run.hidePictures();
        m_objects->refresh();
    });
}

void TKivoFrm::createPanels()
{
    setDockNestingEnabled(true);
    setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);

    m_sounds = new TKivoSounds(m_folders.ShippedAudioFolder, m_options.SoundOutputAvailable, this);
    // Said in the status bar, where it does not stop the child.
    connect(m_sounds, &TKivoSounds::noSoundOutput, this, [this]() {
        showNotice(tr("No sound output was found, so sounds cannot be played."));
    });
    connect(m_sounds, &TKivoSounds::noSpeechService, this, [this]() {
        showNotice(tr("No speech service was found, so instructions cannot be read aloud."));
    });
    m_boxes->exitPrompts().PlayProgramSound
        = [this](const QString &file) { m_sounds->playProgramSound(file); };

    m_program = new TProgramPanel(this, m_session, m_run, *m_questions, *m_guard, m_icons);
    // The path follows the run as the board does, and is cleared by the
    // program, mat and activity changes that make it stale.
    m_pathView = new TPathView(this, m_run.runner(), *scene().pathDC());
    connect(&m_run, &TRunController::poseChanged, m_pathView, &TPathView::runnerChanged);
    connect(&m_run, &TRunController::controlsChanged, m_pathView, &TPathView::runnerChanged);
    followRobotInWords();
    connect(m_program, &TProgramPanel::commandsEdited, m_pathView, &TPathView::programChanged);
    connect(&m_session, &TKivoSession::currentMatChanged, m_pathView, &TPathView::programChanged);
    connect(&m_session, &TKivoSession::activityChanged, m_pathView, &TPathView::programChanged);

    m_activity = new TActivityPanel(m_session, m_run, *m_sounds, *m_guard, m_folders, this);
    addDockWidget(Qt::RightDockWidgetArea, m_activity);
    // The keypad's corners choose the activity and its 0 plays the instructions,
    // beside the robot's arrows.
    m_program->addKeypadKey(Qt::Key_9, m_activity->nextAction);
    m_program->addKeypadKey(Qt::Key_7, m_activity->previousAction);
    m_program->addKeypadKey(Qt::Key_0, m_activity->playAction);

    m_index = new TIndexPanel(m_session, *m_guard, m_folders, this);
    TObjectLibraryPanel *library = m_index->libraryPanel();
    library->setLibrarySource(
        [this]() -> const TKVLibrary & { return m_board->scene().library(); });
    // A drag from the object list ends any drag in the view.
    connect(library, &TObjectLibraryPanel::dragStarted, &m_board->controller(),
            &TBoardViewController::cancelMouseDrag);
    connect(library, &TObjectLibraryPanel::errorOccurred, this,
            [this](const QString &m) { m_questions->error(m); });
    addDockWidget(Qt::RightDockWidgetArea, m_index);
    splitDockWidget(m_activity, m_index, Qt::Vertical);
    // On a short window the 3D objects list gets the room while it is chosen:
    // the activity page above it shrinks to a fifth of the height and
    // grows back when another tab is chosen.
    connect(m_index->tabs(), &QTabWidget::currentChanged, this, [this]() {
        if (height() < ShortWindowHeight)
            applyDockSizes();
    });


    m_files
        = new TFileCommands(this, m_session, *m_guard, m_ini.UserDir, m_folders.UserFolder,
                            {m_folders.ShippedExtraMatsFile(), m_folders.SharedExtraMatsFile()}, m_icons);
    m_files->setReportFolders(m_folders);
    connect(m_files, &TFileCommands::aboutToChooseFile, &m_board->controller(),
            &TBoardViewController::clearSelection);
    connect(m_files, &TFileCommands::aboutToOpen, this, [this]() {
        m_board->markNotReady();
        m_run.stopTicker();
    });
    connect(m_files, &TFileCommands::programOpened, m_index, &TIndexPanel::showTabOfCurrentMat);
    connect(m_files, &TFileCommands::programOpened, this, [this]() {
        const QStringList older = m_session.matsOfEarlierVersion();
        if (!older.isEmpty())
            showNotice(tr("This program was made on an earlier version of the mat \"%1\".")
                           .arg(older.join(QStringLiteral("\", \""))));
    });
    connect(m_files, &TFileCommands::aboutToStartNew, this, [this]() {
        m_program->commandList()->clear();
        m_board->releasePlacedObjects();
    });
    connect(m_files, &TFileCommands::newProgramStarted, this, &TKivoFrm::showNewProgram);
    connect(&m_run, &TRunController::controlsChanged, m_files,
            [this](const TRunnerControls &c) { m_files->setTickerOff(c.TickerOff); });

    m_views = new TViewCommands(this, m_session, m_board->controller(), *m_guard, m_icons);
    m_optionsCommands = new TOptionsCommands(this, m_run, *m_guard, m_icons);
    // The answers at the end of a run, as the options ask.
    connect(&m_run, &TRunController::activityChecked, this, [this](TCheckOutcome outcome) {
        if (outcome == TCheckOutcome::Failed && m_optionsCommands->tryAgainAction->isChecked())
            m_run.showTryAgain();
    });
    connect(&m_run, &TRunController::tryAgainChanged, m_sounds, [this](bool shown) {
        if (shown)
            m_sounds->playProgramSound(QStringLiteral("tryagain.mp3"));
    });
    connect(&m_run, &TRunController::rewardChanged, m_sounds, [this](bool shown) {
        if (shown && m_optionsCommands->wellDoneAction->isChecked())
            m_sounds->playProgramSound(QStringLiteral("welldone.mp3"));
    });
    connect(m_optionsCommands, &TOptionsCommands::toolbarsAtTopChosen, this,
            &TKivoFrm::SetToolbarsAtTop);
    connect(m_optionsCommands, &TOptionsCommands::indexImagesChosen, m_index,
            &TIndexPanel::setPictures);
    connect(m_optionsCommands->readAloudAction, &QAction::toggled, m_sounds, &TKivoSounds::setReadAloud);
    connect(m_optionsCommands, &TOptionsCommands::keypadGoChosen, m_program,
            &TProgramPanel::setKeypadGo);
    m_help = new TKivoHelp(this, m_folders.ExeFolder, m_board->view(), *m_guard, m_icons);
    m_mats = new TMatCommands(this, m_session, *m_index, m_run, *m_sounds, *m_guard, m_folders);
    m_objects = new TObjectCommands(this, m_board->controller(), m_icons);
    // In the 3D view the selected object's keys, as in the mat editor.
    SetActionKeys(m_objects->deleteAction, {QKeySequence(Qt::Key_Delete)}, m_board->view());
    SetActionKeys(m_objects->rotateAction, {QKeySequence(Qt::Key_R)}, m_board->view());
    SetActionKeys(m_objects->flipAction, {QKeySequence(Qt::Key_F)}, m_board->view());
    m_edits = new TEditCommands(this, m_session.undo(), m_run, *m_guard, m_icons);
    m_prints = new TPrintCommands(this, m_session, m_board->view(), *m_guard, m_folders,
                                  m_ini.NamePrompt, m_icons, m_options.Printing);
    connect(&m_run, &TRunController::controlsChanged, m_prints, [this](const TRunnerControls &c) {
        m_prints->setCommandListEnabled(c.PrintCommandList);
    });
}

void TKivoFrm::createActions()
{
    m_act.exit = MakeKivoAction(this, m_icons, "actExit", tr("Exit"));
    // Exit closes the window in the ordinary way, so it passes through closeEvent with its
    // questions and the storing of settings, just like the close box.
    connect(m_act.exit, &QAction::triggered, this, &QWidget::close);
    m_act.shellDesigner = MakeKivoAction(this, m_icons, "actShellDesigner", tr("Shell designer"),
                                         tr("Change Kivo's colours"), QStringLiteral("shell"));
    m_act.shellGallery = MakeKivoAction(this, m_icons, "actShellGallery", tr("Shell gallery"),
                                        tr("Choose a shell for Kivo"), QStringLiteral("gallery"));
    // The shell commands are given the two actions made above, so those have to come first.
    m_shells = new TShellCommands(this, m_session, *m_questions, *m_guard, m_folders, m_act.shellDesigner,
                                  m_act.shellGallery);
    m_shells->connectExitPrompts(m_boxes->exitPrompts());

    m_act.resetColours
        = MakeKivoAction(this, m_icons, "actResetColours", tr("Reset Kivo's colours to default"), QString(),
                         QStringLiteral("colours"));
    m_act.resetColours->setEnabled(false);
    m_guard->onTriggered(m_act.resetColours, [this](bool) { m_session.resetColours(); });
    // There is something to reset only while the robot does not wear its default colours. The
    // button starts disabled and follows the session from the first change of shell.
    connect(&m_session, &TKivoSession::shellChanged, this,
            [this]() { m_act.resetColours->setEnabled(!m_session.defaultColours()); });
}

void TKivoFrm::createToolBars()
{
    m_mainToolBar = new QToolBar(tr("Main"), this);
    m_mainToolBar->setObjectName(QStringLiteral("MainToolBar"));
    m_mainToolBar->setIconSize(QSize(FullIconSize, FullIconSize));
    m_mainToolBar->setMovable(false);
    m_mainToolBar->setFloatable(false);
    m_mainToolBar->addActions(
        {m_mats->addMatAction, m_files->openAction, m_files->saveAction, m_prints->printListAction});
    SetActionKeys(m_prints->printListAction, {QKeySequence(Qt::CTRL | Qt::Key_P)});
    m_mainToolBar->addSeparator();
    m_mainToolBar->addActions({m_program->returnToStartAction, m_program->runAction,
                               m_program->stopAction, m_act.resetColours});
    m_mainToolBar->addSeparator();
    m_mainToolBar->addActions({m_views->view3DAction, m_views->viewTopAction,
                               m_views->viewEyeAction, m_views->zoomOutAction,
                               m_views->zoomInAction});
    m_mainToolBar->addSeparator();
    m_mainToolBar->addAction(m_program->showStepsAction);
    // A teacher can take "Show steps" away (kivo.ini's showstep): from the
    // toolbar and the Options menu alike.
    m_program->showStepsAction->setVisible(m_ini.ShowStepsVisible());
    m_objects->addTo(m_mainToolBar);
    m_mainToolBar->addSeparator();
    m_mainToolBar->addAction(m_activity->showAction);
    addToolBar(Qt::TopToolBarArea, m_mainToolBar);
    addToolBar(Qt::TopToolBarArea, m_index->toolBar());
    // The object toolbar shares the row when it shows.
    connect(m_index->toolBar(), &QToolBar::visibilityChanged, this, &TKivoFrm::fitToolBarIcons);

    // Status bar: the projector buttons, then the hints.
    m_rotateButton = new QToolButton(this);
    m_rotateButton->setText(tr("Rotate"));
    m_rotateButton->setToolTip(tr("Use the mouse to rotate the 3d view"));
    m_rotateButton->setStatusTip(m_rotateButton->toolTip());
    m_rotateButton->setCheckable(true);
    m_rotateButton->setChecked(true);
    m_panButton = new QToolButton(this);
    m_panButton->setText(tr("Pan"));
    m_panButton->setToolTip(tr("Use the mouse to pan the 3d view"));
    m_panButton->setStatusTip(m_panButton->toolTip());
    m_panButton->setCheckable(true);
    m_rotateButton->setAutoExclusive(true);
    m_panButton->setAutoExclusive(true);
    connect(m_rotateButton, &QToolButton::toggled, this, [this](bool on) {
        if (on)
            m_board->controller().setProjectorDragKind(TDragKind::Rotate);
    });
    connect(m_panButton, &QToolButton::toggled, this, [this](bool on) {
        if (on)
            m_board->controller().setProjectorDragKind(TDragKind::Pan);
    });
    m_hintLabel = new QLabel(QStringLiteral(" "), this);
    m_hintLabel->setObjectName(QStringLiteral("HintLabel"));
    m_noticeTimer = new QTimer(this);
    m_noticeTimer->setSingleShot(true);
    m_noticeTimer->setInterval(NoticeTimeoutMs);
    connect(m_noticeTimer, &QTimer::timeout, this, [this]() {
        if (m_hintLabel->text() == m_notice)
            m_hintLabel->setText(QStringLiteral(" "));
    });
    statusBar()->addWidget(m_rotateButton);
    statusBar()->addWidget(m_panButton);
    statusBar()->addWidget(m_hintLabel, 1);
    const bool projector = m_ini.ProjectorButtonsOn();
    m_rotateButton->setVisible(projector);
    m_panButton->setVisible(projector);
    m_board->view()->setStatusTip(
        projector
            ? tr("Use the mouse to rotate or pan the view")
            : tr("Left mouse button to rotate.  Right mouse button to pan.  Mouse wheel to zoom."));
}

std::unique_ptr<QSettings> TKivoFrm::openSettings() const
{
    return m_options.OpenSettings ? m_options.OpenSettings() : OpenSimulatorSettings();
}

void TKivoFrm::applyStoredSettings()
{
    std::unique_ptr<QSettings> store
        = m_options.OpenSettings ? m_options.OpenSettings() : OpenSimulatorSettings();
    m_settings.Load(*store);
    m_files->loadRecentFiles(*store);

    m_run.runner().setMoveRate(qMax(m_settings.Speed, MinimumMoveRate));
    m_run.runner().setPauseTime(m_settings.Pause);
    m_program->editor().setNoLimitWarning(m_settings.CmdNoWarning);
    m_board->camera().setOtherBackground(fromWindowsColour(m_settings.GLColor));
    m_optionsCommands->ApplySkin(THighContrast::StartSkin(m_settings.Skin));
    m_optionsCommands->indexImagesAction->setChecked(m_settings.IndexImages);
    m_optionsCommands->wellDoneAction->setChecked(m_settings.WellDone);
    m_optionsCommands->tryAgainAction->setChecked(m_settings.TryAgain);
    m_optionsCommands->keypadGoAction->setChecked(m_settings.KeypadGo);
    m_program->setKeypadGo(m_settings.KeypadGo);
    m_largeButtons->apply(m_settings.LargeButtons);
    m_optionsCommands->readAloudAction->setChecked(m_settings.ReadAloud);
    m_index->setPictures(m_settings.IndexImages);
    if (!m_settings.TBTop)
        SetToolbarsAtTop(false);
    applyWindowPlacement();
}

void TKivoFrm::applyWindowPlacement()
{
    // On a first start the window is maximised where its default size would
    // not hold the main toolbar's buttons at their full size.
    m_mainToolBar->setIconSize(QSize(FullIconSize, FullIconSize));
    PlaceMainWindow(*this, m_settings.Position, m_settings.Maximised, m_mainToolBar->sizeHint().width());
}

void TKivoFrm::fitToolBarIcons()
{
    // The main toolbar's buttons shrink until the row holds all of them, so
    // that none hides behind the toolbar's overflow arrow on a small screen.
    int room = width();
    if (m_index->toolBar()->isVisible() && m_index->toolBar()->orientation() == Qt::Horizontal
        && toolBarArea(m_index->toolBar()) == toolBarArea(m_mainToolBar)
        && !toolBarBreak(m_index->toolBar()))
        room -= m_index->toolBar()->sizeHint().width();
    for (const int size : {FullIconSize, 40, 32, 24}) {
        if (m_mainToolBar->iconSize() != QSize(size, size))
            m_mainToolBar->setIconSize(QSize(size, size));
        if (m_mainToolBar->sizeHint().width() <= room)
            break;
    }
}

void TKivoFrm::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    fitToolBarIcons();
}

void TKivoFrm::applyDockSizes()
{
    // A size from the settings file is only a wish: the right-hand panels
    // take at most a third of the window's width, so the 3D view always
    // keeps the most room, and the activity panel leaves the index panel
    // below it a third of the height.
    const int width = std::clamp(m_ini.DockWidth, TKivoIni::MinDockSize,
                                 std::max(TKivoIni::MinDockSize, this->width() / 3));
    const bool objectsChosen = this->height() < ShortWindowHeight
                               && m_index->tabs()->currentWidget() == m_index->libraryPanel();
    const int most = objectsChosen ? this->height() / 5 : this->height() * 2 / 3;
    const int height = std::clamp(m_ini.DockHeight, TKivoIni::MinDockSize,
                                  std::max(TKivoIni::MinDockSize, most));
    resizeDocks({m_program->navigationDock(), m_activity}, {210, width}, Qt::Horizontal);
    resizeDocks({m_activity}, {height}, Qt::Vertical);
}

void TKivoFrm::setVisible(bool visible)
{
    // The panels are sized once the window has its size and before it is
    // laid out on screen: sizes given earlier would be scaled with the
    // window, and the view is fitted to the mat at the size it first gets.
    if (visible && m_firstShow && !isVisible()) {
        // Carries out pending layout work at once, so that resizeDocks starts from the window's
        // present size.
        if (layout())
            layout()->activate();
        applyDockSizes();
    }
    QMainWindow::setVisible(visible);
}

void TKivoFrm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_firstShow)
        return;
    m_firstShow = false;
    m_program->watchKeypad();
    finishSplash();
    if (m_options.OnFirstShow)
        m_options.OnFirstShow();
    // Work lost by an earlier run is offered first; the what's-new window
    // follows it rather than opening over its question.
    QTimer::singleShot(0, this, [this]() {
        offerRecoveredWork();
        if (m_settings.ShowInfo && m_options.AllowWhatsNew)
            QTimer::singleShot(100, this, &TKivoFrm::showWhatsNew);
    });
}

// Connects the recovery object to the session: unsaved work schedules a copy, and a document that
// becomes unmodified discards it.
void TKivoFrm::keepRecoveryCopies()
{
    const QString folder = m_options.RecoveryFolder.isEmpty()
                               ? TKVRecovery::FolderIn(m_options.Base.CommonDataFolder)
                               : m_options.RecoveryFolder;
    m_recovery = new TKVRecovery(folder, QStringLiteral("kivo1"), QStringLiteral("kv1"), this);
    // A negative delay keeps the one TKVRecovery starts with; zero is passed on as a delay.
    if (m_options.RecoveryDelay >= 0)
        m_recovery->setDelay(m_options.RecoveryDelay);
    // The first function writes the current program to whatever path it is handed. The second
    // names the file the document belongs to, which is asked for afresh since it changes with
    // saving and opening.
    m_recovery->setWriter([this](const QString &path) { m_session.writeProgramFile(path); },
                          [this]() { return m_session.document().FileName(); });
    // The signal can also come when nothing is unsaved, and then no copy is wanted.
    connect(&m_session, &TKivoSession::workChanged, m_recovery, [this]() {
        if (m_session.document().HasUnsavedChanges())
            m_recovery->workChanged();
    });
    // Saved, opened afresh or started anew: nothing is left to recover.
    connect(&m_session, &TKivoSession::modifiedChanged, m_recovery, [this](bool modified) {
        if (!modified)
            m_recovery->discard();
    });
}

void TKivoFrm::offerRecoveredWork()
{
    // This is called from a timer, and the window may have been closed again before it fires.
    // showWhatsNew checks for the same reason.
    if (!isVisible())
        return;
    // The first function asks the user; the second opens a copy together with the name of its
    // original file and hands the result back to offerOrphans.
    m_recovery->offerOrphans(
        [this]() { return m_questions->confirm(tr("Kivo closed before your work was saved. Do you want it back?")); },
        [this](const TKVRecoveryCopy &copy) { return m_files->OpenRecoveredWork(copy.DataFile, copy.OriginalFile); });
}

void TKivoFrm::finishSplash()
{
    if (!m_options.Splash)
        return;
    m_options.Splash->Finish();
    m_options.Splash = nullptr;
}

void TKivoFrm::showWhatsNew()
{
    if (!isVisible())
        return;
    TWhatsNewFrm whatsNew(this, m_folders.ExeFolder);
    whatsNew.exec();
    // exec() returns when the window is closed, so the tick is final here. It is kept in
    // m_settings until writeSettings stores it at closing.
    m_settings.ShowInfo = !whatsNew.DontShowAgain();
}

// ---------------------------------------------------------------- New on the board

void TKivoFrm::showNewProgram()
{
    TProgramRunner &runner = m_run.runner();
    runner.showMat(m_session.currentMat());
    m_board->rebuildAfterNew();
    m_activity->ShowActivityPage();
    m_scoreLabel->setText(QStringLiteral(" "));
    runner.setReturnToStartEnabled(false);
    runner.updateCommandCaption();
    m_run.announce();
}

// ---------------------------------------------------------------- keyboard and screen reader

void TKivoFrm::cyclePanelsWithF6()
{
    std::vector<QWidget *> panels;
    for (const char *name : {"NavigationPanel", "CommandList", "GLViewer", "ActivityDock", "IndexTabs"})
        panels.push_back(findChild<QWidget *>(QLatin1String(name)));
    new TPanelCycle(this, panels);
}

void TKivoFrm::followRobotInWords()
{
    m_narrator = new TRobotNarrator(m_board->view(), m_session, this);
    connect(&m_run, &TRunController::poseChanged, m_narrator, &TRobotNarrator::follow);
    connect(&m_run, &TRunController::activityChecked, m_narrator, &TRobotNarrator::runChecked);
    connect(&m_run, &TRunController::robotBumped, m_narrator, &TRobotNarrator::bumped);
    // The same words for the eyes: what stopped the run.
    connect(&m_run, &TRunController::robotBumped, this,
            [this](const QString &what) { showNotice(TRobotNarrator::BumpWords(what)); });
}

// ---------------------------------------------------------------- the caption

void TKivoFrm::refreshCaption()
{
    setWindowTitle(m_session.document().Caption());
}

void TKivoFrm::showNotice(const QString &text)
{
    m_notice = text;
    m_hintLabel->setText(text);
    // Starting a running timer restarts it, so a new notice gets its full time: one shown 5
    // seconds after another is cleared at 13 seconds, not at 8.
    m_noticeTimer->start();
}

void TKivoFrm::SetToolbarsAtTop(bool top)
{
    // Painting is held back until both toolbars have moved, so the steps in between do not flicker
    // on screen. It must be switched on again at the end, or the window would stop repainting.
    setUpdatesEnabled(false);
    const Qt::ToolBarArea area = top ? Qt::TopToolBarArea : Qt::BottomToolBarArea;
    // addToolBar moves a toolbar that the window already has. The main toolbar goes first so that
    // the index toolbar follows it, as in createToolBars.
    addToolBar(area, m_mainToolBar);
    // Noted before the move and put back after it, because the index toolbar is meant to show just
    // while the index panel is closed.
    const bool indexShown = m_index->toolBar()->isVisible();
    addToolBar(area, m_index->toolBar());
    m_index->toolBar()->setVisible(indexShown);
    m_mainToolBar->show();
    m_program->setToolbarsAtTop(top);
    m_settings.TBTop = top;
    (top ? m_optionsCommands->toolbarsTopAction : m_optionsCommands->toolbarsBottomAction)
        ->setChecked(true);
    setUpdatesEnabled(true);
}

// ---------------------------------------------------------------- events and closing

bool TKivoFrm::event(QEvent *event)
{
    // The hint of whatever is under the mouse shows in the status bar's label,
    // beside the projector buttons, which a status message would cover.
    if (event->type() == QEvent::StatusTip) {
        // Qt sends an empty tip when the mouse leaves a widget that has a hint. If a notice still
        // has time left, it comes back then; otherwise the label is blanked.
        const QString tip = static_cast<QStatusTipEvent *>(event)->tip();
        // A notice stays for its time where no hint takes its place.
        if (tip.isEmpty() && m_noticeTimer->isActive())
            m_hintLabel->setText(m_notice);
        else
            m_hintLabel->setText(tip.isEmpty() ? QStringLiteral(" ") : tip);
        return true;
    }
    return QMainWindow::event(event);
}

QMenu *TKivoFrm::createPopupMenu()
{
    // Toolbars and the left panels cannot be closed, so there is nothing to offer.
    return nullptr;
}

// Asks whatever must be settled before the program ends and returns false if the user wants to
// stay. ConfirmExit gets the shell designer's state together with the document, and the save hooks
// of the file commands so that saving can be part of the answer.
bool TKivoFrm::confirmExit()
{
    const bool agreed = m_session.changeDocument([this](TKVDocument &document) {
        return ConfirmExit(m_shells->designerState(), document, m_files->saveHooks(), *m_questions);
    });
    if (!agreed)
        return false;
    // Reached only once closing is agreed, so a user who stays does not lose the sound that is
    // playing.
    m_sounds->stop();
    return true;
}

void TKivoFrm::closeEvent(QCloseEvent *event)
{
    bool agreed = false;
    m_guard->run([&]() { agreed = confirmExit(); });
    if (!agreed) {
        event->ignore();
        return;
    }
    m_run.hidePictures();
    m_run.stopTicker();
    m_guard->run([this]() { writeSettings(); });
    // The program ends normally: whatever was not saved was given up.
    m_recovery->discard();
    event->accept();
}

void TKivoFrm::writeSettings()
{
    std::unique_ptr<QSettings> store
        = m_options.OpenSettings ? m_options.OpenSettings() : OpenSimulatorSettings();
    m_files->recentFiles().Save(*store);
    m_settings.Skin = TKVSkins::SkinName(m_optionsCommands->skinIndex());
    m_settings.Speed = m_run.runner().moveRate();
    m_settings.Pause = m_run.runner().pauseTime();
    m_settings.GLColor = windowsColour(m_board->camera().savedBackground());
    m_settings.CmdNoWarning = m_program->editor().noLimitWarning();
    m_settings.Maximised = isMaximized();
    m_settings.IndexImages = m_optionsCommands->indexImagesAction->isChecked();
    m_settings.WellDone = m_optionsCommands->wellDoneAction->isChecked();
    m_settings.TryAgain = m_optionsCommands->tryAgainAction->isChecked();
    m_settings.KeypadGo = m_optionsCommands->keypadGoAction->isChecked();
    m_settings.LargeButtons = m_largeButtons->isOn();
    m_settings.ReadAloud = m_optionsCommands->readAloudAction->isChecked();
    m_settings.Position = MainWindowPositionToStore(*this);
    m_settings.Save(*store);
    store->sync();
}
