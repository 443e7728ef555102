#include "kivofrm.h"

#include "activitypanel.h"
#include "closequery.h"
#include "edithomefrm.h"
#include "filecommands.h"
#include "glview.h"
#include "indexpanel.h"
#include "kivoaction.h"
#include "kivohelp.h"
#include "kivoicons.h"
#include "kivoscene.h"
#include "kivosounds.h"
#include "kvskins.h"
#include "legacyimport.h"
#include "matset.h"
#include "newmatfrm.h"
#include "picking.h"
#include "objectlibrary.h"
#include "optionscommands.h"
#include "programfile.h"
#include "programpanel.h"
#include "robotmodel.h"
#include "robotshell.h"
#include "shuffleplan.h"
#include "usermats.h"
#include "viewcommands.h"
#include "whatsnewfrm.h"
#include "windowplacement.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {
// The mat the window starts on.
constexpr qint32 StartMatID = 8;

qint32 windowsColour(const QColor &c)
{
    return qint32(c.red()) | (qint32(c.green()) << 8) | (qint32(c.blue()) << 16);
}

QColor fromWindowsColour(qint32 v)
{
    return QColor(v & 0xff, (v >> 8) & 0xff, (v >> 16) & 0xff);
}

// A mat's picture as the board cuts it; null when there is none. Safe on any thread.
QImage readMatPicture(const QString &path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return QImage();
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

// The reward over the view: a click puts it away.
class TRewardLabel : public QLabel
{
public:
    using QLabel::QLabel;
    std::function<void()> clicked;

protected:
    void mousePressEvent(QMouseEvent *) override
    {
        if (clicked)
            clicked();
    }
};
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
    TKivoIcons::SetHtmlFolder(m_folders.HtmlFolder);
    // The robot's model file is read on the second core while the widgets are made.
    std::future<std::shared_ptr<const T3DSFileData>> robotAhead
        = std::async(std::launch::async, [folder = m_folders.ExeFolder]() { return ReadRobotModel(folder); });

    m_boxes = std::make_unique<TMessageBoxQuestions>(this, m_folders.ExeFolder);
    m_questions = m_options.Questions ? m_options.Questions : m_boxes.get();
    m_guard = std::make_unique<TKivoGuard>(*m_questions);

    loadStartupMats();
    // The first mat's picture is decoded on the second core while the
    // widgets are made.
    if (const TKVMat *first = FindMatByID(m_session.mats(), StartMatID)) {
        const QString path = first->PicturePath();
        if (!path.isEmpty()) {
            m_pictureAhead.Path = path;
            m_pictureAhead.Picture = std::async(std::launch::async, [path]() { return readMatPicture(path); });
        }
    }

    createScene();
    // The board follows the session before the panels do: they read what it shows.
    connect(&m_session, &TKivoSession::currentMatChanged, this, &TKivoFrm::showMatOnBoard);
    connect(&m_session, &TKivoSession::activityChanged, this, &TKivoFrm::showActivityOnBoard);
    connect(&m_session, &TKivoSession::shellChanged, this, &TKivoFrm::dressRobot);
    connect(&m_session, &TKivoSession::modifiedChanged, this, &TKivoFrm::refreshCaption);
    connect(&m_session, &TKivoSession::fileNameChanged, this, &TKivoFrm::refreshCaption);

    createCentre();
    createPanels();
    createActions();
    createToolBars();
    createMenus();
    createBoardInput();

    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &TKivoFrm::timerFired);

    applyStoredSettings();
    refreshCaption();

    // The extra mats: the shipped ones (listed afresh) and the shared ones.
    loadExtraMats(m_folders.ShippedExtraMatsFile());
    loadExtraMats(m_folders.SharedExtraMatsFile());

    // Older single shell files become the user's gallery, once per user.
    if (std::unique_ptr<QSettings> common = OpenCommonSettings())
        ImportLegacyShells(*common, m_folders.LegacyUserFolder, m_folders.UserFolder);

    m_scene->LoadContent(m_folders.ExeFolder, robotAhead.get());
    m_session.setCurrentMat(StartMatID);
    m_runner.setReturnToStartEnabled(false);
    m_program->applyRunner();

    if (!m_options.CommandLineFile.isEmpty() && QFileInfo(m_options.CommandLineFile).isFile())
        m_files->OpenProgramFile(m_options.CommandLineFile);
}

TKivoFrm::~TKivoFrm()
{
    m_runner.showMat(nullptr);
    // The panels go while the session and the guard they use are still there,
    // and the view before the scene it draws.
    delete m_index;
    delete m_activity;
    delete m_program;
    delete m_view;
    m_view = nullptr;
}

int TKivoFrm::framesDrawn() const
{
    return m_view ? m_view->framesDrawn() : 0;
}

// ---------------------------------------------------------------- start-up

void TKivoFrm::loadStartupMats()
{
    const QString path = m_folders.DefaultMatSetFile();
    if (QFileInfo::exists(path))
        m_guard->run([&]() { m_session.appendMats(ReadMatSet(path, NotValidFileMessage()).Mats, false); });
}

void TKivoFrm::loadExtraMats(const QString &path)
{
    // Thumbnails are made when the list is first seen, not before the first frame.
    if (!path.isEmpty() && QFileInfo::exists(path))
        m_guard->run([&]() { m_session.appendMats(ReadMatSet(path, NotValidFileMessage()).Mats, true); });
}

void TKivoFrm::createScene()
{
    // The board and the robot (put in once its file is read, before the first
    // mat is shown); the object library follows after the first frame.
    m_scene = std::make_unique<TKivoScene>(TBoardStyle::Simulator);
    TCameraController::Parts parts;
    parts.camera = m_scene->glCamera();
    parts.sceneBase = m_scene->sceneBase();
    parts.robotCamera = m_scene->kivoCamera();
    parts.mainLight = m_scene->mainLight();
    parts.skyDome = m_scene->skyDome();
    parts.ground = m_scene->ground();
    parts.selectionBox = m_scene->pickbox();
    m_camera.setParts(parts);
    m_camera.setTopViewSource([this]() -> std::optional<TCameraPlacement> {
        const TKVMat *mat = m_session.currentMat();
        if (!mat)
            return std::nullopt;
        const TVector4f cam = mat->FitTopCamera(viewerRect());
        return TCameraPlacement{QVector3D(cam.X, cam.Y, cam.Z),
                                QVector3D(mat->TopBase.X, mat->TopBase.Y, mat->TopBase.Z)};
    });
    m_camera.setClearSelection([this]() { m_scene->placer().ClearSelection(); });
    m_camera.setProjectorButtons(m_ini.ProjectorButtonsOn());
    m_scene->placer().SetOnModified([this]() { m_session.markModified(); });
    m_scene->placer().SetOnSelectionChanged([this](bool) { refreshObjectButtons(); });
    m_runner.setCollisionTest([this](const TRobotPose &pose) {
        m_scene->PutRobot(pose.Position, 0);
        m_scene->kivoDC()->setTurnAngle(pose.Angle);
        // An object the user is dragging is not in the robot's way yet.
        if (m_scene->placer().dragging())
            return false;
        return m_scene->collision().CheckRobotCollisions(*m_scene->extraDC());
    });
}

void TKivoFrm::createCentre()
{
    auto *centre = new QWidget(this);
    // The reward picture floats over the middle of the view.
    auto *layout = new QGridLayout(centre);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new TGLView(centre, 4);
    m_view->setObjectName(QStringLiteral("GLViewer"));
    m_view->setScene(&m_scene->root());
    m_view->setCamera(m_scene->glCamera());
    layout->addWidget(m_view, 0, 0);
    auto *reward = new TRewardLabel(centre);
    reward->setObjectName(QStringLiteral("RewardLabel"));
    reward->setPixmap(QPixmap::fromImage(TKivoIcons::RewardPicture()));
    reward->setAttribute(Qt::WA_TranslucentBackground);
    reward->clicked = [this]() { showReward(false); };
    reward->hide();
    m_rewardLabel = reward;
    layout->addWidget(m_rewardLabel, 0, 0, Qt::AlignCenter);
    setCentralWidget(centre);

    connect(m_view, &TGLView::progress, this, [this](double dt) { m_program->RunnerFrame(dt); });
    connect(m_view, &TGLView::afterRender, this, [this]() {
        m_camera.afterDraw();
        if (!m_firstFrameSeen) {
            m_firstFrameSeen = true;
            emit firstFrameDrawn();
            // The object library was left out of the first frame (unless the
            // mat placed objects); it is built now, before anyone can reach for it.
            QTimer::singleShot(0, this, [this]() { m_guard->run([this]() { m_index->fillLibraryListOnce(); }); });
        }
    });
}

void TKivoFrm::createPanels()
{
    setDockNestingEnabled(true);
    setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);

    m_sounds = new TKivoSounds(m_folders.ShippedAudioFolder, this);
    m_boxes->exitPrompts().PlayProgramSound = [this](const QString &file) { m_sounds->playProgramSound(file); };

    m_program = new TProgramPanel(this, m_session, m_runner, *m_questions, *m_guard);
    connect(m_program, &TProgramPanel::runnerApplied, this, &TKivoFrm::runnerApplied);
    connect(m_program, &TProgramPanel::commandsEdited, this, &TKivoFrm::updateScore);
    connect(m_program, &TProgramPanel::activityChecked, this, [this](TCheckOutcome outcome) {
        updateScore();
        if (outcome == TCheckOutcome::Passed)
            showReward(true);
    });

    m_activity = new TActivityPanel(m_session, *m_sounds, *m_guard, m_folders.HtmlFolder, this);
    addDockWidget(Qt::RightDockWidgetArea, m_activity);

    m_index = new TIndexPanel(m_session, *m_guard, m_folders.HtmlFolder, this);
    m_index->setLibrarySource([this]() -> const TKVLibrary & { return m_scene->library(); });
    addDockWidget(Qt::RightDockWidgetArea, m_index);
    splitDockWidget(m_activity, m_index, Qt::Vertical);

    resizeDocks({m_program->navigationDock(), m_activity}, {210, m_ini.DockWidth}, Qt::Horizontal);
    resizeDocks({m_activity}, {m_ini.DockHeight}, Qt::Vertical);

    m_files = new TFileCommands(this, m_session, *m_guard, m_ini.UserDir,
                                {m_folders.ShippedExtraMatsFile(), m_folders.SharedExtraMatsFile()});
    connect(m_files, &TFileCommands::aboutToChooseFile, this, [this]() { m_scene->placer().ClearSelection(); });
    connect(m_files, &TFileCommands::aboutToOpen, this, [this]() {
        markNotReady();
        m_runner.stopTicker();
        m_program->applyRunner();
    });
    connect(m_files, &TFileCommands::programOpened, m_index, &TIndexPanel::showTabOfCurrentMat);
    connect(m_files, &TFileCommands::aboutToStartNew, this, &TKivoFrm::startNewOnBoard);
    connect(m_files, &TFileCommands::newProgramStarted, this, &TKivoFrm::showNewProgramOnBoard);
    connect(&m_session, &TKivoSession::modifiedChanged, this, &TKivoFrm::refreshSaveButtons);

    m_views = new TViewCommands(this, m_session, m_camera, m_view, *m_scene, *m_guard);
    m_optionsCommands = new TOptionsCommands(this, m_runner, *m_guard);
    connect(m_optionsCommands, &TOptionsCommands::toolbarsAtTopChosen, this, &TKivoFrm::SetToolbarsAtTop);
    connect(m_optionsCommands, &TOptionsCommands::indexImagesChosen, m_index, &TIndexPanel::setPictures);
    m_help = new TKivoHelp(this, m_folders.ExeFolder, m_view, *m_guard);
}

void TKivoFrm::createActions()
{
    m_act.exit = MakeKivoAction(this, "actExit", tr("Exit"));
    connect(m_act.exit, &QAction::triggered, this, &QWidget::close);
    // Printing comes with its own windows; the commands are there already.
    m_act.printMat = MakeKivoAction(this, "actPrintMat", tr("Mat"));
    m_act.printListActivity = MakeKivoAction(this, "actPrintListActivity", tr("Command list + activity"));
    m_act.printListMat = MakeKivoAction(this, "actPrintListMat", tr("Command list + mat"));
    m_act.printKivo = MakeKivoAction(this, "actPrintKivo", tr("Kivo"));
    m_act.printerSetup = MakeKivoAction(this, "actPrinterSetup", tr("Printer setup"));
    m_act.printList = MakeKivoAction(this, "actPrintList", tr("Print command list and activity"), QString(),
                                     QStringLiteral("print"));
    // So do the shell designer and its gallery.
    m_act.shellDesigner = MakeKivoAction(this, "actShellDesigner", tr("Shell designer"), tr("Change Kivo's colours"),
                                         QStringLiteral("shell"));
    m_act.shellGallery = MakeKivoAction(this, "actShellGallery", tr("Shell gallery"), tr("Choose a shell for Kivo"),
                                        QStringLiteral("gallery"));
    for (QAction *a : {m_act.printMat, m_act.printListActivity, m_act.printListMat, m_act.printKivo,
                       m_act.printerSetup, m_act.printList, m_act.shellDesigner, m_act.shellGallery})
        a->setEnabled(false);

    m_act.addMat = MakeKivoAction(this, "actAddMat", tr("Add a new mat"), QString(), QStringLiteral("new-mat"));
    m_guard->onTriggered(m_act.addMat, [this](bool) { AddMatBtnClick(); });
    m_act.setHome = MakeKivoAction(this, "actSetHome", tr("Set home square"));
    m_guard->onTriggered(m_act.setHome, [this](bool) { SetHomeSquareClick(); });
    m_act.resetColours = MakeKivoAction(this, "actResetColours", tr("Reset Kivo's colours to default"), QString(),
                                        QStringLiteral("colours"));
    m_act.resetColours->setEnabled(false);
    m_guard->onTriggered(m_act.resetColours, [this](bool) { m_session.resetColours(); });

    // The selected object on the board.
    m_act.deleteObject = MakeKivoAction(this, "actDeleteObject", tr("Delete selected object"), QString(),
                                        QStringLiteral("delete"));
    m_act.rotateObject = MakeKivoAction(this, "actRotateObject", tr("Rotate selected object by 45 degrees"),
                                        QString(), QStringLiteral("rotate"));
    m_act.flipObject = MakeKivoAction(this, "actFlipObject", tr("Flip vertical"), QString(), QStringLiteral("flip"));
    m_act.snap = MakeKivoAction(this, "actSnap", tr("Snap objects to the grid"), QString(), QStringLiteral("snap"));
    m_act.snap->setCheckable(true);
    m_act.snap->setChecked(true);
    for (QAction *a : {m_act.deleteObject, m_act.rotateObject, m_act.flipObject})
        a->setEnabled(false);
    // A right click on rotate and flip turns the other way.
    auto leftButton = []() { return !(QGuiApplication::mouseButtons() & Qt::RightButton); };
    m_guard->onTriggered(m_act.deleteObject, [this](bool) {
        m_scene->placer().DeleteSelected();
        refreshObjectButtons();
    });
    m_guard->onTriggered(m_act.rotateObject,
                         [this, leftButton](bool) { m_scene->placer().RotateSelected(leftButton()); });
    m_guard->onTriggered(m_act.flipObject, [this, leftButton](bool) { m_scene->placer().FlipSelected(leftButton()); });
    m_guard->onTriggered(m_act.snap, [this](bool on) { m_scene->placer().SetSnap(on); });
}

void TKivoFrm::createMenus()
{
    // The menu row holds more than menus: after them the two shell buttons
    // with picture and text, and the score at the right end.
    auto *strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("MenuStrip"));
    strip->setAttribute(Qt::WA_StyledBackground);
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    auto *bar = new QMenuBar(strip);
    bar->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    row->addWidget(bar);

    QMenu *file = bar->addMenu(tr("&File"));
    file->addAction(m_files->newAction);
    file->addMenu(m_files->reopenMenu());
    file->addActions({m_files->openAction, m_files->saveAsAction, m_files->saveAction});
    QMenu *print = file->addMenu(tr("Print.."));
    print->addActions({m_act.printMat, m_act.printListActivity, m_act.printListMat, m_act.printKivo});
    file->addAction(m_act.printerSetup);
    file->addSeparator();
    file->addAction(m_act.exit);
    connect(file, &QMenu::aboutToShow, this, &TKivoFrm::refreshSaveButtons);

    QMenu *edit = bar->addMenu(tr("&Edit"));
    edit->addAction(m_views->copy3DAction);

    QMenu *options = bar->addMenu(tr("&Options"));
    options->addMenu(tr("Appearance"))->addActions(m_optionsCommands->skinActions());
    options->addActions({m_program->showStepsAction, m_act.setHome, m_optionsCommands->setSpeedAction,
                         m_optionsCommands->setPauseAction});
    QMenu *background = options->addMenu(tr("Background colour"));
    background->addActions({m_views->backBlackAction, m_views->backBlueAction, m_views->backOtherAction});
    connect(background, &QMenu::aboutToShow, m_views, &TViewCommands::refreshBackgroundMenu);
    QMenu *grid = options->addMenu(tr("Grid"));
    grid->addActions({m_views->showGridAction, m_views->gridColourAction});
    options->addActions({m_views->showAxesAction, m_optionsCommands->indexImagesAction,
                         m_optionsCommands->wellDoneAction});
    connect(options, &QMenu::aboutToShow, this, [this]() {
        m_program->showStepsAction->setChecked(m_program->editor().showSteps());
        if (const TKVMat *mat = m_session.currentMat())
            m_act.setHome->setVisible(!mat->CurrentActivity());
        m_views->refreshMatOptions();
    });

    bar->addMenu(tr("&Toolbars"))
        ->addActions({m_optionsCommands->toolbarsTopAction, m_optionsCommands->toolbarsBottomAction});
    bar->addMenu(tr("&Mat"))->addAction(m_act.addMat);

    QMenu *help = bar->addMenu(tr("&Help"));
    help->addActions({m_help->contentsAction, m_help->indexAction, m_help->shellAction, m_help->tutorialsAction});
    help->addSeparator();
    help->addActions({m_help->aboutAction, m_help->glInfoAction});

    for (QAction *a : {m_act.shellDesigner, m_act.shellGallery}) {
        auto *button = new QToolButton(strip);
        button->setObjectName(a->objectName().mid(3) + QStringLiteral("Button"));
        button->setDefaultAction(a);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setAutoRaise(true);
        button->setIconSize(QSize(20, 20));
        button->setFocusPolicy(Qt::NoFocus);
        row->addWidget(button);
    }
    row->addStretch(1);

    // The score at the right end of the menu row.
    m_scoreLabel = new QLabel(QStringLiteral(" "), strip);
    m_scoreLabel->setObjectName(QStringLiteral("ScoreLabel"));
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setPointSizeF(font().pointSizeF() * 1.2);
    f.setBold(true);
    m_scoreLabel->setFont(f);
    m_scoreLabel->setContentsMargins(8, 0, 12, 0);
    m_scoreLabel->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    // Wide enough for any score, so the row never has to make room later.
    m_scoreLabel->setMinimumWidth(QFontMetrics(f).horizontalAdvance(QStringLiteral("Score: 88/88")) + 24);
    row->addWidget(m_scoreLabel);
    setMenuWidget(strip);
}

void TKivoFrm::createToolBars()
{
    m_mainToolBar = new QToolBar(tr("Main"), this);
    m_mainToolBar->setObjectName(QStringLiteral("MainToolBar"));
    m_mainToolBar->setIconSize(QSize(48, 48));
    m_mainToolBar->setMovable(false);
    m_mainToolBar->setFloatable(false);
    m_mainToolBar->addActions({m_act.addMat, m_files->openAction, m_files->saveAction, m_act.printList});
    m_mainToolBar->addSeparator();
    m_mainToolBar->addActions({m_program->returnToStartAction, m_program->runAction, m_program->stopAction,
                               m_act.resetColours});
    m_mainToolBar->addSeparator();
    m_mainToolBar->addActions({m_views->view3DAction, m_views->viewTopAction, m_views->viewEyeAction,
                               m_views->zoomOutAction, m_views->zoomInAction});
    m_mainToolBar->addSeparator();
    m_mainToolBar->addActions({m_program->showStepsAction, m_act.deleteObject, m_act.rotateObject,
                               m_act.flipObject, m_act.snap});
    m_mainToolBar->addSeparator();
    m_mainToolBar->addAction(m_activity->showAction);
    addToolBar(Qt::TopToolBarArea, m_mainToolBar);
    addToolBar(Qt::TopToolBarArea, m_index->toolBar());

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
            m_camera.setProjectorDragKind(TDragKind::Rotate);
    });
    connect(m_panButton, &QToolButton::toggled, this, [this](bool on) {
        if (on)
            m_camera.setProjectorDragKind(TDragKind::Pan);
    });
    m_hintLabel = new QLabel(QStringLiteral(" "), this);
    statusBar()->addWidget(m_rotateButton);
    statusBar()->addWidget(m_panButton);
    statusBar()->addWidget(m_hintLabel, 1);
    const bool projector = m_ini.ProjectorButtonsOn();
    m_rotateButton->setVisible(projector);
    m_panButton->setVisible(projector);
    m_view->setStatusTip(projector ? tr("Use the mouse to rotate or pan the view")
                                   : tr("Left mouse button to rotate.  Right mouse button to pan.  Mouse wheel to zoom."));
}

void TKivoFrm::applyStoredSettings()
{
    std::unique_ptr<QSettings> store = m_options.OpenSettings ? m_options.OpenSettings() : OpenSimulatorSettings();
    m_settings.Load(*store);
    m_files->loadRecentFiles(*store);

    m_runner.setMoveRate(qMax(m_settings.Speed, MinimumMoveRate));
    m_runner.setTurnRate(DefaultTurnRate);
    m_runner.setPauseTime(m_settings.Pause);
    m_program->editor().setNoLimitWarning(m_settings.CmdNoWarning);
    m_camera.setOtherBackground(fromWindowsColour(m_settings.GLColor));
    m_optionsCommands->ApplySkin(TKVSkins::IndexOfSkin(m_settings.Skin));
    m_optionsCommands->indexImagesAction->setChecked(m_settings.IndexImages);
    m_optionsCommands->wellDoneAction->setChecked(m_settings.WellDone);
    m_index->setPictures(m_settings.IndexImages);
    if (!m_settings.TBTop)
        SetToolbarsAtTop(false);
    applyWindowPlacement();
}

void TKivoFrm::applyWindowPlacement()
{
    if (m_settings.Position) {
        const TKVRect r = *m_settings.Position;
        setGeometry(r.Left, r.Top, r.Width(), r.Height());
        if (m_settings.Maximised)
            setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect work = screen->availableGeometry();
    const TKVScreenSize size{screen->geometry().width(), screen->geometry().height()};
    const std::optional<TKVRect> rect
        = DefaultWindowPlacement(size, TKVRect{work.left(), work.top(), work.right() + 1, work.bottom() + 1});
    if (!rect)
        setWindowState(windowState() | Qt::WindowMaximized);
    else
        setGeometry(rect->Left, rect->Top, rect->Width(), rect->Height());
}

void TKivoFrm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_firstShow)
        return;
    m_firstShow = false;
    if (m_options.OnFirstShow)
        m_options.OnFirstShow();
    if (m_settings.ShowInfo && m_options.AllowWhatsNew) {
        m_timer->setInterval(100);
        m_timer->start();
    }
}

void TKivoFrm::timerFired()
{
    // First the what's-new window once after start-up; from then on the timer
    // hides the reward.
    if (m_timer->interval() != TReward::RewardTimeoutMs) {
        m_timer->stop();
        m_timer->setInterval(TReward::RewardTimeoutMs);
        TWhatsNewFrm whatsNew(this, m_folders.ExeFolder);
        whatsNew.exec();
        m_settings.ShowInfo = !whatsNew.DontShowAgain();
        return;
    }
    m_runner.reward().timerTick();
    showReward(false);
}

// ---------------------------------------------------------------- the board follows the session

QImage TKivoFrm::matPicture(const TKVMat &mat)
{
    const QString path = mat.PicturePath();
    if (m_pictureAhead.Picture.valid()) {
        QImage ahead = m_pictureAhead.Picture.get();
        if (path == m_pictureAhead.Path)
            return ahead;
    }
    return readMatPicture(path);
}

TViewRect TKivoFrm::viewerRect() const
{
    TViewRect r;
    r.Right = m_view ? m_view->width() : 0;
    r.Bottom = m_view ? m_view->height() : 0;
    return r;
}

bool TKivoFrm::buildBoard(TKVMat &mat, bool keepView)
{
    const QImage picture = matPicture(mat);
    if (picture.isNull())
        return false;
    m_scene->ShowMat(mat, picture, viewerRect(), keepView);
    return true;
}

void TKivoFrm::markNotReady()
{
    m_camera.setNotReady();
    if (m_view)
        m_view->update();
}

void TKivoFrm::showMatOnBoard(TKVMat *mat)
{
    markNotReady();
    m_runner.stopTicker();
    showReward(false);
    if (!mat) {
        // Let go of the mat before it goes.
        m_scene->placer().SetMat(nullptr);
        RebuildPlacedObjects(*m_scene->extraDC(), m_scene->library(), nullptr);
        return;
    }
    m_camera.chooseView(TViewKind::Perspective);
    // The shuffle comes first so that the board's marks and the page show the same activity.
    ApplyShufflePlan(*mat);
    if (buildBoard(*mat, false))
        m_camera.setHeldView({m_scene->glCamera()->position(), m_scene->sceneBase()->position()});
    m_views->applyView();
    putRobotHome(*mat);
    updateScore();
}

void TKivoFrm::putRobotHome(const TKVMat &mat)
{
    const TActivity *activity = mat.CurrentActivity();
    m_scene->PutRobot(mat.CurrentHomePos(), mat.CurrentHomeHeading());
    m_scene->board().SetAxesVisible(activity ? activity->ShowAxes : mat.ShowAxes);
}

void TKivoFrm::showActivityOnBoard()
{
    TKVMat *mat = m_session.currentMat();
    putRobotHome(*mat);
    const QImage picture = matPicture(*mat);
    if (picture.isNull())
        return;
    m_scene->ShowActivity(*mat, picture);
    refreshObjectButtons();
    markNotReady();
    m_runner.stopTicker();
    showReward(false);
}

void TKivoFrm::dressRobot()
{
    if (m_session.defaultColours())
        ResetRobotColors(*m_scene->kivoFF(), m_scene->kivoLib());
    else
        ApplyColorScheme(*m_scene->kivoFF(), m_scene->kivoLib(), m_session.shell());
    m_act.resetColours->setEnabled(!m_session.defaultColours());
}

void TKivoFrm::startNewOnBoard()
{
    markNotReady();
    m_runner.stopTicker();
    m_program->commandList()->clear();
    m_scene->placer().ClearSelection();
    RebuildPlacedObjects(*m_scene->extraDC(), m_scene->library(), nullptr);
}

void TKivoFrm::showNewProgramOnBoard()
{
    if (TKVMat *mat = m_session.currentMat()) {
        m_scene->placer().SetMat(mat);
        m_runner.showMat(mat);
        if (QFileInfo::exists(mat->PicturePath())) {
            m_scene->board().MakeSquareTextures(matPicture(*mat), *mat, nullptr);
            m_scene->board().BuildBoard(*mat, true, m_scene->glCamera(), viewerRect());
        }
        putRobotHome(*mat);
        m_activity->ShowActivityPage();
    }
    m_scoreLabel->setText(QStringLiteral(" "));
    m_runner.setReturnToStartEnabled(false);
    m_runner.updateCommandCaption();
    m_program->applyRunner();
}

// ---------------------------------------------------------------- the window follows the runner

void TKivoFrm::runnerApplied()
{
    const TRobotPose &pose = m_runner.robotPose();
    m_scene->PutRobot(pose.Position, 0);
    m_scene->kivoDC()->setTurnAngle(pose.Angle);
    m_view->setTicking(m_runner.tickerOn());
    const bool idle = m_runner.controls().TickerOff;
    for (QAction *a : {m_act.addMat, m_act.setHome})
        a->setEnabled(idle);
    refreshSaveButtons();
    m_activity->refreshToolbar();
}

void TKivoFrm::refreshCaption()
{
    setWindowTitle(m_session.document().Caption());
}

void TKivoFrm::refreshSaveButtons()
{
    const bool tickerOff = !m_runner.tickerOn();
    const bool save = tickerOff && m_session.document().HasUnsavedChanges();
    m_files->saveAction->setEnabled(save);
    m_files->saveAsAction->setEnabled(save);
    m_optionsCommands->setPauseAction->setEnabled(tickerOff);
    m_optionsCommands->setSpeedAction->setEnabled(tickerOff);
}

void TKivoFrm::updateScore()
{
    const QString text = ScoreText(m_session.currentMat());
    m_scoreLabel->setText(text.isEmpty() ? QStringLiteral(" ") : text);
}

void TKivoFrm::showReward(bool on)
{
    if (on) {
        m_runner.reward().show();
        m_rewardLabel->show();
        m_rewardLabel->raise();
        m_rewardLabel->repaint();
        if (m_optionsCommands->wellDoneAction->isChecked())
            m_sounds->playProgramSound(QStringLiteral("welldone.mp3"));
        m_timer->stop();
        m_timer->setInterval(TReward::RewardTimeoutMs);
        m_timer->start();
    } else {
        m_runner.reward().hide();
        if (m_rewardLabel)
            m_rewardLabel->hide();
        if (m_timer && m_timer->interval() == TReward::RewardTimeoutMs)
            m_timer->stop();
    }
}

void TKivoFrm::refreshObjectButtons()
{
    const bool on = m_scene->placer().selected() != nullptr;
    for (QAction *a : {m_act.deleteObject, m_act.rotateObject, m_act.flipObject})
        a->setEnabled(on);
}

void TKivoFrm::SetToolbarsAtTop(bool top)
{
    setUpdatesEnabled(false);
    const Qt::ToolBarArea area = top ? Qt::TopToolBarArea : Qt::BottomToolBarArea;
    addToolBar(area, m_mainToolBar);
    const bool indexShown = m_index->toolBar()->isVisible();
    addToolBar(area, m_index->toolBar());
    m_index->toolBar()->setVisible(indexShown);
    m_mainToolBar->show();
    m_program->setToolbarsAtTop(top);
    m_settings.TBTop = top;
    (top ? m_optionsCommands->toolbarsTopAction : m_optionsCommands->toolbarsBottomAction)->setChecked(true);
    setUpdatesEnabled(true);
}

// ---------------------------------------------------------------- the mat tools

void TKivoFrm::AddMatBtnClick()
{
    TNewMatOptions options;
    options.PlaySound = [this](const QString &file) { m_sounds->playProgramSound(file); };
    TNewMatFrm wizard(this, options);
    wizard.setWindowTitle(tr("Add a new mat"));
    if (wizard.exec() != QDialog::Accepted)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QImage picture = wizard.MakeMatPicture();
    const int screenHeight = screen() ? screen()->geometry().height() : ScreenHeightRef;
    QString error;
    std::unique_ptr<TKVMat> made = MakeUserMat(m_session.mats(), wizard.MatName, wizard.XSquares, wizard.YSquares,
                                               picture, screenHeight, &error);
    QApplication::restoreOverrideCursor();
    if (!made) {
        m_questions->error(error);
        return;
    }
    TKVMat *mat = m_session.addUserMat(std::move(made));
    m_session.setCurrentMat(mat->ID);
    m_index->showUserMats();
    m_session.markModified();
}

void TKivoFrm::SetHomeSquareClick()
{
    TKVMat *mat = m_session.currentMat();
    if (!mat || !QFileInfo::exists(mat->PicturePath()))
        return;
    TEditHomeFrm dialog(this, mat->ActivityIndex, mat);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_program->ReturnToStart();
    m_session.markModified();
}

// ---------------------------------------------------------------- events and closing

bool TKivoFrm::event(QEvent *event)
{
    // The hint of whatever is under the mouse shows in the status bar's label,
    // beside the projector buttons, which a status message would cover.
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent *>(event)->tip();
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

bool TKivoFrm::confirmExit()
{
    // The shell designer comes later; until then it never holds unsaved work.
    const bool agreed = m_session.changeDocument([this](TKVDocument &document) {
        return ConfirmExit(TKVDesignerState{}, document, m_files->saveHooks(), *m_questions);
    });
    if (!agreed)
        return false;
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
    m_timer->stop();
    m_runner.stopTicker();
    m_view->setTicking(false);
    m_guard->run([this]() { writeSettings(); });
    if (!m_folders.TempPicture.isEmpty())
        QFile::remove(m_folders.TempPicture);
    event->accept();
}

void TKivoFrm::writeSettings()
{
    std::unique_ptr<QSettings> store = m_options.OpenSettings ? m_options.OpenSettings() : OpenSimulatorSettings();
    m_files->recentFiles().Save(*store);
    m_settings.Skin = TKVSkins::SkinName(m_optionsCommands->skinIndex());
    m_settings.Speed = m_runner.moveRate();
    m_settings.Pause = m_runner.pauseTime();
    m_settings.GLColor = windowsColour(m_camera.savedBackground());
    m_settings.CmdNoWarning = m_program->editor().noLimitWarning();
    m_settings.Maximised = isMaximized();
    m_settings.IndexImages = m_optionsCommands->indexImagesAction->isChecked();
    m_settings.WellDone = m_optionsCommands->wellDoneAction->isChecked();
    if (isMaximized()) {
        QScreen *screen = this->screen();
        std::optional<TKVRect> work;
        TKVScreenSize size;
        if (screen) {
            const QRect a = screen->availableGeometry();
            work = TKVRect{a.left(), a.top(), a.right() + 1, a.bottom() + 1};
            size = {screen->geometry().width(), screen->geometry().height()};
        }
        m_settings.Position = MaximisedWindowPosition(size, work);
    } else {
        const QRect g = geometry();
        m_settings.Position = TKVRect{g.left(), g.top(), g.right() + 1, g.bottom() + 1};
    }
    m_settings.Save(*store);
    store->sync();
}

// ---------------------------------------------------------------- the mouse over the board
// Mouse, wheel and keys over the 3D view, drags from the object list and drops
// on the view, in one place: the board view controller takes them over.

namespace {
const char *LibraryMime = "application/x-kivo-library-object";
}

void TKivoFrm::createBoardInput()
{
    m_view->setFocusPolicy(Qt::ClickFocus);
    m_view->setAcceptDrops(true);
    m_view->setMouseTracking(true);
    m_view->installEventFilter(this);
    connect(m_view, &TGLView::glMousePress, this, &TKivoFrm::viewMousePress);
    connect(m_view, &TGLView::glMouseMove, this, &TKivoFrm::viewMouseMove);
    connect(m_view, &TGLView::glMouseRelease, this, &TKivoFrm::viewMouseRelease);
    connect(m_view, &TGLView::glWheel, this, &TKivoFrm::viewWheel);
    m_index->libraryList()->viewport()->installEventFilter(this);
    // Delete (or the keypad's point) removes the selected object while the view has the keyboard.
    auto *deleteKey = new QAction(m_view);
    deleteKey->setShortcuts({QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Period)});
    deleteKey->setShortcutContext(Qt::WidgetShortcut);
    m_guard->onTriggered(deleteKey, [this](bool) {
        m_scene->placer().DeleteSelected();
        refreshObjectButtons();
    });
    m_view->addAction(deleteKey);
}

std::optional<QVector3D> TKivoFrm::boardPointAt(const QPointF &point, bool forMove) const
{
    const TCameraNode *camera = m_camera.activeCamera();
    if (!camera)
        return std::nullopt;
    const TRay ray = rayFromPixel(*camera, m_view->size(), point);
    return m_scene->placer().BoardPoint(ray.origin, ray.direction, forMove);
}

bool TKivoFrm::DropLibraryObject(qint32 libID, const QPointF &viewPoint)
{
    const TKVLibObject *entry = FindLibObject(m_scene->library(), libID);
    if (!entry || !m_session.currentMat())
        return false;
    const QVector3D point = boardPointAt(viewPoint, false).value_or(QVector3D());
    const bool placed = m_scene->placer().PlaceFromLibrary(*entry, point) != nullptr;
    m_view->setFocus();
    refreshObjectButtons();
    return placed;
}

void TKivoFrm::viewMousePress(QMouseEvent *event)
{
    m_guard->run([&]() {
        m_view->setFocus();
        if (!m_camera.ready())
            return;
        const QPointF p = event->position();
        if (event->button() == Qt::LeftButton && m_camera.view() != TViewKind::RobotEye) {
            const std::optional<TPickHit> hit = pickAt(m_scene->root(), *m_camera.activeCamera(), m_view->size(), p);
            TSceneNode *object = hit ? m_scene->placer().PlacedObjectOf(hit->node) : nullptr;
            if (object) {
                const std::optional<QVector3D> bp = boardPointAt(p, false);
                if (bp && m_scene->placer().BeginMove(object, *bp)) {
                    m_camera.beginObjectDrag(p);
                    refreshObjectButtons();
                    return;
                }
            }
        }
        m_camera.mousePress(p, event->button());
        refreshObjectButtons();
    });
}

void TKivoFrm::viewMouseMove(QMouseEvent *event)
{
    m_guard->run([&]() {
        const QPointF p = event->position();
        switch (m_camera.mouseMode()) {
        case TMouseMode::ObjectDrag:
            if (const std::optional<QVector3D> bp = boardPointAt(p, true))
                m_scene->placer().MoveTo(*bp);
            break;
        case TMouseMode::CameraDrag:
            m_camera.mouseMove(p);
            break;
        case TMouseMode::Idle: {
            const std::optional<TPickHit> hit
                = m_camera.activeCamera() ? pickAt(m_scene->root(), *m_camera.activeCamera(), m_view->size(), p)
                                          : std::nullopt;
            const bool over = hit && m_scene->placer().PlacedObjectOf(hit->node);
            m_view->setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
            break;
        }
        case TMouseMode::NotReady:
            break;
        }
    });
}

void TKivoFrm::viewMouseRelease(QMouseEvent *event)
{
    m_guard->run([&]() {
        if (!m_camera.ready())
            return;
        if (m_camera.mouseMode() == TMouseMode::ObjectDrag)
            m_scene->placer().EndMove(boardPointAt(event->position(), true));
        m_camera.mouseRelease();
    });
}

void TKivoFrm::viewWheel(QWheelEvent *event)
{
    if (m_camera.wheel(event->angleDelta().y()))
        event->accept();
}

bool TKivoFrm::eventFilter(QObject *watched, QEvent *event)
{
    QListWidget *library = m_index->libraryList();
    switch (event->type()) {
    case QEvent::Resize:
        if (watched == m_view) {
            TKVMat *mat = m_session.currentMat();
            if (mat && m_camera.firstResizePending() && m_view->width() > 0) {
                const TVector4f fit = mat->FitPerspCamera(viewerRect());
                m_camera.setHeldView({QVector3D(fit.X, fit.Y, fit.Z), m_camera.heldView().base});
                if (m_camera.view() == TViewKind::Perspective)
                    m_camera.showHeldView();
                m_camera.firstResizeDone();
            }
        }
        break;
    case QEvent::MouseButtonPress:
        if (watched == library->viewport()) {
            auto *me = static_cast<QMouseEvent *>(event);
            QListWidgetItem *item = library->itemAt(me->position().toPoint());
            if (item && me->button() == Qt::LeftButton) {
                library->setCurrentItem(item);
                // A library drag cancels any drag in the view.
                m_camera.mouseRelease();
                auto *drag = new QDrag(library);
                auto *mime = new QMimeData;
                mime->setData(QString::fromLatin1(LibraryMime), QByteArray::number(item->data(Qt::UserRole).toInt()));
                drag->setMimeData(mime);
                if (!item->icon().isNull())
                    drag->setPixmap(item->icon().pixmap(48, 48));
                drag->exec(Qt::CopyAction);
                return true;
            }
        }
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
        if (watched == m_view) {
            auto *de = static_cast<QDropEvent *>(event);
            if (de->mimeData()->hasFormat(QString::fromLatin1(LibraryMime)) && m_session.currentMat())
                de->acceptProposedAction();
            else
                de->ignore();
            return true;
        }
        break;
    case QEvent::Drop:
        if (watched == m_view) {
            auto *de = static_cast<QDropEvent *>(event);
            const qint32 id = de->mimeData()->data(QString::fromLatin1(LibraryMime)).toInt();
            m_guard->run([&]() { DropLibraryObject(id, de->position()); });
            de->acceptProposedAction();
            return true;
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}
