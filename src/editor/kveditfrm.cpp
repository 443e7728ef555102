#include "kveditfrm.h"

#include "highcontrast.h"

#include "aboutfrm.h"
#include "editactivityfrm.h"
#include "edithomefrm.h"
#include "editorboard.h"
#include "editorquestions.h"
#include "glinfofrm.h"
#include "glview.h"
#include "importfrm.h"
#include "introfrm.h"
#include "kivoaction.h"
#include "kivoicons.h"
#include "kivoscene.h"
#include "kvhelpwindow.h"
#include "kvrecovery.h"
#include "matset.h"
#include "kvskins.h"
#include "kvsoundplayer.h"
#include "kvstream.h"
#include "nameedit.h"
#include "newlumomatfrm.h"
#include "newmatfrm.h"
#include "newtaskfrm.h"
#include "objectlibrarypanel.h"
#include "rightclicktoolbutton.h"
#include "mainwindowplacement.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {
QIcon swatch(const QColor &colour)
{
    QPixmap p(16, 16);
    p.fill(colour);
    QPainter painter(&p);
    painter.setPen(Qt::darkGray);
    painter.drawRect(0, 0, 15, 15);
    return QIcon(p);
}

// An arrow of the shared pictures turned to point up or down the lists.
QIcon turned(const QIcon &icon, int degrees)
{
    QIcon result;
    for (int size : {16, 24, 32, 48}) {
        const QPixmap p = icon.pixmap(size, size);
        result.addPixmap(p.transformed(QTransform().rotate(degrees), Qt::SmoothTransformation));
    }
    return result;
}

// The grid button: a board seen from above with its grid lines.
QIcon gridIcon()
{
    return MakePaintedIcon([](QPainter &painter, qreal size) {
        const qreal m = size / 8.0, w = size - 2 * m;
        painter.setPen(QPen(QColor(40, 40, 40), qMax(1.0, size / 16.0)));
        painter.setBrush(QColor(120, 190, 90));
        painter.drawRect(QRectF(m, m, w, w));
        for (int i = 1; i < 3; ++i) {
            painter.drawLine(QPointF(m + w * i / 3, m), QPointF(m + w * i / 3, m + w));
            painter.drawLine(QPointF(m, m + w * i / 3), QPointF(m + w, m + w * i / 3));
        }
    });
}

// The view defaults button: a camera.
QIcon cameraIcon()
{
    return MakePaintedIcon([](QPainter &painter, qreal size) {
        const qreal u = size / 16.0;
        painter.setPen(QPen(QColor(30, 30, 30), qMax(1.0, u)));
        painter.setBrush(QColor(70, 110, 180));
        painter.drawRoundedRect(QRectF(1.5 * u, 4.5 * u, 13 * u, 9 * u), 1.5 * u, 1.5 * u);
        painter.drawRect(QRectF(5 * u, 2.5 * u, 5 * u, 2 * u));
        painter.setBrush(QColor(230, 230, 240));
        painter.drawEllipse(QPointF(8 * u, 9 * u), 3 * u, 3 * u);
    });
}
} // namespace

TKVEditFrm::TKVEditFrm(TKVEditorStartOptions options, QWidget *parent)
    : QMainWindow(parent)
    , m_options(std::move(options))
{
    setObjectName(QStringLiteral("KVEditFrm"));
    // Folders, the settings file and the shared data folder with its "mats" and "audio".
    const TKVStartup start = PrepareEditorStart(m_options.Base);
    m_ini = start.Ini;
    m_folders = start.Folders;
    m_mode = TKVEditorMode::FromShowMenu(m_ini.ShowMenu, m_folders);
    m_icons = TKivoIcons(m_folders.HtmlImagesFolder);
    m_document = std::make_unique<TKVEditorDocument>(m_mode, m_folders);

    m_boxes = std::make_unique<TKVEditorMessageBoxes>(this);
    m_questions = m_options.Questions ? m_options.Questions : m_boxes.get();
    m_player = new TKVSoundPlayer(this);

    createCentre();
    createPanels();
    createActions();
    createToolBars();
    createMenus();
    LibraryPanel->setLibrarySource([this]() -> const TKVLibrary & { return m_board->scene().library(); });

    readStartFile();
    refreshStates();
    keepRecoveryCopies();

    std::unique_ptr<QSettings> store = m_options.OpenSettings ? m_options.OpenSettings() : OpenEditorSettings();
    if (store)
        m_settings.Load(*store);
    chooseSkin(THighContrast::StartSkin(m_settings.Skin));
    applyWindowPlacement();
    refreshTitle();
    // Last: the robot's model file was read meanwhile on the second core.
    m_board->loadContent();
}

TKVEditFrm::~TKVEditFrm()
{
    // The board lets go of the mat before the set goes.
    m_board->controller().setMat(nullptr);
}

TGLView *TKVEditFrm::view() const
{
    return m_board->view();
}

bool TKVEditFrm::guarded(const std::function<void()> &work)
{
    try {
        work();
        return true;
    } catch (const EKivoError &e) {
        m_questions->error(e.message());
    } catch (const std::exception &e) {
        m_questions->error(QString::fromUtf8(e.what()));
    } catch (...) {
        m_questions->error(tr("An unexpected error occurred."));
    }
    return false;
}

void TKVEditFrm::onTriggered(QAction *action, std::function<void()> handler)
{
    connect(action, &QAction::triggered, this, [this, handler = std::move(handler)]() { guarded(handler); });
}

// ---------------------------------------------------------------- start-up

void TKVEditFrm::createCentre()
{
    auto *centre = new QWidget(this);
    auto *layout = new QGridLayout(centre);
    layout->setContentsMargins(0, 0, 0, 0);
    m_board = std::make_unique<TKVEditorBoard>(centre, m_folders);
    layout->addWidget(m_board->view(), 0, 0);
    setCentralWidget(centre);
    connect(m_board.get(), &TKVEditorBoard::firstFrameDrawn, this, [this]() {
        emit firstFrameDrawn();
        // The object list is filled after the first frame, not before it.
        QTimer::singleShot(0, LibraryPanel, &TObjectLibraryPanel::ensureFilled);
    });
    TBoardViewController &controller = m_board->controller();
    connect(&controller, &TBoardViewController::modified, this, &TKVEditFrm::markModified);
    connect(&controller, &TBoardViewController::selectionChanged, this, &TKVEditFrm::refreshObjectButtons);
    connect(&controller, &TBoardViewController::errorOccurred, this,
            [this](const QString &m) { m_questions->error(m); });
}

void TKVEditFrm::createPanels()
{
    setDockNestingEnabled(true);
    setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
    const auto makeDock = [this](const QString &title, const char *name) {
        auto *dock = new QDockWidget(title, this);
        dock->setObjectName(QString::fromLatin1(name));
        dock->setFeatures(QDockWidget::DockWidgetMovable);
        return dock;
    };

    // Mats: their toolbar over their list.
    m_matsDock = makeDock(tr("Mats"), "MatsDock");
    auto *mats = new QWidget(m_matsDock);
    auto *matsLayout = new QVBoxLayout(mats);
    matsLayout->setContentsMargins(2, 2, 2, 2);
    m_matsToolBar = new QToolBar(tr("Mats"), mats);
    m_matsToolBar->setObjectName(QStringLiteral("MatsToolBar"));
    m_matsToolBar->setIconSize(QSize(24, 24));
    matsLayout->addWidget(m_matsToolBar);
    MatsList = new QListWidget(mats);
    MatsList->setObjectName(QStringLiteral("MatsList"));
    MatsList->setAccessibleName(tr("Mats"));
    MatsList->setContextMenuPolicy(Qt::ActionsContextMenu);
    MatsList->installEventFilter(this);
    matsLayout->addWidget(MatsList, 1);
    m_matsDock->setWidget(mats);
    addDockWidget(Qt::LeftDockWidgetArea, m_matsDock);
    connect(MatsList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_filling && row >= 0 && row != m_shownMat)
            guarded([&]() { selectMat(row); });
    });

    // Activities: their toolbar over their list.
    m_activitiesDock = makeDock(tr("Activities"), "ActivitiesDock");
    auto *acts = new QWidget(m_activitiesDock);
    auto *actsLayout = new QVBoxLayout(acts);
    actsLayout->setContentsMargins(2, 2, 2, 2);
    m_activitiesToolBar = new QToolBar(tr("Activities"), acts);
    m_activitiesToolBar->setObjectName(QStringLiteral("ActivitiesToolBar"));
    m_activitiesToolBar->setIconSize(QSize(24, 24));
    actsLayout->addWidget(m_activitiesToolBar);
    ActivitiesList = new QListWidget(acts);
    ActivitiesList->setObjectName(QStringLiteral("ActivitiesList"));
    ActivitiesList->setAccessibleName(tr("Activities"));
    actsLayout->addWidget(ActivitiesList, 1);
    m_activitiesDock->setWidget(acts);
    addDockWidget(Qt::LeftDockWidgetArea, m_activitiesDock);
    splitDockWidget(m_matsDock, m_activitiesDock, Qt::Vertical);
    connect(ActivitiesList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_filling)
            guarded([&]() { activityChosen(row); });
    });

    // The object library.
    m_objectsDock = makeDock(tr("3D Objects"), "ObjectsDock");
    LibraryPanel = new TObjectLibraryPanel(m_objectsDock);
    m_objectsDock->setWidget(LibraryPanel);
    addDockWidget(Qt::RightDockWidgetArea, m_objectsDock);
    // A drag from the object list ends any drag in the view.
    connect(LibraryPanel, &TObjectLibraryPanel::dragStarted, &m_board->controller(),
            &TBoardViewController::cancelMouseDrag);
    connect(LibraryPanel, &TObjectLibraryPanel::errorOccurred, this,
            [this](const QString &m) { m_questions->error(m); });

    // The chosen activity's text, targets and sound.
    m_infoDock = makeDock(tr("Activity information"), "InfoDock");
    auto *info = new QWidget(m_infoDock);
    auto *infoLayout = new QVBoxLayout(info);
    infoLayout->setContentsMargins(2, 2, 2, 2);
    InstructionsMemo = new QPlainTextEdit(info);
    InstructionsMemo->setObjectName(QStringLiteral("InstructionsMemo"));
    InstructionsMemo->setAccessibleName(tr("Instructions"));
    InstructionsMemo->setReadOnly(true);
    TargetList = new QListWidget(info);
    TargetList->setObjectName(QStringLiteral("TargetList"));
    TargetList->setAccessibleName(tr("Target squares"));
    SoundLabel = new QLabel(info);
    SoundLabel->setObjectName(QStringLiteral("SoundLabel"));
    infoLayout->addWidget(InstructionsMemo, 1);
    infoLayout->addWidget(TargetList, 1);
    infoLayout->addWidget(SoundLabel);
    m_infoDock->setWidget(info);
    addDockWidget(Qt::RightDockWidgetArea, m_infoDock);
    splitDockWidget(m_objectsDock, m_infoDock, Qt::Vertical);
}

void TKVEditFrm::createActions()
{
    const auto make = [this](const char *name, const QString &text, const QString &hint = QString(),
                             const QString &icon = QString()) {
        return MakeKivoAction(this, m_icons, name, text, hint, icon);
    };

    act.open = make("actOpen", tr("Open"), QString(), QStringLiteral("open"));
    act.save = make("actSave", tr("Save"), QString(), QStringLiteral("save"));
    act.saveButton = make("actSaveButton", tr("Save"), QString(), QStringLiteral("save"));
    act.saveAs = make("actSaveAs", tr("Save As"));
    act.importMat = make("actImportMat", tr("Import Mat"));
    act.exit = make("actExit", tr("Exit"));
    act.addLumoMat = make("actAddLumoMat", tr("Add new Lumo mat"));
    act.newMat = make("actNewMat", tr("Add a new mat"), tr("Add a new mat"), QStringLiteral("new-mat"));
    act.newMat->setIconText(tr("New mat"));
    act.newActivity = make("actNewActivity", tr("Create a new activity"), tr("Create a new activity"),
                           QStringLiteral("insert"));
    act.newActivity->setIconText(tr("New activity"));
    act.deleteMat = make("actDeleteMat", tr("Delete selected mat"), tr("Delete the current mat"),
                         QStringLiteral("delete"));
    act.matHome = make("actMatHome", tr("Home"), tr("Set the home square for the mat"), QStringLiteral("home"));
    act.renameMat = make("actRenameMat", tr("Rename"), tr("Re-name the selected mat"), QStringLiteral("edit"));
    act.matUp = make("actMatUp", tr("Up"), tr("Move the selected mat up the list"), QStringLiteral("previous"));
    act.matDown = make("actMatDown", tr("Down"), tr("Move the selected mat down the list"), QStringLiteral("next"));
    act.matID = make("actMatID", tr("Mat ID"));
    act.activityHome = make("actActivityHome", tr("Home"), tr("Set the home square for the selected activity"),
                            QStringLiteral("home"));
    act.editActivity = make("actEditActivity", tr("Edit"), tr("Edit selected activity"), QStringLiteral("edit"));
    act.deleteActivity = make("actDeleteActivity", tr("Delete"), tr("Delete the selected activity"),
                              QStringLiteral("delete"));
    act.activityUp = make("actActivityUp", tr("Up"), tr("Move the selected activity up the list"),
                          QStringLiteral("previous"));
    act.activityDown = make("actActivityDown", tr("Down"), tr("Move the selected activity down the list"),
                            QStringLiteral("next"));
    for (QAction *a : {act.matUp, act.activityUp})
        a->setIcon(turned(m_icons.Icon(QStringLiteral("previous")), 90));
    for (QAction *a : {act.matDown, act.activityDown})
        a->setIcon(turned(m_icons.Icon(QStringLiteral("next")), 90));
    act.helpIndex = make("actHelpIndex", tr("Help index"));
    act.helpContents = make("actHelpContents", tr("Help contents"));
    act.about = make("actAbout", tr("About"));
    act.glInfo = make("actGLInfo", tr("OpenGL info"));
    act.helpScreen = make("actHelpScreen", tr("Help"));
    act.helpScreen->setShortcut(QKeySequence(Qt::Key_F1));
    addAction(act.helpScreen);

    act.open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    act.save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    act.newMat->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    act.newActivity->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    // Teachers work on the one shared file only: Open has no short-cut then,
    // and Save keeps its short-cut through the toolbar's button.
    if (m_mode.HideFileCommands) {
        act.open->setShortcut(QKeySequence());
        act.save->setShortcut(QKeySequence());
        act.saveButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    }

    onTriggered(act.open, [this]() { openFile(); });
    onTriggered(act.save, [this]() { saveFile(); });
    onTriggered(act.saveButton, [this]() { saveFile(); });
    onTriggered(act.saveAs, [this]() { saveFileAs(); });
    onTriggered(act.importMat, [this]() { importMat(); });
    connect(act.exit, &QAction::triggered, this, &QWidget::close);
    onTriggered(act.addLumoMat, [this]() { addMakersMat(); });
    onTriggered(act.newMat, [this]() { newMat(); });
    onTriggered(act.deleteMat, [this]() { deleteMat(); });
    onTriggered(act.matHome, [this]() { matHome(); });
    onTriggered(act.renameMat, [this]() { renameMat(); });
    onTriggered(act.matUp, [this]() { moveMat(-1); });
    onTriggered(act.matDown, [this]() { moveMat(1); });
    onTriggered(act.matID, [this]() { matID(); });
    onTriggered(act.activityHome, [this]() { activityHome(); });
    onTriggered(act.newActivity, [this]() { newActivity(); });
    onTriggered(act.editActivity, [this]() { editActivity(); });
    onTriggered(act.deleteActivity, [this]() { deleteActivity(); });
    onTriggered(act.activityUp, [this]() { moveActivity(-1); });
    onTriggered(act.activityDown, [this]() { moveActivity(1); });
    MatsList->addAction(act.deleteMat);


    // Help.
    const QString helpFolder = TKVHelpWindow::HelpFolder(m_folders.ExeFolder, QStringLiteral("KVEditor"));
    const bool help = TKVHelpWindow::HasContents(helpFolder);
    act.helpIndex->setEnabled(help);
    act.helpContents->setEnabled(help);
    onTriggered(act.helpContents, [this]() { helpWindow()->ShowContents(); });
    onTriggered(act.helpIndex, [this]() { helpWindow()->ShowIndex(); });
    onTriggered(act.helpScreen, [this]() { helpWindow()->ShowTopic(QStringLiteral("screen")); });
    onTriggered(act.about, [this]() {
        TAboutFrm about(this, m_folders.ExeFolder);
        about.exec();
    });
    onTriggered(act.glInfo, [this]() {
        TGLInfoFrm info(this);
        info.FillGLInfo(m_board->view());
        info.exec();
    });

    // Sounds of the mat and of the chosen activity.
    for (int which = 0; which < 2; ++which) {
        const bool activity = which == 1;
        QAction **a = activity ? act.activitySound : act.matSound;
        const QString prefix = activity ? QStringLiteral("actActivitySound") : QStringLiteral("actMatSound");
        a[0] = make((prefix + QStringLiteral("Add")).toLatin1().constData(), tr("Add a pre-recorded sound file"));
        a[1] = make((prefix + QStringLiteral("Record")).toLatin1().constData(), tr("Record your own instructions"));
        a[2] = make((prefix + QStringLiteral("Play")).toLatin1().constData(), tr("Play audio instructions"));
        a[3] = make((prefix + QStringLiteral("Remove")).toLatin1().constData(), tr("Remove audio file"));
        onTriggered(a[0], [this, activity]() { addSound(activity); });
        onTriggered(a[1], [this, activity]() { recordSound(activity); });
        onTriggered(a[2], [this, activity]() { playSound(activity); });
        onTriggered(a[3], [this, activity]() { removeSound(activity); });
    }

    // The 3D view's grid, axes and stored views.
    act.showGrid = make("actShowGrid", tr("Show grid"));
    act.showGrid->setCheckable(true);
    act.showAxes = make("actShowAxes", tr("Show axes"));
    act.showAxes->setCheckable(true);
    connect(act.showGrid, &QAction::triggered, this, [this](bool on) { guarded([&]() { showGrid(on); }); });
    connect(act.showAxes, &QAction::triggered, this, [this](bool on) { guarded([&]() { showAxes(on); }); });
    act.usePersp = make("actUsePersp", tr("Use current view for perspective view "));
    act.useTop = make("actUseTop", tr("Use current view for plan view"));
    onTriggered(act.usePersp, [this]() { useViewFor(true); });
    onTriggered(act.useTop, [this]() { useViewFor(false); });

    // The selected object.
    TBoardViewController &controller = m_board->controller();
    act.deleteObject = make("actDeleteObject", tr("Delete selected object"), QString(), QStringLiteral("delete"));
    act.rotateObject
        = make("actRotateObject", tr("Rotate selected object by 45 degrees"), QString(), QStringLiteral("rotate"));
    act.flipObject = make("actFlipObject", tr("Flip vertical"), QString(), QStringLiteral("flip"));
    act.snap = make("actSnap", tr("Snap objects to the grid"), QString(), QStringLiteral("snap"));
    act.snap->setCheckable(true);
    act.snap->setChecked(true);
    connect(act.deleteObject, &QAction::triggered, &controller, &TBoardViewController::deleteSelected);
    connect(act.rotateObject, &QAction::triggered, &controller, [&controller]() { controller.rotateSelected(true); });
    connect(act.flipObject, &QAction::triggered, &controller, [&controller]() { controller.flipSelected(true); });
    connect(act.snap, &QAction::toggled, &controller, &TBoardViewController::setSnap);
    refreshObjectButtons();

    // Skins.
    m_skinGroup = new QActionGroup(this);
    m_skinGroup->setExclusive(true);
    const QStringList captions = TKVSkins::MenuCaptions();
    for (int i = 0; i < TKVSkins::Count; ++i) {
        act.skins[i] = new QAction(captions.value(i), m_skinGroup);
        act.skins[i]->setObjectName(QStringLiteral("actSkin%1").arg(i));
        act.skins[i]->setCheckable(true);
        connect(act.skins[i], &QAction::triggered, this, [this, i]() { guarded([&]() { chooseSkin(i); }); });
    }
}

void TKVEditFrm::createMenus()
{
    QMenuBar *bar = menuBar();
    FileMenu = bar->addMenu(tr("&File"));
    FileMenu->setObjectName(QStringLiteral("FileMenu"));
    FileMenu->addAction(act.open);
    QAction *afterOpen = FileMenu->addSeparator();
    FileMenu->addActions({act.save, act.saveAs, act.importMat});
    QAction *beforeExit = FileMenu->addSeparator();
    FileMenu->addAction(act.exit);
    if (m_mode.HideFileCommands) {
        for (QAction *a : {act.open, afterOpen, act.save, act.saveAs, act.importMat, beforeExit, act.matID})
            a->setVisible(false);
    }

    QMenu *edit = bar->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("EditMenu"));
    edit->addActions({act.addLumoMat, act.newMat, act.newActivity, act.deleteMat});

    AppearanceMenu = bar->addMenu(tr("Appearance"));
    AppearanceMenu->setObjectName(QStringLiteral("AppearanceMenu"));
    for (QAction *a : act.skins)
        AppearanceMenu->addAction(a);
    connect(AppearanceMenu, &QMenu::aboutToShow, this,
            [this]() { act.skins[TKVSkins::IndexOfSkin(TKVSkins::CurrentSkin())]->setChecked(true); });

    QMenu *help = bar->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    help->addActions({act.helpIndex, act.helpContents});
    help->addSeparator();
    help->addActions({act.about, act.glInfo});
}

void TKVEditFrm::createToolBars()
{
    const auto dropDown = [this](QToolBar *bar, QMenu *menu, const char *name, const QString &text,
                                 const QString &hint, const QString &icon) {
        auto *button = new QToolButton(bar);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(text);
        button->setToolTip(hint);
        button->setStatusTip(hint);
        if (!icon.isEmpty())
            button->setIcon(m_icons.Icon(icon));
        button->setMenu(menu);
        button->setPopupMode(QToolButton::InstantPopup);
        button->setAutoRaise(true);
        button->setIconSize(bar->iconSize());
        bar->addWidget(button);
        return button;
    };

    // The mats' toolbar.
    MatSoundMenu = new QMenu(this);
    MatSoundMenu->setObjectName(QStringLiteral("MatSoundMenu"));
    MatSoundMenu->addActions({act.matSound[0], act.matSound[1], act.matSound[2], act.matSound[3]});
    connect(MatSoundMenu, &QMenu::aboutToShow, this, [this]() { refreshSoundMenu(false); });
    m_matsToolBar->addActions({act.newMat, act.deleteMat, act.matHome, act.renameMat, act.matUp, act.matDown});
    MatSoundButton = dropDown(m_matsToolBar, MatSoundMenu, "MatSoundButton", tr("Sound"),
                              tr("Add audio instructions"), QStringLiteral("play"));
    m_matsToolBar->addAction(act.matID);
    // The sound of a mat is offered once a mat is chosen (or made).
    MatSoundButton->setEnabled(false);

    // The activities' toolbar.
    ActivitySoundMenu = new QMenu(this);
    ActivitySoundMenu->setObjectName(QStringLiteral("ActivitySoundMenu"));
    ActivitySoundMenu->addActions(
        {act.activitySound[0], act.activitySound[1], act.activitySound[2], act.activitySound[3]});
    connect(ActivitySoundMenu, &QMenu::aboutToShow, this, [this]() { refreshSoundMenu(true); });
    m_activitiesToolBar->addActions({act.newActivity, act.editActivity, act.deleteActivity, act.activityHome,
                                     act.activityUp, act.activityDown});
    ActivitySoundButton = dropDown(m_activitiesToolBar, ActivitySoundMenu, "ActivitySoundButton", tr("Sound"),
                                   tr("Add audio instructions"), QStringLiteral("play"));

    // The main toolbar: save, then the 3D view's commands.
    m_mainToolBar = new QToolBar(tr("Main"), this);
    m_mainToolBar->setObjectName(QStringLiteral("MainToolBar"));
    m_mainToolBar->setIconSize(QSize(32, 32));
    m_mainToolBar->setMovable(false);
    m_mainToolBar->setFloatable(false);
    m_mainToolBar->addAction(act.saveButton);
    m_mainToolBar->addSeparator();

    GridMenu = new QMenu(this);
    GridMenu->setObjectName(QStringLiteral("GridMenu"));
    GridMenu->addAction(act.showGrid);
    GridColourMenu = GridMenu->addMenu(tr("Grid colour"));
    GridColourMenu->setObjectName(QStringLiteral("GridColourMenu"));
    auto *palette = new QWidget(GridColourMenu);
    palette->setObjectName(QStringLiteral("GridPalette"));
    auto *paletteLayout = new QGridLayout(palette);
    paletteLayout->setContentsMargins(4, 4, 4, 4);
    paletteLayout->setSpacing(2);
    const QList<QColor> colours = GridPalette();
    for (int i = 0; i < colours.size(); ++i) {
        auto *swatchButton = new QToolButton(palette);
        swatchButton->setObjectName(QStringLiteral("GridColour%1").arg(i));
        swatchButton->setIcon(swatch(colours[i]));
        swatchButton->setToolTip(colours[i].name());
        swatchButton->setAutoRaise(true);
        paletteLayout->addWidget(swatchButton, i / 4, i % 4);
        connect(swatchButton, &QToolButton::clicked, this, [this, colour = colours[i]]() {
            GridMenu->close();
            guarded([&]() { chooseGridColour(colour); });
        });
    }
    auto *paletteAction = new QWidgetAction(GridColourMenu);
    paletteAction->setDefaultWidget(palette);
    GridColourMenu->addAction(paletteAction);
    GridMenu->addAction(act.showAxes);
    connect(GridMenu, &QMenu::aboutToShow, this, &TKVEditFrm::refreshGridMenu);
    GridButton = dropDown(m_mainToolBar, GridMenu, "GridButton", tr("Grid"), tr("Set grid options"), QString());
    GridButton->setIcon(gridIcon());

    ViewDefaultsMenu = new QMenu(this);
    ViewDefaultsMenu->setObjectName(QStringLiteral("ViewDefaultsMenu"));
    ViewDefaultsMenu->addActions({act.usePersp, act.useTop});
    ViewDefaultsButton = dropDown(m_mainToolBar, ViewDefaultsMenu, "ViewDefaultsButton", tr("View defaults"),
                                  tr("View defaults"), QString());
    ViewDefaultsButton->setIcon(cameraIcon());
    m_mainToolBar->addSeparator();

    // Rotate and flip act as soon as they are pressed; the right button turns the other way.
    m_mainToolBar->addAction(act.deleteObject);
    TBoardViewController &controller = m_board->controller();
    for (QAction *a : {act.rotateObject, act.flipObject}) {
        auto *button = new TRightClickToolButton(m_mainToolBar);
        button->setObjectName(a == act.rotateObject ? QStringLiteral("RotateButton") : QStringLiteral("FlipButton"));
        button->setActOnPress(true);
        button->setDefaultAction(a);
        button->setIconSize(m_mainToolBar->iconSize());
        button->setAutoRaise(true);
        const bool rotate = a == act.rotateObject;
        connect(button, &TRightClickToolButton::rightClicked, &controller, [&controller, rotate]() {
            if (rotate)
                controller.rotateSelected(false);
            else
                controller.flipSelected(false);
        });
        m_mainToolBar->addWidget(button);
        (rotate ? RotateButton : FlipButton) = button;
    }
    m_mainToolBar->addAction(act.snap);
    addToolBar(Qt::TopToolBarArea, m_mainToolBar);

    m_hintLabel = new QLabel(QStringLiteral(" "), this);
    m_hintLabel->setObjectName(QStringLiteral("HintLabel"));
    statusBar()->addWidget(m_hintLabel, 1);
}

QList<QColor> TKVEditFrm::GridPalette()
{
    return {Qt::black,           Qt::white,        Qt::gray,         Qt::darkGray,
            Qt::red,             Qt::darkRed,      Qt::yellow,       QColor(255, 165, 0),
            Qt::green,           Qt::darkGreen,    Qt::cyan,         Qt::darkCyan,
            Qt::blue,            Qt::darkBlue,     Qt::magenta,      QColor(128, 0, 128)};
}

void TKVEditFrm::readStartFile()
{
    const QString path = m_document->currentFile();
    bool read = false;
    if (QFileInfo(path).isFile())
        read = guarded([&]() { m_document->Open(path); });
    m_filling = true;
    MatsList->clear();
    MatsList->addItems(m_document->matNames());
    m_filling = false;
    // A refused file leaves the set empty; Save would then make the file anew.
    if (!read || m_document->matCount() == 0)
        showNoMat();
}

void TKVEditFrm::applyWindowPlacement()
{
    PlaceMainWindow(*this, m_settings.Position, m_settings.Maximised);
}

void TKVEditFrm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_firstShow)
        return;
    m_firstShow = false;
    // The mats a third of the height, the objects half of it.
    resizeDocks({m_matsDock, m_objectsDock}, {height() / 3, height() / 2}, Qt::Vertical);
    refreshTitle();
    if (m_document->matCount() > 0)
        guarded([&]() { selectMat(0); });
    // After the first frame: the question about lost work comes over a
    // window that is there, and the opening prompt follows it.
    QTimer::singleShot(0, this, [this]() {
        offerRecoveredWork();
        if (!m_settings.ShowInfo && m_options.AllowIntro)
            QTimer::singleShot(100, this, &TKVEditFrm::showIntro);
    });
}

void TKVEditFrm::keepRecoveryCopies()
{
    const QString folder = m_options.RecoveryFolder.isEmpty()
                               ? TKVRecovery::FolderIn(m_options.Base.CommonDataFolder)
                               : m_options.RecoveryFolder;
    m_recovery = new TKVRecovery(folder, QStringLiteral("kveditor1"), QStringLiteral("kvm"), this);
    if (m_options.RecoveryDelay >= 0)
        m_recovery->setDelay(m_options.RecoveryDelay);
    // The copy is the set in its own file format; pictures and sounds are
    // named, not embedded, and stay where the set found them.
    m_recovery->setWriter([this](const QString &path) { SaveMatSet(path, m_document->mats()); },
                          [this]() { return m_document->currentFile(); });
}

void TKVEditFrm::offerRecoveredWork()
{
    if (!isVisible())
        return;
    m_recovery->offerOrphans(
        [this]() {
            return m_questions->confirmYesNo(tr("Kivo closed before your work was saved. Do you want it back?"));
        },
        [this](const TKVRecoveryCopy &copy) {
            return guarded([&]() {
                m_board->controller().setNotReady();
                m_document->Open(copy.DataFile);
                // The work belongs to the file it came from, not to its copy,
                // and it is not on disk there: Save writes it back to that file.
                m_document->setCurrentFile(copy.OriginalFile);
                m_document->markModified();
                showWholeSet();
            });
        });
}

void TKVEditFrm::showIntro()
{
    if (!isVisible())
        return;
    TIntroFrm intro(this);
    const int result = intro.exec();
    m_settings.ShowInfo = intro.DontAskAgain();
    if (result == mrOk)
        guarded([&]() { newMat(); });
}

TKVHelpWindow *TKVEditFrm::helpWindow()
{
    if (!m_help)
        m_help = new TKVHelpWindow(TKVHelpWindow::HelpFolder(m_folders.ExeFolder, QStringLiteral("KVEditor")), this);
    return m_help;
}

// ---------------------------------------------------------------- selection and display

TKVMat *TKVEditFrm::currentMat() const
{
    return m_document->mat(m_shownMat);
}

int TKVEditFrm::selectedEntry() const
{
    return ActivitiesList->currentRow();
}

void TKVEditFrm::selectMat(int index)
{
    TKVMat *mat = m_document->mat(index);
    if (!mat) {
        showNoMat();
        return;
    }
    m_player->Close();
    m_shownMat = index;
    m_filling = true;
    MatsList->setCurrentRow(index);
    m_filling = false;
    m_board->showMat(*mat);
    rebuildActivityList(mat->ActivityIndex + 1);
    showCurrentActivity();
    MatSoundButton->setEnabled(true);
    refreshStates();
}

void TKVEditFrm::showNoMat()
{
    m_shownMat = -1;
    m_filling = true;
    MatsList->setCurrentRow(-1);
    ActivitiesList->clear();
    m_filling = false;
    m_board->showEmptyBoard();
    InstructionsMemo->clear();
    TargetList->clear();
    SoundLabel->clear();
    refreshStates();
}

void TKVEditFrm::rebuildActivityList(int entry)
{
    m_filling = true;
    ActivitiesList->clear();
    if (const TKVMat *mat = currentMat()) {
        ActivitiesList->addItems(TKVEditorDocument::ActivityEntries(*mat));
        ActivitiesList->setCurrentRow(qBound(0, entry, ActivitiesList->count() - 1));
    }
    m_filling = false;
}

void TKVEditFrm::activityChosen(int entry)
{
    TKVMat *mat = currentMat();
    if (mat && entry >= 0 && entry != mat->ActivityIndex + 1) {
        mat->ActivityIndex = entry - 1;
        showCurrentActivity();
        m_board->showCurrentActivity(*mat);
        refreshStates();
    }
    m_player->Close();
}

void TKVEditFrm::showCurrentActivity()
{
    TKVMat *mat = currentMat();
    const int entry = selectedEntry();
    if (!mat || entry < 0) {
        InstructionsMemo->clear();
        TargetList->clear();
        SoundLabel->clear();
        return;
    }
    TActivity *activity = entry > 0 ? mat->GetActivity(entry - 1) : nullptr;
    if (!activity) {
        mat->ActivityIndex = -1;
        TargetList->clear();
        InstructionsMemo->setPlainText(tr("Mat with no activities"));
        act.showAxes->setChecked(mat->ShowAxes);
        SoundLabel->clear();
        m_board->putRobotHome(*mat);
        return;
    }
    mat->ActivityIndex = entry - 1;
    act.showAxes->setChecked(activity->ShowAxes);
    InstructionsMemo->setPlainText(activity->Instructions);
    TargetList->clear();
    TargetList->addItems(TKVEditorDocument::TargetLines(*activity));
    SoundLabel->setText(QFileInfo(activity->SoundPath(m_folders)).fileName());
    m_board->putRobotHome(*mat);
}

void TKVEditFrm::refreshStates()
{
    const int entry = selectedEntry();
    const TKVEditorCommandStates s
        = m_document->CommandStates(m_shownMat, entry, ActivitiesList->count());
    act.matHome->setEnabled(s.MatHome);
    GridButton->setEnabled(s.MatSelected);
    ViewDefaultsButton->setEnabled(s.MatSelected);
    act.deleteMat->setEnabled(s.MatSelected);
    act.renameMat->setEnabled(s.MatSelected);
    act.matID->setEnabled(s.MatSelected);
    act.matUp->setEnabled(s.MoveMatUp);
    act.matDown->setEnabled(s.MoveMatDown);
    act.saveButton->setEnabled(s.SaveButton);
    act.newActivity->setEnabled(s.MatSelected);
    act.editActivity->setEnabled(s.ActivitySelected);
    act.deleteActivity->setEnabled(s.ActivitySelected);
    act.activityHome->setEnabled(s.ActivitySelected);
    ActivitySoundButton->setEnabled(s.ActivitySelected);
    act.activityUp->setEnabled(s.MoveActivityUp);
    act.activityDown->setEnabled(s.MoveActivityDown);
    MatSoundButton->setEnabled(MatSoundButton->isEnabled() && s.MatSelected);
}

void TKVEditFrm::refreshTitle()
{
    setWindowTitle(m_document->Caption());
    // Every change of the set ends by showing its mark here, so this is where
    // unsaved work is handed on to its recovery copy.
    if (m_recovery && m_document->modified())
        m_recovery->workChanged();
}

void TKVEditFrm::markModified()
{
    m_document->markModified();
    refreshStates();
    refreshTitle();
}

void TKVEditFrm::refreshObjectButtons()
{
    const bool on = m_board->controller().hasSelection();
    for (QAction *a : {act.deleteObject, act.rotateObject, act.flipObject})
        a->setEnabled(on);
}

// ---------------------------------------------------------------- events and closing

bool TKVEditFrm::event(QEvent *event)
{
    // The hint of whatever is under the mouse shows in the status bar.
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent *>(event)->tip();
        m_hintLabel->setText(tip.isEmpty() ? QStringLiteral(" ") : tip);
        return true;
    }
    return QMainWindow::event(event);
}

bool TKVEditFrm::eventFilter(QObject *watched, QEvent *event)
{
    // Delete in the mats list deletes the mat.
    if (watched == MatsList && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        if (act.deleteMat->isEnabled())
            guarded([this]() { deleteMat(); });
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

QMenu *TKVEditFrm::createPopupMenu()
{
    // Panels and toolbars stay where they are: there is nothing to offer.
    return nullptr;
}

void TKVEditFrm::closeEvent(QCloseEvent *event)
{
    bool agreed = false;
    guarded([&]() { agreed = m_document->ConfirmClose(*m_questions); });
    if (!agreed) {
        event->ignore();
        return;
    }
    m_player->Close();
    guarded([this]() { writeSettings(); });
    // The program ends normally: whatever was not saved was given up.
    m_recovery->discard();
    event->accept();
}

void TKVEditFrm::writeSettings()
{
    std::unique_ptr<QSettings> store = m_options.OpenSettings ? m_options.OpenSettings() : OpenEditorSettings();
    if (!store)
        return;
    m_settings.Skin = TKVSkins::CurrentSkin();
    m_settings.Maximised = isMaximized();
    m_settings.Position = MainWindowPositionToStore(*this);
    m_settings.Save(*store);
    store->sync();
}
