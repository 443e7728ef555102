#include "kveditfrm.h"
#include "touchscrolling.h"

#include "kvlanguagemenu.h"
#include "kvviewqualitymenu.h"

#include "highcontrast.h"

#include "aboutfrm.h"
#include "activitiespanel.h"
#include "editoractivitycommands.h"
#include "editorboard.h"
#include "editorfilecommands.h"
#include "editorguard.h"
#include "editormatcommands.h"
#include "editorquestions.h"
#include "editorsoundcommands.h"
#include "editorundocommands.h"
#include "editorviewmenus.h"
#include "glinfofrm.h"
#include "glview.h"
#include "infopanel.h"
#include "introfrm.h"
#include "kivoaction.h"
#include "largertext.h"
#include "kivoscene.h"
#include "kvhelpwindow.h"
#include "kvrecovery.h"
#include "kvskins.h"
#include "kvsoundplayer.h"
#include "mainwindowplacement.h"
#include "matspanel.h"
#include "panelcycle.h"
#include "objectlibrary.h"
#include "objectlibrarypanel.h"
#include "objectplacing.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>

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
    m_guard = std::make_unique<TKVEditorGuard>(*m_questions);
    m_player = new TKVSoundPlayer(this);

    // The views' buffers are made with the quality the user chose before this start.
    TKVViewQualityMenu::ApplyStoredQuality(*openSettings());
    createCentre();
    createPanels();
    createCommands();
    createHelp();
    createToolBars();
    createMenus();
    followDocument();
    m_libraryPanel->setLibrarySource([this]() -> const TKVLibrary & { return m_board->scene().library(); });
    // The lists follow "Larger text".
    for (QWidget *w : std::initializer_list<QWidget *>{m_matsPanel->list(), m_activitiesPanel->list(),
                                                        m_libraryPanel->list()})
        TLargerText::instance().add(w);
    TLargerText::instance().applyStored();

    QString recoveryFolder = m_options.RecoveryFolder;
    if (recoveryFolder.isEmpty()) {
        // Copies an editor left in the folder it shared with the simulator
        // come along to the editor's own.
        recoveryFolder = TKVRecovery::EditorFolderIn(m_options.Base.CommonDataFolder);
        TKVRecovery::MoveOrphans(TKVRecovery::FolderIn(m_options.Base.CommonDataFolder), recoveryFolder,
                                 QStringLiteral("kveditor1"));
    }
    m_files->keepRecoveryCopies(recoveryFolder, m_options.RecoveryDelay);
    readStartFile();

    std::unique_ptr<QSettings> store = m_options.OpenSettings ? m_options.OpenSettings() : OpenEditorSettings();
    if (store)
        m_settings.Load(*store);
    m_viewMenus->chooseSkin(THighContrast::StartSkin(m_settings.Skin), true);
    PlaceMainWindow(*this, m_settings.Position, m_settings.Maximised);
    refreshTitle();
    // Fingers flick the window's lists instead of choosing rows as they pass.
    TouchScrolling::enableUnder(this);
    // Last: the robot's model file was read meanwhile on the second core.
    m_board->loadContent();
}

// This body runs before the members are destroyed, so the controller drops its pointer while both
// the board and the document still exist, in whatever order they go afterwards.
TKVEditFrm::~TKVEditFrm()
{
    // The board lets go of the mat before the set goes.
    m_board->controller().setMat(nullptr);
}

TGLView *TKVEditFrm::view() const
{
    return m_board->view();
}

TKVRecovery *TKVEditFrm::recovery() const
{
    return m_files->recovery();
}

int TKVEditFrm::selectedMat() const
{
    return m_document->currentMatIndex();
}

int TKVEditFrm::selectedEntry() const
{
    return m_activitiesPanel->selectedEntry();
}

void TKVEditFrm::OpenMatSetFile(const QString &path)
{
    m_guard->run([&]() { m_files->readMatSet(path); });
}

// ---------------------------------------------------------------- the parts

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
        QTimer::singleShot(0, m_libraryPanel, &TObjectLibraryPanel::ensureFilled);
    });
    TBoardViewController &controller = m_board->controller();
    connect(&controller, &TBoardViewController::modified, this, [this]() {
        const TObjectPlacer &placer = m_board->controller().placer();
        const TKVLibObject *entry = FindLibObject(m_board->scene().library(), placer.lastEditedLibID());
        m_document->markModified(
            TKVEditorDocument::ObjectEditText(placer.lastEdit(), entry ? LibraryEntryName(*entry) : QString()));
    });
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

    m_matsPanel = new TKVMatsPanel(*m_document, *m_guard, this);
    addDockWidget(Qt::LeftDockWidgetArea, m_matsPanel);
    m_activitiesPanel = new TKVActivitiesPanel(*m_document, *m_guard, this);
    addDockWidget(Qt::LeftDockWidgetArea, m_activitiesPanel);
    splitDockWidget(m_matsPanel, m_activitiesPanel, Qt::Vertical);

    // The object library.
    m_objectsDock = new QDockWidget(tr("3D Objects"), this);
    m_objectsDock->setObjectName(QStringLiteral("ObjectsDock"));
    m_objectsDock->setFeatures(QDockWidget::DockWidgetMovable);
    m_libraryPanel = new TObjectLibraryPanel(m_objectsDock);
    m_objectsDock->setWidget(m_libraryPanel);
    addDockWidget(Qt::RightDockWidgetArea, m_objectsDock);
    // A drag from the object list ends any drag in the view.
    connect(m_libraryPanel, &TObjectLibraryPanel::dragStarted, &m_board->controller(),
            &TBoardViewController::cancelMouseDrag);
    connect(m_libraryPanel, &TObjectLibraryPanel::errorOccurred, this,
            [this](const QString &m) { m_questions->error(m); });

    m_infoPanel = new TKVInfoPanel(*m_document, this);
    addDockWidget(Qt::RightDockWidgetArea, m_infoPanel);
    splitDockWidget(m_objectsDock, m_infoPanel, Qt::Vertical);

    // F6 and Shift+F6 go round the panels in the order they stand on screen.
    new TPanelCycle(this, {m_matsPanel, m_activitiesPanel, m_board->view(), m_objectsDock, m_infoPanel});
}

void TKVEditFrm::createCommands()
{
    m_files = new TKVEditorFileCommands(this, *m_document, *m_guard);
    m_matCommands = new TKVEditorMatCommands(this, *m_document, *m_board, *m_guard, m_options.ChoosePicture);
    const TKVEditorSoundTools sounds{m_player, m_options.Recorder};
    m_activityCommands = new TKVEditorActivityCommands(this, *m_document, *m_guard, sounds);
    m_sounds = new TKVEditorSoundCommands(this, *m_document, *m_guard, sounds);
    m_viewMenus = new TKVEditorViewMenus(this, *m_document, *m_board, *m_guard);
    m_undoCommands = new TKVEditorUndoCommands(this, *m_document, *m_guard);
    m_undoCommands->setBeforeStep([this]() { m_board->controller().cancelMouseDrag(); });
    m_matsPanel->setDeleteAction(m_matCommands->deleteMatAction);
}

void TKVEditFrm::createHelp()
{
    const auto make = [this](const char *name, const QString &text) {
        QAction *a = MakeKivoAction(this, m_icons, name, text, QString(), QString());
        m_helpActions << a;
        return a;
    };
    QAction *index = make("actHelpIndex", tr("Help index"));
    QAction *contents = make("actHelpContents", tr("Help contents"));
    QAction *about = make("actAbout", tr("About"));
    QAction *glInfo = make("actGLInfo", tr("OpenGL info"));
    QAction *screen = make("actHelpScreen", tr("Help"));
    screen->setShortcut(QKeySequence(Qt::Key_F1));
    addAction(screen);

    const QString helpFolder = TKVHelpWindow::HelpFolder(m_folders.ExeFolder, QStringLiteral("KVEditor"));
    const bool help = TKVHelpWindow::HasContents(helpFolder);
    index->setEnabled(help);
    contents->setEnabled(help);
    m_guard->onTriggered(contents, [this]() { helpWindow()->ShowContents(); });
    m_guard->onTriggered(index, [this]() { helpWindow()->ShowIndex(); });
    m_guard->onTriggered(screen, [this]() { helpWindow()->ShowTopic(QStringLiteral("screen")); });
    m_guard->onTriggered(about, [this]() {
        TAboutFrm box(this, m_folders.ExeFolder);
        box.exec();
    });
    m_guard->onTriggered(glInfo, [this]() {
        TGLInfoFrm info(this);
        info.FillGLInfo(m_board->view());
        info.exec();
    });
}

std::unique_ptr<QSettings> TKVEditFrm::openSettings() const
{
    return m_options.OpenSettings ? m_options.OpenSettings() : OpenEditorSettings();
}

void TKVEditFrm::createMenus()
{
    QMenuBar *bar = menuBar();
    bar->addMenu(m_files->fileMenu);

    QMenu *edit = bar->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("EditMenu"));
    edit->addActions({m_undoCommands->undoAction, m_undoCommands->redoAction});
    edit->addSeparator();
    edit->addActions({m_matCommands->addMakersMatAction, m_matCommands->newMatAction,
                      m_activityCommands->newActivityAction, m_matCommands->deleteMatAction});
    // The main toolbar's object buttons, for the keyboard.
    edit->addSeparator();
    edit->addActions({m_viewMenus->deleteObjectAction, m_viewMenus->rotateObjectAction,
                      m_viewMenus->flipObjectAction, m_viewMenus->snapAction});

    bar->addMenu(m_viewMenus->appearanceMenu);
    // The editor has no Options menu; the language and the view quality are the window's look too.
    m_viewMenus->appearanceMenu->addSeparator();
    m_viewMenus->appearanceMenu->addMenu(new TKVLanguageMenu(
        m_viewMenus->appearanceMenu, [this](const QString &text) { m_questions->information(text); }));
    // The main toolbar's drop-down menus, for the keyboard.
    m_viewMenus->appearanceMenu->addSeparator();
    m_viewMenus->appearanceMenu->addMenu(m_viewMenus->gridMenu);
    m_viewMenus->appearanceMenu->addMenu(m_viewMenus->viewDefaultsMenu);
    m_viewMenus->appearanceMenu->addMenu(new TKVViewQualityMenu(
        m_viewMenus->appearanceMenu, [this]() { return openSettings(); },
        [this](const QString &text) { m_questions->information(text); }));

    QMenu *help = bar->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    help->addActions({m_helpActions[0], m_helpActions[1]});
    help->addSeparator();
    help->addActions({m_helpActions[2], m_helpActions[3]});
}

void TKVEditFrm::createToolBars()
{
    const TKVEditorMatCommands &mats = *m_matCommands;
    QToolBar *matsBar = m_matsPanel->toolBar();
    matsBar->addActions({mats.newMatAction, mats.deleteMatAction, mats.matHomeAction, mats.renameMatAction,
                         mats.matUpAction, mats.matDownAction});
    m_sounds->addButton(matsBar, false);
    matsBar->addAction(mats.matIDAction);

    const TKVEditorActivityCommands &acts = *m_activityCommands;
    QToolBar *actsBar = m_activitiesPanel->toolBar();
    actsBar->addActions({acts.newActivityAction, acts.editActivityAction, acts.deleteActivityAction,
                         acts.activityHomeAction, acts.activityUpAction, acts.activityDownAction});
    m_sounds->addButton(actsBar, true);

    // The lists' toolbars by keyboard: each key works while the keyboard is in
    // its panel, so Delete stays the 3D view's there and Ctrl+Up is the mats'
    // in the mats and the activities' in the activities.
    const auto inPanel = [](QWidget *panel, std::initializer_list<std::pair<QAction *, QKeySequence>> keys) {
        for (const auto &[action, key] : keys)
            SetActionKeys(action, {key}, panel);
    };
    inPanel(m_matsPanel, {{mats.deleteMatAction, QKeySequence(Qt::Key_Delete)},
                          {mats.matHomeAction, QKeySequence(Qt::CTRL | Qt::Key_H)},
                          {mats.renameMatAction, QKeySequence(Qt::Key_F2)},
                          {mats.matUpAction, QKeySequence(Qt::CTRL | Qt::Key_Up)},
                          {mats.matDownAction, QKeySequence(Qt::CTRL | Qt::Key_Down)},
                          {mats.matIDAction, QKeySequence(Qt::CTRL | Qt::Key_I)}});
    inPanel(m_activitiesPanel, {{acts.editActivityAction, QKeySequence(Qt::Key_F2)},
                                {acts.deleteActivityAction, QKeySequence(Qt::Key_Delete)},
                                {acts.activityHomeAction, QKeySequence(Qt::CTRL | Qt::Key_H)},
                                {acts.activityUpAction, QKeySequence(Qt::CTRL | Qt::Key_Up)},
                                {acts.activityDownAction, QKeySequence(Qt::CTRL | Qt::Key_Down)}});
    m_sounds->setKeys(m_matsPanel, m_activitiesPanel);

    // The main toolbar: save, then the 3D view's commands.
    m_mainToolBar = new QToolBar(tr("Main"), this);
    m_mainToolBar->setObjectName(QStringLiteral("MainToolBar"));
    m_mainToolBar->setIconSize(QSize(32, 32));
    m_mainToolBar->setMovable(false);
    m_mainToolBar->setFloatable(false);
    m_mainToolBar->addAction(m_files->saveButtonAction);
    m_undoCommands->addToolButtons(m_mainToolBar);
    m_mainToolBar->addSeparator();
    m_viewMenus->addToolButtons(m_mainToolBar);
    addToolBar(Qt::TopToolBarArea, m_mainToolBar);

    m_hintLabel = new QLabel(QStringLiteral(" "), this);
    m_hintLabel->setObjectName(QStringLiteral("HintLabel"));
    statusBar()->addWidget(m_hintLabel, 1);
    m_surpriseLabel = new QLabel(this);
    m_surpriseLabel->setObjectName(QStringLiteral("SurpriseLabel"));
    m_surpriseLabel->setAccessibleName(tr("What the child will not see"));
    m_surpriseLabel->setStyleSheet(QStringLiteral("color: #a04000;"));
    statusBar()->addPermanentWidget(m_surpriseLabel);
}

void TKVEditFrm::followDocument()
{
    // The board shows the mat on show and its current activity; the sound
    // of the one before stops.
    connect(m_document.get(), &TKVEditorDocument::currentMatChanged, this, [this]() {
        m_player->Close();
        if (TKVMat *mat = m_document->currentMat()) {
            m_board->showMat(*mat);
            m_board->putRobotHome(*mat);
        } else {
            m_board->showEmptyBoard();
        }
    });
    connect(m_document.get(), &TKVEditorDocument::currentActivityChanged, this, [this]() {
        m_player->Close();
        if (TKVMat *mat = m_document->currentMat()) {
            m_board->controller().clearSelection();
            m_board->showCurrentActivity(*mat);
        }
    });
    // A renamed mat is called by its new name in the view's words.
    connect(m_document.get(), &TKVEditorDocument::matsChanged, m_board.get(),
            &TKVEditorBoard::sayWhatIsSelected);
    connect(m_document.get(), &TKVEditorDocument::homeChanged, this, [this]() {
        if (const TKVMat *mat = m_document->currentMat())
            m_board->putRobotHome(*mat);
    });
    // What the child will not see is told as soon as it is so.
    for (auto signal : {&TKVEditorDocument::currentActivityChanged, &TKVEditorDocument::workChanged})
        connect(m_document.get(), signal, this, &TKVEditFrm::refreshSurprises);
    connect(m_document.get(), &TKVEditorDocument::currentMatChanged, this, &TKVEditFrm::refreshSurprises);
    connect(m_document.get(), &TKVEditorDocument::modifiedChanged, this, &TKVEditFrm::refreshTitle);
    connect(m_document.get(), &TKVEditorDocument::fileNameChanged, this, &TKVEditFrm::refreshTitle);
}

void TKVEditFrm::refreshTitle()
{
    setWindowTitle(m_document->Caption());
}

void TKVEditFrm::refreshSurprises()
{
    m_surpriseLabel->setText(m_document->Surprises().join(QLatin1Char(' ')));
}

// ---------------------------------------------------------------- start-up

void TKVEditFrm::readStartFile()
{
    // A refused file leaves the set empty; the first save asks before it
    // replaces that file.
    m_guard->run([&]() { m_document->OpenStartFile(); });
    if (m_document->matCount() == 0)
        m_document->setCurrentMat(-1);
}

void TKVEditFrm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_firstShow)
        return;
    m_firstShow = false;
    // The mats a third of the height, the objects half of it.
    resizeDocks({m_matsPanel, m_objectsDock}, {height() / 3, height() / 2}, Qt::Vertical);
    refreshTitle();
    if (m_document->matCount() > 0)
        m_guard->run([&]() { m_document->setCurrentMat(0); });
    // After the first frame: the question about lost work comes over a
    // window that is there, and the opening prompt follows it.
    // Work given back is what the teacher came for: no new mat is offered then.
    QTimer::singleShot(0, this, [this]() {
        const bool recovered = isVisible() && m_files->offerRecoveredWork();
        if (!recovered && !m_settings.ShowInfo && m_options.AllowIntro)
            QTimer::singleShot(100, this, &TKVEditFrm::showIntro);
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
        m_guard->run([&]() { m_matCommands->newMat(); });
}

// The help window is made at its first use and then kept. It is a child of this window, which
// deletes it.
TKVHelpWindow *TKVEditFrm::helpWindow()
{
    if (!m_help)
        m_help = new TKVHelpWindow(TKVHelpWindow::HelpFolder(m_folders.ExeFolder, QStringLiteral("KVEditor")), this);
    return m_help;
}

// ---------------------------------------------------------------- events and closing

bool TKVEditFrm::event(QEvent *event)
{
    // The hint of whatever is under the mouse shows in the status bar.
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent *>(event)->tip();
        // An empty tip arrives when the mouse leaves an item, and a space then takes the place of
        // the old hint.
        m_hintLabel->setText(tip.isEmpty() ? QStringLiteral(" ") : tip);
        // Handled here and not passed on: QMainWindow would show the tip as a temporary status bar
        // message, which hides the hint label while it lasts.
        return true;
    }
    return QMainWindow::event(event);
}

// A null menu means that a right click on a dock title or a toolbar opens nothing.
QMenu *TKVEditFrm::createPopupMenu()
{
    // Panels and toolbars stay where they are: there is nothing to offer.
    return nullptr;
}

void TKVEditFrm::closeEvent(QCloseEvent *event)
{
    bool agreed = false;
    m_guard->run([&]() { agreed = m_document->ConfirmClose(*m_questions); });
    if (!agreed) {
        event->ignore();
        return;
    }
    m_player->Close();
    m_guard->run([this]() { writeSettings(); });
    // The program ends normally: whatever was not saved was given up.
    recovery()->discard();
    event->accept();
}

// Takes skin, size state and position from the running program at the moment of closing; the other
// settings, such as ShowInfo, are written as they stand in m_settings. Without a store nothing is
// written.
void TKVEditFrm::writeSettings()
{
    std::unique_ptr<QSettings> store = m_options.OpenSettings ? m_options.OpenSettings() : OpenEditorSettings();
    if (!store)
        return;
    m_settings.Skin = TKVSkins::CurrentSkin();
    m_settings.Maximised = isMaximized();
    m_settings.Position = MainWindowPositionToStore(*this);
    m_settings.Save(*store);
    // Writes the values out now rather than leaving it to the store's own time.
    store->sync();
}
