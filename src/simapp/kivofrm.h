#pragma once

#include "kivoicons.h"
#include "kivoguard.h"
#include "kivoini.h"
#include "kivoquestions.h"
#include "kivosession.h"
#include "printcommands.h"
#include "runcontroller.h"
#include "startupfolders.h"
#include "usersettings.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

class TRobotNarrator;
class TPathView;
class QAction;
class QLabel;
class QListWidget;
class QTimer;
class QToolBar;
class QToolButton;
class TActivityPanel;
class TFileCommands;
class TGLView;
class TIndexPanel;
class TKVRecovery;
class TKivoBoard;
class TKivoHelp;
class TKivoScene;
class TKivoSounds;
class TMatCommands;
class TEditCommands;
class TObjectCommands;
class TOptionsCommands;
class TLargeButtons;
class TPrintCommands;
class TProgramPanel;
class TRewardView;
class TShellCommands;
class TSplashFrm;
class TViewCommands;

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
    // Called when the window is first shown.
    std::function<void()> OnFirstShow;
    // The picture shown while the program starts (none when null): it goes
    // when the window is first shown, or before a message box of the start-up.
    QPointer<TSplashFrm> Splash;
    // Who answers the window's questions (not owned); message boxes when not given.
    TKivoQuestions *Questions = nullptr;
    // Whether the system has a sound output now; asked of the system when not given.
    std::function<bool()> SoundOutputAvailable;
    // Where recovery copies of unsaved work are kept; empty: in the data
    // folder of Base.
    QString RecoveryFolder;
    // Milliseconds from a change to its recovery copy; the copy's own default when negative.
    int RecoveryDelay = -1;
    // How printing reaches the printer (the system's dialogs when not given).
    TPrintOptions Printing;
};

// The simulator's main window: the 3D view of the board with the robot in the
// middle, the program panel on the left, the activity and index panels on the
// right, menus and the main toolbar above. It makes the panels and the
// commands, each a class of its own, wires them to the session (the work
// that is open) and to the board, and keeps the start-up order, the close
// query and the settings.
class TKivoFrm : public QMainWindow
{
    Q_OBJECT
public:
    explicit TKivoFrm(TKivoStartOptions options = TKivoStartOptions(), QWidget *parent = nullptr);
    ~TKivoFrm() override;

    TKivoSession &session() { return m_session; }
    TProgramRunner &runner() { return m_run.runner(); }
    TRunController &runController() { return m_run; }
    TKivoBoard &board() { return *m_board; }
    TKivoScene &scene();
    const TKVStartupFolders &folders() const { return m_folders; }
    const TKivoIni &ini() const { return m_ini; }
    TKVSimulatorSettings &settings() { return m_settings; }
    TProgramPanel *programPanel() const { return m_program; }
    TActivityPanel *activityPanel() const { return m_activity; }
    TIndexPanel *indexPanel() const { return m_index; }
    TFileCommands *fileCommands() const { return m_files; }
    TShellCommands *shellCommands() const { return m_shells; }
    TEditCommands *editCommands() const { return m_edits; }
    TPrintCommands *printCommands() const { return m_prints; }
    TKVRecovery *recovery() const { return m_recovery; }
    TGLView *view() const;
    QLabel *scoreLabel() const { return m_scoreLabel; }
    QLabel *rewardLabel() const;
    QLabel *tryAgainLabel() const;
    QToolBar *mainToolBar() const { return m_mainToolBar; }
    // Frames the 3D view has drawn.
    int framesDrawn() const;

    // Toolbars, the list's toolbar and the robot's buttons at the top or the bottom.
    void SetToolbarsAtTop(bool top);

    void setVisible(bool visible) override;

signals:
    // The 3D view drew its first frame.
    void firstFrameDrawn();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    QMenu *createPopupMenu() override;

private:
    // Start-up, in this order.
    void loadStartupMats();
    void loadExtraMats(const QString &path);
    void createCentre();
    // A screen reader hears where the robot is through the view's words.
    void followRobotInWords();
    // F6 and Shift+F6 go from panel to panel.
    void cyclePanelsWithF6();
    void createPanels();
    void createActions();
    void createMenus();
    void createToolBars();
    void applyStoredSettings();
    // The user's store: the one the start options name, else the simulator's.
    std::unique_ptr<QSettings> openSettings() const;
    void applyWindowPlacement();
    void fitToolBarIcons();
    // The right-hand panels' width and the activity panel's height from the
    // settings file, the left panels' width.
    void applyDockSizes();
    void showWhatsNew();
    void finishSplash();
    // Offers back the work of an earlier run that ended before it was saved.
    void offerRecoveredWork();
    void keepRecoveryCopies();
    // Closing.
    bool confirmExit();
    void writeSettings();

    // After "New" the board, the page and the runner start afresh.
    void showNewProgram();
    void refreshCaption();
    // A message in the status bar's hint label, kept for a few seconds
    // unless the user points at something with a hint of its own.
    void showNotice(const QString &text);

    TKivoStartOptions m_options;
    TKivoIni m_ini;
    TKVStartupFolders m_folders;
    // Drawn and shipped button pictures, from the folders above.
    TKivoIcons m_icons{QString()};
    TKVSimulatorSettings m_settings;
    std::unique_ptr<TMessageBoxQuestions> m_boxes;
    TKivoQuestions *m_questions = nullptr;
    std::unique_ptr<TKivoGuard> m_guard;
    TKivoSession m_session;
    TRunController m_run;
    TPathView *m_pathView = nullptr;
    // Goes before the session and the run it follows.
    std::unique_ptr<TKivoBoard> m_board;
    bool m_firstShow = true;

    // Panels and commands.
    TKivoSounds *m_sounds = nullptr;
    TProgramPanel *m_program = nullptr;
    TRobotNarrator *m_narrator = nullptr;
    TActivityPanel *m_activity = nullptr;
    TIndexPanel *m_index = nullptr;
    TFileCommands *m_files = nullptr;
    TViewCommands *m_views = nullptr;
    TOptionsCommands *m_optionsCommands = nullptr;
    TLargeButtons *m_largeButtons = nullptr;
    TKivoHelp *m_help = nullptr;
    TKVRecovery *m_recovery = nullptr;
    TMatCommands *m_mats = nullptr;
    TObjectCommands *m_objects = nullptr;
    TEditCommands *m_edits = nullptr;
    TShellCommands *m_shells = nullptr;
    TPrintCommands *m_prints = nullptr;
    struct TWindowActions
    {
        QAction *exit = nullptr;
        QAction *resetColours = nullptr;
        QAction *shellDesigner = nullptr;
        QAction *shellGallery = nullptr;
    } m_act;

    // Widgets.
    TRewardView *m_reward = nullptr;
    TRewardView *m_tryAgain = nullptr;
    QLabel *m_scoreLabel = nullptr;
    QLabel *m_hintLabel = nullptr;
    QTimer *m_noticeTimer = nullptr;
    QString m_notice;
    QToolBar *m_mainToolBar = nullptr;
    QToolButton *m_rotateButton = nullptr;
    QToolButton *m_panButton = nullptr;
};
