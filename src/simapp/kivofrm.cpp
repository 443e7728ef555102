#include "kivofrm.h"

#include "activity.h"
#include "activitycheck.h"
#include "aboutfrm.h"
#include "activitypages.h"
#include "closequery.h"
#include "edithomefrm.h"
#include "glinfofrm.h"
#include "glview.h"
#include "kivoicons.h"
#include "kivoscene.h"
#include "kvdialog.h"
#include "kvfile.h"
#include "kvhelpwindow.h"
#include "kvskins.h"
#include "kvsoundplayer.h"
#include "kvstream.h"
#include "kvutils.h"
#include "lanczos.h"
#include "legacyimport.h"
#include "matset.h"
#include "model3ds.h"
#include "newmatfrm.h"
#include "picking.h"
#include "programfile.h"
#include "robotmodel.h"
#include "robotshell.h"
#include "shuffleplan.h"
#include "speedfrm.h"
#include "usermats.h"
#include "whatsnewfrm.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDockWidget>
#include <QDrag>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QDesktopServices>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const char *LibraryMime = "application/x-kivo-library-object";

// The index page's special links and the mats they show.
const std::pair<const char *, qint32> IndexLinks[] = {
    {"!racetrack", 8}, {"!island", 9}, {"!shapes", 10}, {"!alphabet", 11},
    {"!busystreet", 12}, {"!number", 13}, {"!money", 14}, {"!cvc", 15},
};

// The last part of a link: the text after its last '/', or its file name.
QString lastLinkPart(const QUrl &url)
{
    QString text = url.toString();
    const int slash = text.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0)
        text = text.mid(slash + 1);
    return text;
}

qint32 windowsColour(const QColor &c)
{
    return qint32(c.red()) | (qint32(c.green()) << 8) | (qint32(c.blue()) << 16);
}

QColor fromWindowsColour(qint32 v)
{
    return QColor(v & 0xff, (v >> 8) & 0xff, (v >> 16) & 0xff);
}

// The mat the window starts on.
constexpr qint32 StartMatID = 8;

// A mat's picture as the board cuts it; null when there is none. Safe on any thread.
QImage readMatPicture(const QString &path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return QImage();
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

QString readText(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// The user-mat list: each entry white, the mat's thumbnail 2 pixels in from
// the top-left corner and its name 98 pixels below the entry's top; without
// pictures, plain names 20 pixels apart.
class TUserMatDelegate : public QStyledItemDelegate
{
public:
    explicit TUserMatDelegate(QObject *parent) : QStyledItemDelegate(parent) {}
    bool pictures = true;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return QSize(option.rect.width(), pictures ? 130 : 20);
    }
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QRect r = option.rect;
        const bool selected = option.state & QStyle::State_Selected;
        p->fillRect(r, selected ? QColor(205, 225, 250) : QColor(Qt::white));
        p->setPen(Qt::black);
        const QString name = index.data(Qt::DisplayRole).toString();
        if (!pictures) {
            p->drawText(r.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, name);
            return;
        }
        const QImage thumb = index.data(Qt::UserRole + 1).value<QImage>();
        if (!thumb.isNull())
            p->drawImage(r.topLeft() + QPoint(2, 2), thumb);
        p->drawText(QRect(r.left() + 2, r.top() + 98, r.width() - 4, 30), Qt::AlignLeft | Qt::AlignVCenter, name);
    }
};
} // namespace

// The command-list editor asks whoever answers the window's questions now.
class TKivoFrm::TQuestionRelay : public TUserQuestions
{
public:
    explicit TQuestionRelay(TKivoFrm &frm) : m_frm(frm) {}
    TLimitAnswer askCommandLimit() override { return m_frm.m_questions->askCommandLimit(); }
    bool confirm(const QString &q) override { return m_frm.m_questions->confirm(q); }
    std::optional<quint8> askChangedCommand(quint8 c) override { return m_frm.m_questions->askChangedCommand(c); }
    std::optional<quint8> askInsertedCommand() override { return m_frm.m_questions->askInsertedCommand(); }

private:
    TKivoFrm &m_frm;
};

TKivoFrm::TKivoFrm(TKivoStartOptions options, QWidget *parent)
    : QMainWindow(parent)
    , m_options(std::move(options))
{
    setObjectName(QStringLiteral("KivoFrm"));

    // Folders, the settings file and the user's own folders.
    const TKVStartup start = PrepareSimulatorStart(m_options.Base);
    m_ini = start.Ini;
    m_folders = start.Folders;
    // The robot's model file is read on the second core while the widgets are made.
    std::future<std::shared_ptr<const T3DSFileData>> robotAhead
        = std::async(std::launch::async, [folder = m_folders.ExeFolder]() { return ReadRobotModel(folder); });

    m_boxes = std::make_unique<TMessageBoxQuestions>(this, m_folders);
    m_boxes->exitPrompts().PlayProgramSound = [this](const QString &file) { PlayProgramSound(file); };
    m_questions = m_boxes.get();
    m_relay = std::make_unique<TQuestionRelay>(*this);
    m_editor = std::make_unique<TCommandListEditor>(m_runner, *m_relay);

    loadStartupMats();
    // The first mat's picture is decoded on the second core while the
    // widgets are made.
    if (const TKVMat *first = FindMatByID(m_mats, StartMatID)) {
        const QString path = first->PicturePath(m_folders);
        if (!path.isEmpty()) {
            m_pictureAhead.Path = path;
            m_pictureAhead.Picture = std::async(std::launch::async, [path]() { return readMatPicture(path); });
        }
    }

    // The scene: board and robot (put in once its file is read, before the
    // first mat is shown); the object library follows after the first frame.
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
        const TKVMat *mat = currentMat();
        if (!mat)
            return std::nullopt;
        const TVector4f cam = mat->FitTopCamera(viewerRect());
        return TCameraPlacement{QVector3D(cam.X, cam.Y, cam.Z),
                                QVector3D(mat->TopBase.X, mat->TopBase.Y, mat->TopBase.Z)};
    });
    m_camera.setClearSelection([this]() { m_scene->placer().ClearSelection(); });
    m_camera.setProjectorButtons(m_ini.ProjectorButtonsOn());
    m_scene->placer().SetOnModified([this]() { modified(); });
    m_scene->placer().SetOnSelectionChanged([this](bool on) { selectionChanged(on); });
    m_runner.setCollisionTest([this](const TRobotPose &pose) {
        m_scene->PutRobot(pose.Position, 0);
        m_scene->kivoDC()->setTurnAngle(pose.Angle);
        // An object the user is dragging is not in the robot's way yet.
        if (m_scene->placer().dragging())
            return false;
        return m_scene->collision().CheckRobotCollisions(*m_scene->extraDC());
    });

    createActions();
    createCentre();
    createDocks();
    createToolBars();
    createMenus();

    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &TKivoFrm::timerFired);

    m_sound = new TKVSoundPlayer(this);
    connect(m_sound, &TKVSoundPlayer::finished, this, [this]() {
        if (m_soundState != 0) {
            m_soundState = 0;
            refreshActivityToolbar();
        }
    });

    applyStoredSettings();
    refreshCaption();
    loadIndexPage();

    // The extra mats: the shipped ones (listed afresh) and the shared ones.
    m_userMats.clear();
    loadExtraMats(m_folders.ShippedExtraMatsFile(), true);
    loadExtraMats(m_folders.SharedExtraMatsFile(), false);
    refreshUserMatList();

    qApp->installEventFilter(this);

    // Older single shell files become the user's gallery, once per user.
    if (std::unique_ptr<QSettings> common = OpenCommonSettings())
        ImportLegacyShells(*common, m_folders.LegacyUserFolder, m_folders.UserFolder);

    m_scene->LoadContent(m_folders.ExeFolder, robotAhead.get());
    ShowMat(StartMatID);
    refreshExtraMatsTab();
    m_runner.setReturnToStartEnabled(false);
    applyControls();

    if (!m_options.CommandLineFile.isEmpty() && QFileInfo(m_options.CommandLineFile).isFile())
        OpenProgramFile(m_options.CommandLineFile);
}

TKivoFrm::~TKivoFrm()
{
    qApp->removeEventFilter(this);
    m_runner.showMat(nullptr);
    // The view goes before the scene it draws.
    delete m_view;
    m_view = nullptr;
}

void TKivoFrm::setQuestions(TKivoQuestions *questions)
{
    m_questions = questions ? questions : m_boxes.get();
}

TKVMat *TKivoFrm::currentMat() const
{
    return FindMatByID(m_mats, m_currentID);
}

int TKivoFrm::framesDrawn() const
{
    return m_view ? m_view->framesDrawn() : 0;
}

QAction *TKivoFrm::action(const QString &name) const
{
    return findChild<QAction *>(name);
}

QString TKivoFrm::helpFolder() const
{
    return TKVHelpWindow::HelpFolder(m_folders.ExeFolder, QStringLiteral("Kivo2"));
}

TKVHelpWindow *TKivoFrm::helpWindow()
{
    // Made when first asked for: reading the contents and the index costs
    // start-up time, and most sessions never open the help.
    if (!m_help)
        m_help = new TKVHelpWindow(helpFolder(), this);
    return m_help;
}

// ---------------------------------------------------------------- start-up

void TKivoFrm::loadStartupMats()
{
    const QString path = m_folders.DefaultMatSetFile();
    if (!QFileInfo::exists(path))
        return;
    try {
        TMatSetFile file = ReadMatSet(path, NotValidFileMessage());
        for (auto &mat : file.Mats)
            m_mats.push_back(std::move(mat));
    } catch (const std::exception &e) {
        m_questions->error(QString::fromUtf8(e.what()));
    }
}

void TKivoFrm::loadExtraMats(const QString &path, bool clearList)
{
    if (clearList)
        m_userMats.clear();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    try {
        TMatSetFile file = ReadMatSet(path, NotValidFileMessage());
        for (auto &mat : file.Mats) {
            TKVMat *m = mat.get();
            m_mats.push_back(std::move(mat));
            // The thumbnail is made when the list is first seen, not before the first frame.
            m_userMats.push_back(m);
        }
    } catch (const std::exception &e) {
        m_questions->error(QString::fromUtf8(e.what()));
    }
}

void TKivoFrm::applyStoredSettings()
{
    std::unique_ptr<QSettings> store = m_options.OpenSettings ? m_options.OpenSettings()
                                                              : OpenSimulatorSettings();
    m_settings.Load(*store);
    m_recent.Load(*store);
    rebuildRecentMenu();

    m_runner.setMoveRate(qMax(m_settings.Speed, MinimumMoveRate));
    m_runner.setPauseTime(m_settings.Pause);
    m_editor->setNoLimitWarning(m_settings.CmdNoWarning);
    m_camera.setOtherBackground(fromWindowsColour(m_settings.GLColor));
    m_skin = TKVSkins::IndexOfSkin(m_settings.Skin);
    TKVSkins::Apply(qApp, m_skin);
    action(QStringLiteral("actIndexImages"))->setChecked(m_settings.IndexImages);
    action(QStringLiteral("actWellDone"))->setChecked(m_settings.WellDone);
    if (!m_settings.TBTop)
        SetToolbarsAtTop(false);
    applyWindowPlacement();
}

void TKivoFrm::applyWindowPlacement()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (m_settings.Position) {
        const TKVRect r = *m_settings.Position;
        setGeometry(r.Left, r.Top, r.Width(), r.Height());
        if (m_settings.Maximised)
            setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    if (!screen)
        return;
    const QRect work = screen->availableGeometry();
    const TKVScreenSize size{screen->geometry().width(), screen->geometry().height()};
    const std::optional<TKVRect> rect = DefaultWindowPlacement(
        size, TKVRect{work.left(), work.top(), work.right() + 1, work.bottom() + 1});
    if (!rect)
        setWindowState(windowState() | Qt::WindowMaximized);
    else
        setGeometry(rect->Left, rect->Top, rect->Width(), rect->Height());
}

void TKivoFrm::loadIndexPage()
{
    const QString name = m_settings.IndexImages ? QStringLiteral("index.html")
                                                : QStringLiteral("index_np.html");
    const QString path = FindFileNoCase(m_folders.HtmlFolder, name);
    if (path.isEmpty())
        return;
    m_indexBrowser->setSource(QUrl::fromLocalFile(path));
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

// ---------------------------------------------------------------- actions

void TKivoFrm::createActions()
{
    auto make = [this](const char *name, const QString &text, const QString &hint,
                       const QString &icon, auto slot) {
        auto *a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setToolTip(hint.isEmpty() ? text : hint);
        a->setStatusTip(hint.isEmpty() ? text : hint);
        if (!icon.isEmpty())
            a->setIcon(TKivoIcons(m_folders.HtmlImagesFolder).Icon(icon));
        connect(a, &QAction::triggered, this, [this, slot](bool checked) {
            runGuarded([&]() { slot(checked); });
        });
        return a;
    };

    make("actNew", tr("New"), QString(), QString(), [this](bool) { NewClick(); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    make("actOpen", tr("Open"), tr("Open a file"), QStringLiteral("open"), [this](bool) { OpenClick(); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    make("actSaveAs", tr("Save as"), QString(), QString(), [this](bool) { SaveAsClick(); });
    make("actSave", tr("Save"), tr("Save the current file"), QStringLiteral("save"), [this](bool) { SaveClick(); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    make("actExit", tr("Exit"), QString(), QString(), [this](bool) { close(); });
    // Printing comes with its own windows; the commands are there already.
    for (auto [name, text] : {std::pair{"actPrintMat", tr("Mat")},
                              std::pair{"actPrintListActivity", tr("Command list + activity")},
                              std::pair{"actPrintListMat", tr("Command list + mat")},
                              std::pair{"actPrintKivo", tr("Kivo")},
                              std::pair{"actPrinterSetup", tr("Printer setup")}})
        make(name, text, QString(), QString(), [](bool) {})->setEnabled(false);
    make("actPrintList", tr("Print command list and activity"), tr("Print command list and activity"),
         QStringLiteral("print"), [](bool) {})
        ->setEnabled(false);

    make("actCopy3D", tr("Copy 3D display"), QString(), QString(), [this](bool) {
        QGuiApplication::clipboard()->setImage(m_view->renderToImage());
    })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));

    // Options.
    auto *steps = make("actShowSteps", tr("Show steps"), tr("Show steps"), QStringLiteral("steps"),
                       [this](bool on) { m_editor->setShowSteps(on); });
    steps->setCheckable(true);
    steps->setVisible(m_ini.ShowStepsVisible());
    make("actSetHome", tr("Set home square"), QString(), QString(), [this](bool) { SetHomeSquareClick(); });
    make("actSetSpeed", tr("Set speed"), QString(), QString(), [this](bool) {
        TSpeedFrm dialog(this);
        dialog.SetUpSpeed(m_runner.moveRate());
        if (dialog.exec() == mrOk)
            m_runner.setSpeedByMoveRate(dialog.MoveRate());
    });
    make("actSetPause", tr("Set pause time"), QString(), QString(), [this](bool) {
        TSpeedFrm dialog(this);
        dialog.SetUpPauseTime(m_runner.pauseTime());
        if (dialog.exec() == mrOk)
            m_runner.setPauseTime(dialog.Value());
    });
    make("actBackBlack", tr("Black"), QString(), QString(), [this](bool) {
        m_camera.setBackground(TCameraController::BlackBackground);
        applyView();
    })->setCheckable(true);
    make("actBackBlue", tr("Blue"), QString(), QString(), [this](bool) {
        m_camera.setBackground(TCameraController::BlueBackground);
        applyView();
    })->setCheckable(true);
    make("actBackOther", tr("Other.."), QString(), QString(), [this](bool) {
        const QColor c = QColorDialog::getColor(m_camera.background(), this);
        if (c.isValid()) {
            m_camera.setOtherBackground(c);
            applyView();
        }
    })->setCheckable(true);
    make("actShowGrid", tr("Show grid"), QString(), QString(), [this](bool on) {
        if (TKVMat *mat = currentMat()) {
            mat->ShowGrid = on;
            m_scene->board().SetGridVisible(on);
            modified();
        }
    })->setCheckable(true);
    make("actGridColour", tr("Colour"), QString(), QString(), [this](bool) {
        TKVMat *mat = currentMat();
        if (!mat)
            return;
        const QColor old = QColor::fromRgbF(mat->GridColor.X, mat->GridColor.Y, mat->GridColor.Z);
        const QColor c = QColorDialog::getColor(old, this);
        if (!c.isValid())
            return;
        mat->GridColor = TVector4f{float(c.redF()), float(c.greenF()), float(c.blueF()), 1.0f};
        m_scene->board().SetGridColor(QVector4D(c.redF(), c.greenF(), c.blueF(), 1.0f));
        modified();
    });
    make("actShowAxes", tr("Show axes"), QString(), QString(), [this](bool on) {
        if (TKVMat *mat = currentMat()) {
            mat->ShowAxes = on;
            m_scene->board().SetAxesVisible(on);
            modified();
        }
    })->setCheckable(true);
    make("actIndexImages", tr("Show index pictures"), QString(), QString(), [this](bool on) {
        m_settings.IndexImages = on;
        loadIndexPage();
        refreshUserMatList();
    })->setCheckable(true);
    make("actWellDone", tr("Play \"Well Done\" sound"), QString(), QString(),
         [this](bool on) { m_settings.WellDone = on; })
        ->setCheckable(true);

    // Toolbars at top or bottom.
    auto *top = make("actToolbarsTop", tr("Toolbars at top"), QString(), QString(),
                     [this](bool) { SetToolbarsAtTop(true); });
    auto *bottom = make("actToolbarsBottom", tr("Toolbars at bottom"), QString(), QString(),
                        [this](bool) { SetToolbarsAtTop(false); });
    top->setCheckable(true);
    bottom->setCheckable(true);
    top->setChecked(true);
    auto *tbGroup = new QActionGroup(this);
    tbGroup->addAction(top);
    tbGroup->addAction(bottom);

    make("actAddMat", tr("Add a new mat"), tr("Add a new mat"), QStringLiteral("new-mat"),
         [this](bool) { AddMatBtnClick(); });

    // Help.
    const bool help = TKVHelpWindow::HasContents(helpFolder());
    make("actHelpContents", tr("Help contents"), QString(), QString(), [this](bool) { helpWindow()->ShowContents(); })
        ->setEnabled(help);
    make("actHelpIndex", tr("Help index"), QString(), QString(), [this](bool) { helpWindow()->ShowIndex(); })
        ->setEnabled(help);
    make("actHelpShell", tr("Kivo Shell Designer"), QString(), QString(), [this](bool) {
        helpWindow()->ShowContents();
        helpWindow()->ShowTopic(QStringLiteral("Shell_designer"));
    })->setEnabled(help);
    make("actTutorials", tr("On-line video tutorials"), QString(), QString(), [](bool) {
        QDesktopServices::openUrl(QUrl(TAboutFrm::MakerSite()));
    });
    make("actAbout", tr("About"), QString(), QString(), [this](bool) {
        TAboutFrm about(this, m_folders.ExeFolder);
        about.exec();
    });
    make("actGLInfo", tr("OpenGL info"), QString(), QString(), [this](bool) {
        TGLInfoFrm info(this);
        info.FillGLInfo(m_view);
        info.exec();
    });
    make("actShellDesigner", tr("Shell designer"), tr("Change Kivo's colours"), QStringLiteral("shell"), [](bool) {})
        ->setEnabled(false);
    make("actShellGallery", tr("Shell gallery"), tr("Choose a shell for Kivo"), QStringLiteral("gallery"), [](bool) {})
        ->setEnabled(false);

    // Main toolbar.
    make("actReturnToStart", tr("Return to start"), tr("Return to start"), QStringLiteral("home"),
         [this](bool) { ReturnToStart(); });
    make("actRun", tr("Do all the commands in the list"), tr("Do all the commands in the list"),
         QStringLiteral("go"), [this](bool) { RunProgram(); });
    make("actStop", tr("Stop"), tr("Stop"), QStringLiteral("stop"), [this](bool) { StopProgram(); });
    make("actResetColours", tr("Reset Kivo's colours to default"), tr("Reset Kivo's colours to default"),
         QStringLiteral("colours"), [this](bool) {
             ResetRobotColors(*m_scene->kivoFF(), m_scene->kivoLib());
             m_defaultColours = true;
             modified();
             action(QStringLiteral("actResetColours"))->setEnabled(false);
         })
        ->setEnabled(false);
    auto *v3d = make("actView3D", tr("Show a 3D view"), tr("Show a 3D view"), QStringLiteral("view3d"),
                     [this](bool) { ChooseView(TViewKind::Perspective); });
    auto *vtop = make("actViewTop", tr("Show a top view"), tr("Show a top view"), QStringLiteral("viewtop"),
                      [this](bool) { ChooseView(TViewKind::Top); });
    auto *veye = make("actViewEye", tr("Show Kivo's eye view"), tr("Show Kivo's eye view"),
                      QStringLiteral("vieweye"), [this](bool) { ChooseView(TViewKind::RobotEye); });
    auto *viewGroup = new QActionGroup(this);
    for (QAction *a : {v3d, vtop, veye}) {
        a->setCheckable(true);
        viewGroup->addAction(a);
    }
    v3d->setChecked(true);
    make("actZoomOut", tr("Zoom out"), tr("Zoom out"), QStringLiteral("zoom-out"), [this](bool) {
        m_camera.zoomOut();
    });
    make("actZoomIn", tr("Zoom in"), tr("Zoom in"), QStringLiteral("zoom-in"), [this](bool) {
        m_camera.zoomIn();
    });
    make("actDeleteObject", tr("Delete selected object"), tr("Delete selected object"),
         QStringLiteral("delete"), [this](bool) { DeleteSelectedObject(); })
        ->setEnabled(false);
    make("actRotateObject", tr("Rotate selected object by 45 degrees"),
         tr("Rotate selected object by 45 degrees"), QStringLiteral("rotate"),
         [this](bool) { m_scene->placer().RotateSelected(!(QGuiApplication::mouseButtons() & Qt::RightButton)); })
        ->setEnabled(false);
    make("actFlipObject", tr("Flip vertical"), tr("Flip vertical"), QStringLiteral("flip"),
         [this](bool) { m_scene->placer().FlipSelected(!(QGuiApplication::mouseButtons() & Qt::RightButton)); })
        ->setEnabled(false);
    auto *snap = make("actSnap", tr("Snap objects to the grid"), tr("Snap objects to the grid"),
                      QStringLiteral("snap"), [this](bool on) { m_scene->placer().SetSnap(on); });
    snap->setCheckable(true);
    snap->setChecked(true);
    make("actShowInstructions", tr("Show  intructions for the activity"),
         tr("Show  intructions for the activity"), QStringLiteral("instructions"), [this](bool) {
             m_activityPanelClosedByUser = false;
             m_activityDock->show();
             action(QStringLiteral("actShowInstructions"))->setVisible(false);
         })
        ->setVisible(false);
    make("actShowIndex", tr("Show the index"), tr("Show the index"), QStringLiteral("index"), [this](bool) {
        m_indexDock->show();
        m_indexToolBar->hide();
    });

    // Robot buttons and the list.
    const std::pair<const char *, quint8> commands[] = {
        {"actForward", CmdForward}, {"actBack", CmdBack}, {"actRight", CmdRight},
        {"actLeft", CmdLeft}, {"actPause", CmdPause}};
    for (auto [name, code] : commands) {
        const QString text = TKVCommand::TextOf(code);
        static const char *icons[] = {"forward", "back", "right", "left", "pause"};
        make(name, text, text, QString::fromLatin1(icons[code]), [this, code = code](bool) { AppendCommand(code); });
    }
    make("actDeleteAll", tr("Delete all the commands in the list"), tr("Delete all the commands in the list"),
         QStringLiteral("delete-all"), [this](bool) {
             const bool changed = m_editor->clearCommandList();
             afterCommandEdit(changed);
         });
    make("actDeleteCommand", tr("Delete"), tr("Delete the selected command"), QString(), [this](bool) {
        afterCommandEdit(m_editor->deleteSelectedCommand());
    });
    make("actInsertCommand", tr("Insert"), tr("Insert a command before the selected command"), QString(),
         [this](bool) { afterCommandEdit(m_editor->insertCommandAfterSelected()); });
    make("actEditCommand", tr("Edit"), tr("Edit the selected command"), QString(), [this](bool) {
        afterCommandEdit(m_editor->changeSelectedCommand());
    });

    // Activity toolbar.
    make("actNextActivity", tr("Next activity"), tr("Next activity"), QStringLiteral("next"),
         [this](bool) { ChooseActivity(TActivityStep::Next); });
    make("actPreviousActivity", tr("Previous activity"), tr("Previous activity"), QStringLiteral("previous"),
         [this](bool) { ChooseActivity(TActivityStep::Previous); });
    make("actResetActivity", tr("Reset to start"), tr("Reset to start"), QStringLiteral("reset"),
         [this](bool) { ChooseActivity(TActivityStep::Reset); });
    make("actPlaySound", tr("Play audio instructions"), tr("Play audio instructions"), QStringLiteral("play"),
         [this](bool) { PlaySound(); });
    make("actPauseSound", tr("Pause"), tr("Pause"), QStringLiteral("pause"), [this](bool) { PauseSound(); });
    make("actStopSound", tr("Stop"), tr("Stop"), QStringLiteral("stop"), [this](bool) { StopSound(); });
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
    file->addAction(action(QStringLiteral("actNew")));
    m_reopenMenu = file->addMenu(tr("Re-open"));
    file->addAction(action(QStringLiteral("actOpen")));
    file->addAction(action(QStringLiteral("actSaveAs")));
    file->addAction(action(QStringLiteral("actSave")));
    QMenu *print = file->addMenu(tr("Print.."));
    print->addAction(action(QStringLiteral("actPrintMat")));
    print->addAction(action(QStringLiteral("actPrintListActivity")));
    print->addAction(action(QStringLiteral("actPrintListMat")));
    print->addAction(action(QStringLiteral("actPrintKivo")));
    file->addAction(action(QStringLiteral("actPrinterSetup")));
    file->addSeparator();
    file->addAction(action(QStringLiteral("actExit")));
    connect(file, &QMenu::aboutToShow, this, &TKivoFrm::refreshSaveButtons);

    QMenu *edit = bar->addMenu(tr("&Edit"));
    edit->addAction(action(QStringLiteral("actCopy3D")));

    m_optionsMenu = bar->addMenu(tr("&Options"));
    m_appearanceMenu = m_optionsMenu->addMenu(tr("Appearance"));
    auto *skinGroup = new QActionGroup(this);
    const QStringList captions = TKVSkins::MenuCaptions();
    for (int i = 0; i < captions.size(); ++i) {
        QAction *a = m_appearanceMenu->addAction(captions[i]);
        a->setObjectName(QStringLiteral("actSkin%1").arg(i));
        a->setCheckable(true);
        skinGroup->addAction(a);
        connect(a, &QAction::triggered, this, [this, i]() { ApplySkin(i); });
    }
    connect(m_appearanceMenu, &QMenu::aboutToShow, this, [this]() {
        if (QAction *a = action(QStringLiteral("actSkin%1").arg(m_skin)))
            a->setChecked(true);
    });
    m_optionsMenu->addAction(action(QStringLiteral("actShowSteps")));
    m_optionsMenu->addAction(action(QStringLiteral("actSetHome")));
    m_optionsMenu->addAction(action(QStringLiteral("actSetSpeed")));
    m_optionsMenu->addAction(action(QStringLiteral("actSetPause")));
    m_backgroundMenu = m_optionsMenu->addMenu(tr("Background colour"));
    m_backgroundMenu->addAction(action(QStringLiteral("actBackBlack")));
    m_backgroundMenu->addAction(action(QStringLiteral("actBackBlue")));
    m_backgroundMenu->addAction(action(QStringLiteral("actBackOther")));
    connect(m_backgroundMenu, &QMenu::aboutToShow, this, &TKivoFrm::refreshBackgroundMenu);
    QMenu *grid = m_optionsMenu->addMenu(tr("Grid"));
    grid->addAction(action(QStringLiteral("actShowGrid")));
    grid->addAction(action(QStringLiteral("actGridColour")));
    m_optionsMenu->addAction(action(QStringLiteral("actShowAxes")));
    m_optionsMenu->addAction(action(QStringLiteral("actIndexImages")));
    m_optionsMenu->addAction(action(QStringLiteral("actWellDone")));
    connect(m_optionsMenu, &QMenu::aboutToShow, this, &TKivoFrm::refreshOptionsMenu);

    QMenu *toolbars = bar->addMenu(tr("&Toolbars"));
    toolbars->addAction(action(QStringLiteral("actToolbarsTop")));
    toolbars->addAction(action(QStringLiteral("actToolbarsBottom")));

    QMenu *mat = bar->addMenu(tr("&Mat"));
    mat->addAction(action(QStringLiteral("actAddMat")));

    QMenu *help = bar->addMenu(tr("&Help"));
    help->addAction(action(QStringLiteral("actHelpContents")));
    help->addAction(action(QStringLiteral("actHelpIndex")));
    help->addAction(action(QStringLiteral("actHelpShell")));
    help->addAction(action(QStringLiteral("actTutorials")));
    help->addSeparator();
    help->addAction(action(QStringLiteral("actAbout")));
    help->addAction(action(QStringLiteral("actGLInfo")));

    for (const char *name : {"actShellDesigner", "actShellGallery"}) {
        auto *button = new QToolButton(strip);
        button->setObjectName(QString::fromLatin1(name).mid(3) + QStringLiteral("Button"));
        button->setDefaultAction(action(QString::fromLatin1(name)));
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
    auto add = [this](const char *name) { m_mainToolBar->addAction(action(QString::fromLatin1(name))); };
    for (const char *name : {"actAddMat", "actOpen", "actSave", "actPrintList"})
        add(name);
    m_mainToolBar->addSeparator();
    for (const char *name : {"actReturnToStart", "actRun", "actStop", "actResetColours"})
        add(name);
    m_mainToolBar->addSeparator();
    for (const char *name : {"actView3D", "actViewTop", "actViewEye", "actZoomOut", "actZoomIn"})
        add(name);
    m_mainToolBar->addSeparator();
    for (const char *name : {"actShowSteps", "actDeleteObject", "actRotateObject", "actFlipObject", "actSnap"})
        add(name);
    m_mainToolBar->addSeparator();
    add("actShowInstructions");
    addToolBar(Qt::TopToolBarArea, m_mainToolBar);

    m_indexToolBar = new QToolBar(tr("Index"), this);
    m_indexToolBar->setObjectName(QStringLiteral("IndexToolBar"));
    m_indexToolBar->setIconSize(QSize(48, 48));
    m_indexToolBar->setMovable(false);
    m_indexToolBar->addAction(action(QStringLiteral("actShowIndex")));
    addToolBar(Qt::TopToolBarArea, m_indexToolBar);
    m_indexToolBar->hide();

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

void TKivoFrm::createCentre()
{
    m_centre = new QWidget(this);
    auto *layout = new QVBoxLayout(m_centre);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new TGLView(m_centre, 4);
    m_view->setObjectName(QStringLiteral("GLViewer"));
    m_view->setScene(&m_scene->root());
    m_view->setCamera(m_scene->glCamera());
    m_view->setFocusPolicy(Qt::ClickFocus);
    m_view->setAcceptDrops(true);
    m_view->setMouseTracking(true);
    m_view->installEventFilter(this);
    layout->addWidget(m_view);
    setCentralWidget(m_centre);

    connect(m_view, &TGLView::progress, this, [this](double dt) { RunnerFrame(dt); });
    connect(m_view, &TGLView::afterRender, this, [this]() {
        m_camera.afterDraw();
        if (!m_firstFrameSeen) {
            m_firstFrameSeen = true;
            emit firstFrameDrawn();
            // The object library was left out of the first frame (unless the
            // mat placed objects); it is built now, before anyone can reach for it.
            QTimer::singleShot(0, this, [this]() { runGuarded([this]() { fillLibraryListOnce(); }); });
        }
    });
    connect(m_view, &TGLView::glMousePress, this, &TKivoFrm::viewMousePress);
    connect(m_view, &TGLView::glMouseMove, this, &TKivoFrm::viewMouseMove);
    connect(m_view, &TGLView::glMouseRelease, this, &TKivoFrm::viewMouseRelease);
    connect(m_view, &TGLView::glWheel, this, &TKivoFrm::viewWheel);

    // The reward picture floats over the view.
    m_rewardLabel = new QLabel(m_centre);
    m_rewardLabel->setObjectName(QStringLiteral("RewardLabel"));
    m_rewardLabel->setPixmap(QPixmap::fromImage(TKivoIcons(m_folders.HtmlImagesFolder).RewardPicture()));
    m_rewardLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_rewardLabel->adjustSize();
    m_rewardLabel->hide();
    m_rewardLabel->installEventFilter(this);
}

void TKivoFrm::createDocks()
{
    setDockNestingEnabled(true);
    setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);

    // Navigation: the robot's buttons around the large run button.
    m_navigationDock = new QDockWidget(tr("Navigation"), this);
    m_navigationDock->setObjectName(QStringLiteral("NavigationDock"));
    m_navigationDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    m_navigationPanel = new QWidget(m_navigationDock);
    m_navigationPanel->setObjectName(QStringLiteral("NavigationPanel"));
    auto *grid = new QGridLayout(m_navigationPanel);
    auto button = [this](const char *name, int size) {
        auto *b = new QToolButton(m_navigationPanel);
        b->setDefaultAction(action(QString::fromLatin1(name)));
        b->setObjectName(QStringLiteral("btn") + QString::fromLatin1(name).mid(3));
        b->setIconSize(QSize(size, size));
        b->setAutoRaise(true);
        return b;
    };
    grid->addWidget(button("actForward", 48), 0, 1, Qt::AlignCenter);
    grid->addWidget(button("actLeft", 48), 1, 0, Qt::AlignCenter);
    grid->addWidget(button("actRun", 64), 1, 1, Qt::AlignCenter);
    grid->addWidget(button("actRight", 48), 1, 2, Qt::AlignCenter);
    grid->addWidget(button("actDeleteAll", 40), 2, 0, Qt::AlignCenter);
    grid->addWidget(button("actBack", 48), 2, 1, Qt::AlignCenter);
    grid->addWidget(button("actPause", 48), 2, 2, Qt::AlignCenter);
    m_navigationDock->setWidget(m_navigationPanel);
    addDockWidget(Qt::LeftDockWidgetArea, m_navigationDock);

    // Commands: the list with its toolbar.
    m_commandsDock = new QDockWidget(tr("Commands"), this);
    m_commandsDock->setObjectName(QStringLiteral("CommandsDock"));
    m_commandsDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    auto *commands = new QWidget(m_commandsDock);
    m_commandsLayout = new QVBoxLayout(commands);
    m_commandsLayout->setContentsMargins(2, 2, 2, 2);
    m_listToolBar = new QToolBar(commands);
    m_listToolBar->setObjectName(QStringLiteral("ListToolBar"));
    m_listToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const char *name : {"actDeleteCommand", "actInsertCommand", "actEditCommand"}) {
        m_listToolBar->addAction(action(QString::fromLatin1(name)));
        if (QWidget *w = m_listToolBar->widgetForAction(action(QString::fromLatin1(name))))
            w->setMinimumWidth(60);
    }
    m_commandList = new QListWidget(commands);
    m_commandList->setObjectName(QStringLiteral("CommandList"));
    m_commandList->setIconSize(QSize(20, 20));
    QFont lf(QStringLiteral("Arial"));
    lf.setPixelSize(16);
    m_commandList->setFont(lf);
    m_commandList->setSpacing(0);
    connect(m_commandList, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        runGuarded([&]() {
            m_editor->selectCommand(m_commandList->row(item));
            applyRunner();
        });
    });
    m_commandsLayout->addWidget(m_listToolBar);
    m_commandsLayout->addWidget(m_commandList);
    m_commandsDock->setWidget(commands);
    addDockWidget(Qt::LeftDockWidgetArea, m_commandsDock);
    splitDockWidget(m_navigationDock, m_commandsDock, Qt::Vertical);

    // Activity panel: toolbar and page.
    m_activityDock = new QDockWidget(tr("Activity"), this);
    m_activityDock->setObjectName(QStringLiteral("ActivityDock"));
    auto *activity = new QWidget(m_activityDock);
    auto *al = new QVBoxLayout(activity);
    al->setContentsMargins(0, 0, 0, 0);
    m_activityToolBar = new QToolBar(activity);
    m_activityToolBar->setObjectName(QStringLiteral("ActivityToolBar"));
    m_activityToolBar->setIconSize(QSize(24, 24));
    for (const char *name : {"actNextActivity", "actPreviousActivity", "actResetActivity", "actPlaySound",
                             "actPauseSound", "actStopSound"})
        m_activityToolBar->addAction(action(QString::fromLatin1(name)));
    m_activityBrowser = new QTextBrowser(activity);
    m_activityBrowser->setObjectName(QStringLiteral("ActivityBrowser"));
    m_activityBrowser->setOpenLinks(false);
    m_activityBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_activityBrowser->setSearchPaths({m_folders.HtmlFolder});
    connect(m_activityBrowser, &QTextBrowser::anchorClicked, this,
            [this](const QUrl &url) { runGuarded([&]() { ActivityLinkClicked(url); }); });
    al->addWidget(m_activityToolBar);
    al->addWidget(m_activityBrowser);
    m_activityDock->setWidget(activity);
    addDockWidget(Qt::RightDockWidgetArea, m_activityDock);
    // Closing a panel by its close box leaves a button to bring it back.
    m_activityDock->installEventFilter(this);

    // Index panel: index page, library, user mats.
    m_indexDock = new QDockWidget(tr("Index"), this);
    m_indexDock->setObjectName(QStringLiteral("IndexDock"));
    m_indexTabs = new QTabWidget(m_indexDock);
    m_indexTabs->setObjectName(QStringLiteral("IndexTabs"));
    m_indexBrowser = new QTextBrowser(m_indexTabs);
    m_indexBrowser->setObjectName(QStringLiteral("IndexBrowser"));
    m_indexBrowser->setOpenLinks(false);
    m_indexBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_indexBrowser->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(m_indexBrowser, &QTextBrowser::anchorClicked, this,
            [this](const QUrl &url) { runGuarded([&]() { IndexLinkClicked(url); }); });
    m_indexTabs->addTab(m_indexBrowser, tr("Index"));

    m_libraryPage = new QWidget(m_indexTabs);
    auto *ll = new QVBoxLayout(m_libraryPage);
    ll->setContentsMargins(2, 2, 2, 2);
    m_libraryCombo = new QComboBox(m_libraryPage);
    for (const TLibCategoryInfo &c : LibraryCategories())
        m_libraryCombo->addItem(CategoryCaption(c.Category), c.Category);
    m_libraryList = new QListWidget(m_libraryPage);
    m_libraryList->setObjectName(QStringLiteral("LibraryList"));
    m_libraryList->setIconSize(QSize(64, 64));
    m_libraryList->setWordWrap(true);
    m_libraryList->viewport()->installEventFilter(this);
    m_libraryList->viewport()->setCursor(Qt::OpenHandCursor);
    connect(m_libraryCombo, &QComboBox::currentIndexChanged, this, [this](int i) {
        fillLibraryList(i);
        m_libraryList->setFocus();
    });
    ll->addWidget(m_libraryCombo);
    ll->addWidget(m_libraryList);
    m_indexTabs->addTab(m_libraryPage, tr("3D Objects"));
    // The list is filled once the library is built, after the first frame
    // (see fillLibraryListOnce), or at once if its tab is opened before that.

    m_userMatList = new QListWidget(m_indexTabs);
    m_userMatList->setObjectName(QStringLiteral("UserMatList"));
    m_userMatList->setItemDelegate(new TUserMatDelegate(m_userMatList));
    m_userMatList->setUniformItemSizes(false);
    m_userMatList->viewport()->setCursor(Qt::PointingHandCursor);
    m_userMatList->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *deleteMat = new QAction(tr("Delete selected mat"), m_userMatList);
    deleteMat->setObjectName(QStringLiteral("actDeleteUserMat"));
    connect(deleteMat, &QAction::triggered, this, [this]() { runGuarded([this]() { DeleteUserMat(); }); });
    m_userMatList->addAction(deleteMat);
    m_userMatList->installEventFilter(this);
    connect(m_userMatList, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        runGuarded([&]() {
            const qint32 id = item->data(Qt::UserRole).toInt();
            if (id != m_currentID)
                ShowMat(id);
        });
    });
    m_userMatPage = m_userMatList;
    connect(m_indexTabs, &QTabWidget::currentChanged, this, [this]() {
        if (m_indexTabs->currentWidget() == m_userMatPage)
            refreshUserMatList();
        else if (m_indexTabs->currentWidget() == m_libraryPage)
            fillLibraryListOnce();
    });
    m_indexDock->setWidget(m_indexTabs);
    addDockWidget(Qt::RightDockWidgetArea, m_indexDock);
    splitDockWidget(m_activityDock, m_indexDock, Qt::Vertical);
    m_indexDock->installEventFilter(this);

    resizeDocks({m_navigationDock, m_activityDock}, {210, m_ini.DockWidth}, Qt::Horizontal);
    resizeDocks({m_activityDock}, {m_ini.DockHeight}, Qt::Vertical);
}

void TKivoFrm::fillLibraryListOnce()
{
    if (m_libraryListFilled)
        return;
    fillLibraryList(m_libraryCombo->currentIndex());
}

void TKivoFrm::fillLibraryList(int categoryIndex)
{
    m_libraryListFilled = true;
    m_libraryList->clear();
    const qint32 category = m_libraryCombo->itemData(categoryIndex).toInt();
    const int height = LibraryItemHeight(category);
    for (TKVLibObject *entry : LibraryEntries(m_scene->library(), category)) {
        auto *item = new QListWidgetItem(entry->Caption, m_libraryList);
        if (!entry->Icon.isNull())
            item->setIcon(QIcon(QPixmap::fromImage(entry->Icon)));
        item->setData(Qt::UserRole, entry->LibID);
        item->setSizeHint(QSize(0, height));
    }
}

// ---------------------------------------------------------------- mats

QImage TKivoFrm::matPicture(const TKVMat &mat)
{
    const QString path = mat.PicturePath(m_folders);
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

void TKivoFrm::ShowMat(qint32 id)
{
    if (m_mats.empty())
        return;
    markNotReady();
    m_runner.stopTicker();
    showReward(false);
    TKVMat *mat = FindMatByID(m_mats, id);
    if (!mat)
        return;
    if (mat->ActivityCount() > 0) {
        if (!m_activityPanelClosedByUser)
            m_activityDock->show();
    } else {
        m_activityDock->hide();
    }
    m_currentID = id;
    m_camera.chooseView(TViewKind::Perspective);
    action(QStringLiteral("actView3D"))->setChecked(true);
    // The shuffle comes first so that the board's marks and the page show the same activity.
    ApplyShufflePlan(*mat);
    if (buildBoard(*mat, false)) {
        m_camera.setHeldView({m_scene->glCamera()->position(), m_scene->sceneBase()->position()});
    }
    applyView();
    ShowActivityPage();
    m_runner.showMat(mat);
    refillCommandList();
    applyRunner();
    updateScore();
    refreshActivityToolbar();
}

void TKivoFrm::ShowActivityPage()
{
    TKVMat *mat = currentMat();
    if (!mat)
        return;
    const TActivity *activity = mat->CurrentActivity();
    const QString page = FindFileNoCase(m_folders.HtmlFolder, activity ? QStringLiteral("activity.html")
                                                                       : QStringLiteral("info.html"));
    if (!page.isEmpty()) {
        m_activityBrowser->document()->setBaseUrl(QUrl::fromLocalFile(m_folders.HtmlFolder));
        if (activity)
            FillActivityPage();
        else
            m_activityBrowser->setSource(QUrl::fromLocalFile(page));
    }
    m_scene->PutRobot(mat->CurrentHomePos(), mat->CurrentHomeHeading());
    m_scene->board().SetAxesVisible(activity ? activity->ShowAxes : mat->ShowAxes);
}

void TKivoFrm::FillActivityPage()
{
    TKVMat *mat = currentMat();
    const TActivity *activity = mat ? mat->CurrentActivity() : nullptr;
    if (!activity)
        return;
    const QString page = FindFileNoCase(m_folders.HtmlFolder, QStringLiteral("activity.html"));
    if (page.isEmpty())
        return;
    m_activityBrowser->setSearchPaths({m_folders.HtmlFolder});
    m_activityBrowser->setHtml(SetContentInnerHTML(readText(page), InstructionsHTML(*activity)));
}

void TKivoFrm::ChooseActivity(TActivityStep step)
{
    TKVMat *mat = currentMat();
    if (!mat)
        return;
    const int n = mat->ActivityCount();
    int a = mat->ActivityIndex;
    const int before = a;
    switch (step) {
    case TActivityStep::Next:
        if (a < n - 1)
            ++a;
        break;
    case TActivityStep::Previous:
        if (a >= 0)
            --a;
        break;
    case TActivityStep::Reset:
        a = -1;
        break;
    }
    if (a != before) {
        mat->ActivityIndex = a;
        ShowActivityPage();
        const QImage picture = matPicture(*mat);
        if (!picture.isNull()) {
            m_scene->ShowActivity(*mat, picture);
            refreshObjectButtons();
            markNotReady();
            m_runner.stopTicker();
            showReward(false);
            m_runner.resetProgramDisplay();
            refillCommandList();
            applyRunner();
        }
    }
    StopSound();
    refreshActivityToolbar();
}

void TKivoFrm::IndexLinkClicked(const QUrl &url)
{
    m_userMatList->clearSelection();
    const QString name = lastLinkPart(url);
    if (name.contains(QLatin1Char('!'))) {
        for (const auto &[link, id] : IndexLinks) {
            if (name.compare(QLatin1String(link), Qt::CaseInsensitive) == 0) {
                if (id != m_currentID)
                    ShowMat(id);
                return;
            }
        }
        return;
    }
    m_indexBrowser->setSource(m_indexBrowser->source().resolved(url));
}

void TKivoFrm::ActivityLinkClicked(const QUrl &url)
{
    if (lastLinkPart(url) == QLatin1String("go")) {
        ChooseActivity(TActivityStep::Next);
        return;
    }
    m_activityBrowser->setSource(QUrl::fromLocalFile(m_folders.HtmlFolder).resolved(url));
}

void TKivoFrm::refreshUserMatList()
{
    const qint32 selectedID = m_userMatList->currentItem()
                                  ? m_userMatList->currentItem()->data(Qt::UserRole).toInt()
                                  : -1;
    auto *delegate = static_cast<TUserMatDelegate *>(m_userMatList->itemDelegate());
    delegate->pictures = m_settings.IndexImages;
    // Thumbnails are cut from the mat pictures only once the list is on screen.
    if (m_settings.IndexImages && m_indexTabs->currentWidget() == m_userMatPage)
        for (TKVMat *mat : m_userMats)
            if (mat->Thumbnail.isNull())
                mat->LoadThumbnail(m_folders, 96, LanczosResize);
    m_userMatList->clear();
    for (TKVMat *mat : m_userMats) {
        auto *item = new QListWidgetItem(mat->Name, m_userMatList);
        item->setData(Qt::UserRole, mat->ID);
        item->setData(Qt::UserRole + 1, mat->Thumbnail);
        item->setSizeHint(QSize(0, m_settings.IndexImages ? 130 : 20));
        if (mat->ID == selectedID)
            m_userMatList->setCurrentItem(item);
    }
}

void TKivoFrm::refreshExtraMatsTab()
{
    const int index = m_indexTabs->indexOf(m_userMatPage);
    if (m_userMats.empty()) {
        if (index >= 0)
            m_indexTabs->removeTab(index);
    } else if (index < 0) {
        m_indexTabs->addTab(m_userMatPage, tr("Extra mats"));
    }
}

void TKivoFrm::DeleteUserMat()
{
    const int row = m_userMatList->currentRow();
    if (row < 0 || row >= int(m_userMats.size()))
        return;
    TKVMat *mat = currentMat();
    if (!mat || mat->Location != LocationUser) {
        m_questions->information(tr("You can only delete your own mats"));
        return;
    }
    if (!m_questions->confirm(tr("Delete selected mat [") + mat->Name + QLatin1Char(']')))
        return;
    TKVMat *doomed = m_userMats[size_t(row)];
    m_userMats.erase(m_userMats.begin() + row);
    m_runner.showMat(nullptr);
    m_scene->placer().SetMat(nullptr);
    RebuildPlacedObjects(*m_scene->extraDC(), m_scene->library(), nullptr);
    std::erase_if(m_mats, [doomed](const std::unique_ptr<TKVMat> &m) { return m.get() == doomed; });
    m_currentID = -1;
    refreshUserMatList();
    if (m_userMats.empty()) {
        ShowMat(qint32(m_mats.size()) - 1);
    } else {
        const int next = qMin(row, int(m_userMats.size()) - 1);
        m_userMatList->setCurrentRow(next);
        ShowMat(m_userMats[size_t(next)]->ID);
    }
    modified();
    refreshExtraMatsTab();
}

void TKivoFrm::AddMatBtnClick()
{
    TNewMatOptions options;
    options.PlaySound = [this](const QString &file) { PlayProgramSound(file); };
    TNewMatFrm wizard(this, options);
    wizard.setWindowTitle(tr("Add a new mat"));
    if (wizard.exec() == QDialog::Accepted) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const QImage picture = wizard.MakeMatPicture();
        const int screenHeight = screen() ? screen()->geometry().height() : ScreenHeightRef;
        QString error;
        TKVMat *mat = AddUserMat(m_folders, m_mats, wizard.MatName, wizard.XSquares, wizard.YSquares,
                                 picture, screenHeight, &error);
        QApplication::restoreOverrideCursor();
        if (!mat) {
            m_questions->error(error);
            return;
        }
        m_userMats.push_back(mat);
        refreshUserMatList();
        refreshExtraMatsTab();
        m_userMatList->setCurrentRow(int(m_userMats.size()) - 1);
        m_indexTabs->setCurrentWidget(m_userMatPage);
        ShowMat(mat->ID);
        modified();
    }
    refreshExtraMatsTab();
}

void TKivoFrm::SetHomeSquareClick()
{
    TKVMat *mat = currentMat();
    if (!mat || !QFileInfo::exists(mat->PicturePath(m_folders)))
        return;
    TEditHomeFrm dialog(this, m_folders, mat->ActivityIndex, mat);
    if (dialog.exec() != QDialog::Accepted)
        return;
    ReturnToStart();
    modified();
}

// ---------------------------------------------------------------- runner

void TKivoFrm::refillCommandList()
{
    m_commandList->clear();
    TKVMat *mat = currentMat();
    if (!mat)
        return;
    for (int i = 0; i < mat->CommandCount(); ++i) {
        auto *item = new QListWidgetItem(mat->CommandText(i), m_commandList);
        item->setIcon(TKivoIcons(m_folders.HtmlImagesFolder).CommandIcon(mat->GetCommand(i)->Code, 20));
        item->setSizeHint(QSize(0, 24));
    }
}

void TKivoFrm::applyRunner()
{
    const TRobotPose &pose = m_runner.robotPose();
    m_scene->PutRobot(pose.Position, 0);
    m_scene->kivoDC()->setTurnAngle(pose.Angle);
    const int sel = m_runner.selected();
    if (sel >= 0 && sel < m_commandList->count())
        m_commandList->setCurrentRow(sel);
    else
        m_commandList->setCurrentRow(-1);
    m_commandsDock->setWindowTitle(m_runner.commandCaption());
    m_view->setTicking(m_runner.tickerOn());
    applyControls();
}

void TKivoFrm::applyControls()
{
    const TRunnerControls c = m_runner.controls();
    action(QStringLiteral("actDeleteAll"))->setEnabled(c.DeleteAll);
    action(QStringLiteral("actRun"))->setEnabled(c.Run);
    action(QStringLiteral("actReturnToStart"))->setEnabled(c.ReturnToStart);
    action(QStringLiteral("actStop"))->setEnabled(c.Stop);
    m_commandList->setEnabled(c.CommandsPanel);
    m_listToolBar->setEnabled(c.CommandsPanel);
    m_navigationPanel->setEnabled(c.NavigationPanel);
    for (const char *name : {"actForward", "actBack", "actRight", "actLeft", "actPause"})
        action(QString::fromLatin1(name))->setEnabled(c.NavigationPanel);
    action(QStringLiteral("actDeleteCommand"))->setEnabled(c.DeleteCommand);
    action(QStringLiteral("actEditCommand"))->setEnabled(c.EditCommand);
    action(QStringLiteral("actInsertCommand"))->setEnabled(c.InsertCommand);
    action(QStringLiteral("actSetSpeed"))->setEnabled(c.TickerOff);
    action(QStringLiteral("actSetPause"))->setEnabled(c.TickerOff);
    action(QStringLiteral("actAddMat"))->setEnabled(c.TickerOff);
    action(QStringLiteral("actSetHome"))->setEnabled(c.TickerOff);
    refreshSaveButtons();
    refreshActivityToolbar();
}

void TKivoFrm::refreshActivityToolbar()
{
    TKVMat *mat = currentMat();
    const int n = mat ? mat->ActivityCount() : 0;
    const int a = mat ? mat->ActivityIndex : -1;
    action(QStringLiteral("actNextActivity"))->setEnabled(n > 0 && a < n - 1);
    action(QStringLiteral("actPreviousActivity"))->setEnabled(n > 0 && a >= 0);
    action(QStringLiteral("actResetActivity"))->setEnabled(a >= 0);
    bool canPlay = false;
    if (mat) {
        if (mat->CurrentActivity())
            canPlay = mat->CurrentActivityHasSound();
        else
            canPlay = !mat->SoundPath(m_folders).isEmpty() && QFileInfo::exists(mat->SoundPath(m_folders));
    }
    action(QStringLiteral("actPlaySound"))->setEnabled(canPlay && m_soundState != 1);
    action(QStringLiteral("actPauseSound"))->setEnabled(m_soundState == 1);
    action(QStringLiteral("actStopSound"))->setEnabled(m_soundState == 1);
}

void TKivoFrm::RunProgram()
{
    if (m_runner.runProgram())
        applyRunner();
}

void TKivoFrm::StopProgram()
{
    m_runner.stopProgram();
    applyRunner();
}

void TKivoFrm::RunnerFrame(double seconds)
{
    try {
        const TFrameResult result = m_runner.frame(seconds);
        if (result.CommandRemoved) {
            refillCommandList();
            modified();
        }
        if (result.Check != TCheckOutcome::Skipped) {
            updateScore();
            if (result.Check == TCheckOutcome::Passed)
                showReward(true);
        }
        applyRunner();
    } catch (const std::exception &e) {
        m_runner.stopTicker();
        m_view->setTicking(false);
        m_questions->error(QString::fromUtf8(e.what()));
    }
}

void TKivoFrm::ReturnToStart()
{
    m_runner.returnToStart();
    applyRunner();
}

void TKivoFrm::AppendCommand(quint8 code)
{
    if (!m_runner.controls().NavigationPanel || !currentMat())
        return;
    afterCommandEdit(m_editor->appendCommand(code));
}

void TKivoFrm::afterCommandEdit(bool changed)
{
    if (changed) {
        refillCommandList();
        modified();
    }
    updateScore();
    applyRunner();
}

void TKivoFrm::updateScore()
{
    const QString text = ScoreText(currentMat());
    m_scoreLabel->setText(text.isEmpty() ? QStringLiteral(" ") : text);
}

void TKivoFrm::showReward(bool on)
{
    if (on) {
        m_runner.reward().show();
        placeReward();
        m_rewardLabel->show();
        m_rewardLabel->raise();
        m_rewardLabel->repaint();
        if (m_settings.WellDone)
            PlayProgramSound(QStringLiteral("welldone.mp3"));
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

void TKivoFrm::placeReward()
{
    const QRect r = m_view->geometry();
    m_rewardLabel->move(r.center() - QPoint(m_rewardLabel->width() / 2, m_rewardLabel->height() / 2));
}

// ---------------------------------------------------------------- sounds

void TKivoFrm::PlaySound()
{
    TKVMat *mat = currentMat();
    if (!mat)
        return;
    const TActivity *activity = mat->CurrentActivity();
    const QString path = activity ? activity->SoundPath(m_folders) : mat->SoundPath(m_folders);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    if (m_soundState == 0) {
        m_soundState = 1;
        m_sound->Close();
        m_sound->Play(path);
    } else if (m_soundState & 2) {
        m_soundState &= ~2;
        m_sound->Resume();
    }
    refreshActivityToolbar();
}

void TKivoFrm::PauseSound()
{
    m_soundState |= 2;
    m_sound->Pause();
    action(QStringLiteral("actPlaySound"))->setEnabled(true);
    action(QStringLiteral("actPauseSound"))->setEnabled(false);
    action(QStringLiteral("actStopSound"))->setEnabled(false);
}

void TKivoFrm::StopSound()
{
    m_soundState = 0;
    if (m_sound)
        m_sound->Stop();
    refreshActivityToolbar();
}

void TKivoFrm::PlayProgramSound(const QString &fileName)
{
    m_sound->Close();
    m_sound->PlayFile(m_folders.ShippedAudioFolder, fileName);
}

// ---------------------------------------------------------------- document

void TKivoFrm::modified()
{
    m_document.MarkModified();
    refreshCaption();
    refreshSaveButtons();
}

void TKivoFrm::refreshCaption()
{
    setWindowTitle(m_document.Caption());
}

void TKivoFrm::refreshSaveButtons()
{
    const bool tickerOff = !m_runner.tickerOn();
    const bool save = tickerOff && m_document.HasUnsavedChanges();
    action(QStringLiteral("actSave"))->setEnabled(save);
    action(QStringLiteral("actSaveAs"))->setEnabled(save);
    action(QStringLiteral("actSetPause"))->setEnabled(tickerOff);
    action(QStringLiteral("actSetSpeed"))->setEnabled(tickerOff);
}

QString TKivoFrm::dialogFolder() const
{
    return m_ini.UserDir;
}

void TKivoFrm::saveTo(const QString &path)
{
    SaveProgramFile(path, m_mats, m_currentID, m_defaultColours ? nullptr : &m_heldShell);
}

TKVSaveHooks TKivoFrm::saveHooks()
{
    TKVSaveHooks hooks;
    hooks.ChooseSaveName = [this]() {
        m_scene->placer().ClearSelection();
        return m_questions->chooseSaveFile(dialogFolder());
    };
    hooks.Write = [this](const QString &path) { saveTo(path); };
    return hooks;
}

void TKivoFrm::SaveClick()
{
    const QString before = m_document.FileName();
    if (m_document.Save(saveHooks()) && m_document.FileName() != before) {
        m_recent.Add(m_document.FileName());
        rebuildRecentMenu();
    }
    refreshCaption();
    refreshSaveButtons();
}

void TKivoFrm::SaveAsClick()
{
    if (m_document.SaveAs(saveHooks())) {
        m_recent.Add(m_document.FileName());
        rebuildRecentMenu();
    }
    refreshCaption();
    refreshSaveButtons();
}

void TKivoFrm::NewClick()
{
    if (!m_document.ConfirmDiscard(*m_questions, saveHooks()))
        return;
    markNotReady();
    m_runner.stopTicker();
    m_commandList->clear();
    m_scene->placer().ClearSelection();
    RebuildPlacedObjects(*m_scene->extraDC(), m_scene->library(), nullptr);
    StartNewProgram(m_mats, m_document);
    if (TKVMat *mat = currentMat()) {
        m_scene->placer().SetMat(mat);
        m_runner.showMat(mat);
        if (QFileInfo::exists(mat->PicturePath(m_folders))) {
            m_scene->board().MakeSquareTextures(matPicture(*mat), *mat, nullptr);
            m_scene->board().BuildBoard(*mat, true, m_scene->glCamera(), viewerRect());
        }
        ShowActivityPage();
    }
    refreshCaption();
    m_scoreLabel->setText(QStringLiteral(" "));
    m_runner.setControlsIdle();
    m_runner.setReturnToStartEnabled(false);
    m_runner.updateCommandCaption();
    applyRunner();
}

void TKivoFrm::OpenClick()
{
    if (!m_document.ConfirmDiscard(*m_questions, saveHooks()))
        return;
    m_scene->placer().ClearSelection();
    const QString path = m_questions->chooseOpenFile(dialogFolder());
    if (path.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    OpenProgramFile(path);
    QApplication::restoreOverrideCursor();
}

void TKivoFrm::ReopenClick(int index)
{
    const QString path = m_recent.File(index);
    if (path.isEmpty())
        return;
    if (!m_document.ConfirmDiscard(*m_questions, saveHooks()))
        return;
    m_scene->placer().ClearSelection();
    OpenProgramFile(path);
}

bool TKivoFrm::OpenProgramFile(const QString &path)
{
    markNotReady();
    m_runner.stopTicker();
    try {
        // The runner lets go of the old mat before the set is replaced.
        m_runner.showMat(nullptr);
        m_scene->placer().SetMat(nullptr);
        TKVOpenedProgram opened = ::OpenProgramFile(path, m_mats, m_currentID, m_heldShell, m_document, m_recent,
                                                    {m_folders.ShippedExtraMatsFile(),
                                                     m_folders.SharedExtraMatsFile()});
        RebuildPlacedObjects(*m_scene->extraDC(), m_scene->library(), nullptr);
        m_userMats = opened.UserMats;
        if (opened.ShellApplied) {
            ApplyColorScheme(*m_scene->kivoFF(), m_scene->kivoLib(), m_heldShell);
            m_defaultColours = false;
            action(QStringLiteral("actResetColours"))->setEnabled(true);
        }
        for (const QString &message : opened.MergeErrors)
            m_questions->error(message);
        refreshUserMatList();
        rebuildRecentMenu();
        const qint32 id = m_currentID;
        m_currentID = -1;
        ShowMat(id);
        refreshCaption();
        refreshSaveButtons();
        refreshExtraMatsTab();
        if (id < SharedMatIDBase) {
            m_indexTabs->setCurrentWidget(m_indexBrowser);
        } else {
            for (int i = 0; i < m_userMatList->count(); ++i)
                if (m_userMatList->item(i)->data(Qt::UserRole).toInt() == id)
                    m_userMatList->setCurrentRow(i);
            m_indexTabs->setCurrentWidget(m_userMatPage);
        }
        return true;
    } catch (const std::exception &e) {
        // A refused file leaves the work as it was: show it again.
        const qint32 id = m_currentID;
        m_currentID = -1;
        if (FindMatByID(m_mats, id))
            ShowMat(id);
        m_questions->error(QString::fromUtf8(e.what()));
        return false;
    }
}

void TKivoFrm::rebuildRecentMenu()
{
    if (!m_reopenMenu)
        return;
    m_reopenMenu->clear();
    for (int i = 0; i < m_recent.Count(); ++i) {
        QAction *a = m_reopenMenu->addAction(m_recent.Caption(i));
        connect(a, &QAction::triggered, this, [this, i]() { runGuarded([&]() { ReopenClick(i); }); });
    }
    m_reopenMenu->setEnabled(m_recent.Count() > 0);
}

// ---------------------------------------------------------------- views

void TKivoFrm::ChooseView(TViewKind view)
{
    m_camera.chooseView(view);
    applyView();
}

void TKivoFrm::applyView()
{
    m_camera.applyView();
    m_view->setCamera(m_camera.activeCamera());
    m_view->setBackgroundColor(m_camera.background());
    action(QStringLiteral("actZoomIn"))->setEnabled(m_camera.zoomEnabled());
    action(QStringLiteral("actZoomOut"))->setEnabled(m_camera.zoomEnabled());
    const char *name = m_camera.view() == TViewKind::Top        ? "actViewTop"
                       : m_camera.view() == TViewKind::RobotEye ? "actViewEye"
                                                                : "actView3D";
    action(QString::fromLatin1(name))->setChecked(true);
    m_view->update();
}

void TKivoFrm::refreshBackgroundMenu()
{
    const auto choice = TCameraController::backgroundChoice(m_camera.savedBackground());
    action(QStringLiteral("actBackBlack"))->setChecked(choice == TCameraController::TBackgroundChoice::Black);
    action(QStringLiteral("actBackBlue"))->setChecked(choice == TCameraController::TBackgroundChoice::Blue);
    action(QStringLiteral("actBackOther"))->setChecked(choice == TCameraController::TBackgroundChoice::Other);
}

void TKivoFrm::refreshOptionsMenu()
{
    action(QStringLiteral("actShowSteps"))->setChecked(m_editor->showSteps());
    TKVMat *mat = currentMat();
    QAction *axes = action(QStringLiteral("actShowAxes"));
    QAction *home = action(QStringLiteral("actSetHome"));
    if (mat) {
        const bool activity = mat->CurrentActivity() != nullptr;
        axes->setVisible(!activity);
        home->setVisible(!activity);
        axes->setChecked(mat->ShowAxes);
        action(QStringLiteral("actShowGrid"))->setChecked(mat->ShowGrid);
    }
}

void TKivoFrm::SetToolbarsAtTop(bool top)
{
    setUpdatesEnabled(false);
    const Qt::ToolBarArea area = top ? Qt::TopToolBarArea : Qt::BottomToolBarArea;
    addToolBar(area, m_mainToolBar);
    const bool indexShown = m_indexToolBar->isVisible();
    addToolBar(area, m_indexToolBar);
    m_indexToolBar->setVisible(indexShown);
    m_mainToolBar->show();
    // The list's toolbar above or below the list.
    m_commandsLayout->removeWidget(m_listToolBar);
    m_commandsLayout->insertWidget(top ? 0 : 1, m_listToolBar);
    // The navigation panel at the top or the bottom of the left dock.
    removeDockWidget(m_navigationDock);
    if (top) {
        splitDockWidget(m_commandsDock, m_navigationDock, Qt::Vertical);
        removeDockWidget(m_commandsDock);
        splitDockWidget(m_navigationDock, m_commandsDock, Qt::Vertical);
    } else {
        splitDockWidget(m_commandsDock, m_navigationDock, Qt::Vertical);
    }
    m_navigationDock->show();
    m_commandsDock->show();
    m_settings.TBTop = top;
    action(top ? QStringLiteral("actToolbarsTop") : QStringLiteral("actToolbarsBottom"))->setChecked(true);
    setUpdatesEnabled(true);
}

void TKivoFrm::ApplySkin(int index)
{
    if (index == m_skin || index < 0 || index >= TKVSkins::Count)
        return;
    m_skin = index;
    TKVSkins::Apply(qApp, index);
    update();
}

// ---------------------------------------------------------------- objects

void TKivoFrm::selectionChanged(bool)
{
    refreshObjectButtons();
}

void TKivoFrm::refreshObjectButtons()
{
    const bool on = m_scene->placer().selected() != nullptr;
    action(QStringLiteral("actDeleteObject"))->setEnabled(on);
    action(QStringLiteral("actRotateObject"))->setEnabled(on);
    action(QStringLiteral("actFlipObject"))->setEnabled(on);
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
    if (!entry || !currentMat())
        return false;
    const QVector3D point = boardPointAt(viewPoint, false).value_or(QVector3D());
    const bool placed = m_scene->placer().PlaceFromLibrary(*entry, point) != nullptr;
    m_view->setFocus();
    refreshObjectButtons();
    return placed;
}

void TKivoFrm::DeleteSelectedObject()
{
    m_scene->placer().DeleteSelected();
    refreshObjectButtons();
}

void TKivoFrm::viewMousePress(QMouseEvent *event)
{
    runGuarded([&]() {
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
    runGuarded([&]() {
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
            const std::optional<TPickHit> hit =
                m_camera.activeCamera() ? pickAt(m_scene->root(), *m_camera.activeCamera(), m_view->size(), p)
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
    runGuarded([&]() {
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

// ---------------------------------------------------------------- events

bool TKivoFrm::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        QWidget *w = qobject_cast<QWidget *>(watched);
        if (!w || w->window() != this || QApplication::activeModalWidget())
            break;
        const bool keypad = key->modifiers() & Qt::KeypadModifier;
        if (key->key() == Qt::Key_F1) {
            helpWindow()->ShowTopic(QStringLiteral("screen"));
            return true;
        }
        if ((key->key() == Qt::Key_Delete || key->key() == Qt::Key_Period) && focusWidget() == m_view) {
            runGuarded([this]() { DeleteSelectedObject(); });
            return true;
        }
        if (key->key() == Qt::Key_Delete && watched == m_userMatList) {
            runGuarded([this]() { DeleteUserMat(); });
            return true;
        }
        if (m_runner.controls().NavigationPanel) {
            std::optional<quint8> code;
            if (keypad && key->key() == Qt::Key_8)
                code = CmdForward;
            else if (keypad && key->key() == Qt::Key_2)
                code = CmdBack;
            else if (keypad && key->key() == Qt::Key_4)
                code = CmdLeft;
            else if (keypad && key->key() == Qt::Key_6)
                code = CmdRight;
            else if (key->key() == Qt::Key_Pause)
                code = CmdPause;
            if (code) {
                if (!key->isAutoRepeat())
                    runGuarded([&]() { AppendCommand(*code); });
                return true;
            }
        }
        break;
    }
    case QEvent::Resize:
        if (watched == m_view) {
            TKVMat *mat = currentMat();
            if (mat && m_camera.firstResizePending() && m_view->width() > 0) {
                const TVector4f fit = mat->FitPerspCamera(viewerRect());
                m_camera.setHeldView({QVector3D(fit.X, fit.Y, fit.Z), m_camera.heldView().base});
                if (m_camera.view() == TViewKind::Perspective)
                    m_camera.showHeldView();
                m_camera.firstResizeDone();
            }
            if (m_rewardLabel && m_rewardLabel->isVisible())
                placeReward();
        }
        break;
    case QEvent::MouseButtonPress:
        if (watched == m_rewardLabel) {
            showReward(false);
            return true;
        }
        if (watched == m_libraryList->viewport()) {
            auto *me = static_cast<QMouseEvent *>(event);
            QListWidgetItem *item = m_libraryList->itemAt(me->position().toPoint());
            if (item && me->button() == Qt::LeftButton) {
                m_libraryList->setCurrentItem(item);
                // A library drag cancels any drag in the view.
                m_camera.mouseRelease();
                auto *drag = new QDrag(m_libraryList);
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
            if (de->mimeData()->hasFormat(QString::fromLatin1(LibraryMime)) && currentMat())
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
            runGuarded([&]() { DropLibraryObject(id, de->position()); });
            de->acceptProposedAction();
            return true;
        }
        break;
    case QEvent::Close:
        if (watched == m_activityDock && !m_closing) {
            m_activityPanelClosedByUser = true;
            action(QStringLiteral("actShowInstructions"))->setVisible(true);
        } else if (watched == m_indexDock && !m_closing) {
            m_indexToolBar->show();
        }
        break;
    case QEvent::StatusTip: {
        // The hint of whatever is under the mouse shows in the status bar's label.
        QWidget *w = qobject_cast<QWidget *>(watched);
        if (w && w->window() == this && m_hintLabel) {
            const QString tip = static_cast<QStatusTipEvent *>(event)->tip();
            m_hintLabel->setText(tip.isEmpty() ? QStringLiteral(" ") : tip);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

QMenu *TKivoFrm::createPopupMenu()
{
    // Toolbars and the left panels cannot be closed, so there is nothing to offer.
    return nullptr;
}

void TKivoFrm::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
}

void TKivoFrm::runGuarded(const std::function<void()> &work)
{
    try {
        work();
    } catch (const std::exception &e) {
        m_questions->error(QString::fromUtf8(e.what()));
    } catch (...) {
        m_questions->error(tr("An unexpected error occurred."));
    }
}

bool TKivoFrm::confirmExit()
{
    // The shell designer comes later; until then it never holds unsaved work.
    if (!ConfirmExit(TKVDesignerState{}, m_document, saveHooks(), *m_questions))
        return false;
    if (m_soundState != 0) {
        m_sound->Stop();
        m_soundState = 0;
    }
    return true;
}

void TKivoFrm::closeEvent(QCloseEvent *event)
{
    bool agreed = false;
    runGuarded([&]() { agreed = confirmExit(); });
    if (!agreed) {
        event->ignore();
        return;
    }
    m_closing = true;
    m_timer->stop();
    m_runner.stopTicker();
    m_view->setTicking(false);
    runGuarded([this]() { writeSettings(); });
    if (!m_folders.TempPicture.isEmpty())
        QFile::remove(m_folders.TempPicture);
    event->accept();
}

void TKivoFrm::writeSettings()
{
    std::unique_ptr<QSettings> store = m_options.OpenSettings ? m_options.OpenSettings()
                                                              : OpenSimulatorSettings();
    m_recent.Save(*store);
    m_settings.Skin = TKVSkins::SkinName(m_skin);
    m_settings.Speed = m_runner.moveRate();
    m_settings.Pause = m_runner.pauseTime();
    m_settings.GLColor = windowsColour(m_camera.savedBackground());
    m_settings.CmdNoWarning = m_editor->noLimitWarning();
    m_settings.Maximised = isMaximized();
    m_settings.IndexImages = action(QStringLiteral("actIndexImages"))->isChecked();
    m_settings.WellDone = action(QStringLiteral("actWellDone"))->isChecked();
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
