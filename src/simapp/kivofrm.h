#pragma once

#include "cameracontroller.h"
#include "commandlisteditor.h"
#include "kivoini.h"
#include "kivoquestions.h"
#include "kvcolorscheme.h"
#include "kvdocument.h"
#include "kvmat.h"
#include "programrunner.h"
#include "recentfiles.h"
#include "startupfolders.h"
#include "usersettings.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <future>
#include <memory>

class QAction;
class QActionGroup;
class QComboBox;
class QDockWidget;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QTabWidget;
class QTextBrowser;
class QTimer;
class QToolBar;
class QToolButton;
class QUrl;
class QVBoxLayout;
class TGLView;
class TKivoScene;
class TKVHelpWindow;
class TKVSoundPlayer;

// What the simulator starts with besides its settings.
struct TKivoStartOptions
{
    TKVBaseFolders Base = TKVBaseFolders::FromSystem();
    // The program file named on the command line (empty for none).
    QString CommandLineFile;
    // The what's-new window after start-up (when the stored option allows it).
    bool AllowWhatsNew = true;
    // The per-user store; the real one when not given.
    std::function<std::unique_ptr<QSettings>()> OpenSettings;
    // Called when the window is first shown (the splash goes then).
    std::function<void()> OnFirstShow;
};

// How "Choose activity" moves through the mat's activities.
enum class TActivityStep { Next, Previous, Reset };

// The simulator's main window: the 3D view of the board with the robot, the
// robot's buttons and the command list on the left, the activity page and the
// index with the object library and the user's mats on the right. Its handlers
// are short: the runner, the command-list editor, the document, the activity
// check and the placing rules hold the logic; the window applies what they give.
class TKivoFrm : public QMainWindow
{
    Q_OBJECT
public:
    explicit TKivoFrm(TKivoStartOptions options = TKivoStartOptions(), QWidget *parent = nullptr);
    ~TKivoFrm() override;

    // Tests answer the questions themselves (not owned; nullptr: message boxes).
    void setQuestions(TKivoQuestions *questions);

    // Operations of the window.
    void ShowMat(qint32 id);
    void ChooseActivity(TActivityStep step);
    void ShowActivityPage();
    void FillActivityPage();
    void PlaySound();
    void PauseSound();
    void StopSound();
    void PlayProgramSound(const QString &fileName);
    void DeleteUserMat();
    void ApplySkin(int index);
    bool OpenProgramFile(const QString &path);

    // Runner and command list.
    void RunProgram();
    void StopProgram();
    void RunnerFrame(double seconds);
    void AppendCommand(quint8 code);
    void ReturnToStart();

    // File menu.
    void NewClick();
    void OpenClick();
    void SaveClick();
    void SaveAsClick();
    void ReopenClick(int index);

    // Views.
    void ChooseView(TViewKind view);
    void SetToolbarsAtTop(bool top);

    // Placing objects (board point in scene units, already under the mouse).
    bool DropLibraryObject(qint32 libID, const QPointF &viewPoint);
    void DeleteSelectedObject();

    // Read-only state for callers and tests.
    qint32 currentMatID() const { return m_currentID; }
    TKVMat *currentMat() const;
    TMatSet &mats() { return m_mats; }
    TProgramRunner &runner() { return m_runner; }
    TCommandListEditor &commandEditor() { return *m_editor; }
    TKVDocument &document() { return m_document; }
    TKivoScene &scene() { return *m_scene; }
    TCameraController &cameraController() { return m_camera; }
    const TKVStartupFolders &folders() const { return m_folders; }
    const TKivoIni &ini() const { return m_ini; }
    TKVSimulatorSettings &settings() { return m_settings; }
    TKVRecentFiles &recentFiles() { return m_recent; }
    TGLView *view() const { return m_view; }
    QListWidget *commandList() const { return m_commandList; }
    QListWidget *userMatList() const { return m_userMatList; }
    QListWidget *libraryList() const { return m_libraryList; }
    QTabWidget *indexTabs() const { return m_indexTabs; }
    QTextBrowser *indexBrowser() const { return m_indexBrowser; }
    QTextBrowser *activityBrowser() const { return m_activityBrowser; }
    QLabel *scoreLabel() const { return m_scoreLabel; }
    QLabel *rewardLabel() const { return m_rewardLabel; }
    QDockWidget *commandsDock() const { return m_commandsDock; }
    QDockWidget *navigationDock() const { return m_navigationDock; }
    QToolBar *mainToolBar() const { return m_mainToolBar; }
    QToolBar *listToolBar() const { return m_listToolBar; }
    QAction *action(const QString &name) const;
    int soundState() const { return m_soundState; }
    int skinIndex() const { return m_skin; }
    // Frames the 3D view has drawn.
    int framesDrawn() const;

    // Follows a link of the index page or the activity page.
    void IndexLinkClicked(const QUrl &url);
    void ActivityLinkClicked(const QUrl &url);

signals:
    // The 3D view drew its first frame.
    void firstFrameDrawn();

public slots:
    // Commands whose dialogs come with the mat tools; visible, disabled until wired.
    void AddMatBtnClick();
    void SetHomeSquareClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    QMenu *createPopupMenu() override;

private:
    // Start-up.
    void loadStartupMats();
    void createActions();
    void createMenus();
    void createToolBars();
    void createDocks();
    void createCentre();
    void applyStoredSettings();
    void applyWindowPlacement();
    void loadIndexPage();
    void loadExtraMats(const QString &path, bool clearList);
    void timerFired();
    void writeSettings();
    bool confirmExit();

    // Keeping the widgets in line with the logic.
    void refillCommandList();
    void applyRunner();
    void applyControls();
    void refreshActivityToolbar();
    void refreshCaption();
    void refreshSaveButtons();
    void updateScore();
    void showReward(bool on);
    void placeReward();
    void modified();
    void afterCommandEdit(bool changed);
    void rebuildRecentMenu();
    void addUserMatEntry(TKVMat *mat);
    void refreshUserMatList();
    void refreshExtraMatsTab();
    void fillLibraryList(int categoryIndex);
    void fillLibraryListOnce();
    QString helpFolder() const;
    TKVHelpWindow *helpWindow();
    void applyView();
    void markNotReady();
    TViewRect viewerRect() const;
    QImage matPicture(const TKVMat &mat);
    bool buildBoard(TKVMat &mat, bool keepView);
    void runGuarded(const std::function<void()> &work);
    TKVSaveHooks saveHooks();
    void saveTo(const QString &path);
    QString dialogFolder() const;
    void selectionChanged(bool selected);
    void refreshOptionsMenu();
    void refreshBackgroundMenu();
    void refreshObjectButtons();

    // Mouse over the 3D view.
    void viewMousePress(QMouseEvent *event);
    void viewMouseMove(QMouseEvent *event);
    void viewMouseRelease(QMouseEvent *event);
    void viewWheel(QWheelEvent *event);
    std::optional<QVector3D> boardPointAt(const QPointF &point, bool forMove) const;

    TKivoStartOptions m_options;
    TKivoIni m_ini;
    TKVStartupFolders m_folders;
    TKVSimulatorSettings m_settings;
    TKVRecentFiles m_recent;
    TKVDocument m_document;
    TMatSet m_mats;
    qint32 m_currentID = -1;
    TKVColorScheme m_heldShell;
    bool m_defaultColours = true;
    std::unique_ptr<TKivoScene> m_scene;
    TCameraController m_camera;
    TProgramRunner m_runner;
    std::unique_ptr<TMessageBoxQuestions> m_boxes;
    TKivoQuestions *m_questions = nullptr;
    // Forwards the editor's questions to whoever answers them now.
    class TQuestionRelay;
    std::unique_ptr<TQuestionRelay> m_relay;
    std::unique_ptr<TCommandListEditor> m_editor;
    std::vector<TKVMat *> m_userMats; // the "Extra mats" list, in list order
    int m_soundState = 0;
    int m_skin = 0;
    bool m_activityPanelClosedByUser = false;
    bool m_firstShow = true;
    bool m_firstFrameSeen = false;
    bool m_libraryListFilled = false;
    bool m_closing = false;
    QPointer<QWidget> m_activityPanel;

    // Widgets.
    TGLView *m_view = nullptr;
    QWidget *m_centre = nullptr;
    QLabel *m_rewardLabel = nullptr;
    QLabel *m_scoreLabel = nullptr;
    QLabel *m_hintLabel = nullptr;
    QToolBar *m_mainToolBar = nullptr;
    QToolBar *m_indexToolBar = nullptr;
    QToolBar *m_listToolBar = nullptr;
    QToolBar *m_activityToolBar = nullptr;
    QDockWidget *m_navigationDock = nullptr;
    QDockWidget *m_commandsDock = nullptr;
    QDockWidget *m_activityDock = nullptr;
    QDockWidget *m_indexDock = nullptr;
    QVBoxLayout *m_commandsLayout = nullptr;
    QWidget *m_navigationPanel = nullptr;
    QListWidget *m_commandList = nullptr;
    QTextBrowser *m_activityBrowser = nullptr;
    QTextBrowser *m_indexBrowser = nullptr;
    QTabWidget *m_indexTabs = nullptr;
    QWidget *m_libraryPage = nullptr;
    QComboBox *m_libraryCombo = nullptr;
    QListWidget *m_libraryList = nullptr;
    QListWidget *m_userMatList = nullptr;
    QWidget *m_userMatPage = nullptr;
    QMenu *m_reopenMenu = nullptr;
    QMenu *m_optionsMenu = nullptr;
    QMenu *m_backgroundMenu = nullptr;
    QMenu *m_appearanceMenu = nullptr;
    QTimer *m_timer = nullptr;
    TKVSoundPlayer *m_sound = nullptr;
    TKVHelpWindow *m_help = nullptr;
    QToolButton *m_rotateButton = nullptr;
    QToolButton *m_panButton = nullptr;
    QAction *m_projectorSeparator = nullptr;

    // The start mat's picture, decoded ahead on another thread.
    struct TPictureAhead
    {
        QString Path;
        std::future<QImage> Picture;
    } m_pictureAhead;

    // Dragging a library entry from the list onto the view.
    qint32 m_draggedLibID = 0;
};
