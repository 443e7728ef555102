#pragma once

#include "editordocument.h"
#include "editormode.h"
#include "kivoicons.h"
#include "kivoini.h"
#include "kvskins.h"
#include "soundfrm.h"
#include "startupfolders.h"
#include "usersettings.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QDockWidget;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QToolBar;
class QToolButton;
class TGLView;
class TKVEditorBoard;
class TKVEditorMessageBoxes;
class TKVEditorQuestions;
class TKVHelpWindow;
class TKVRecovery;
class TKVSoundPlayer;
class TObjectLibraryPanel;

// What the editor starts with besides its settings.
struct TKVEditorStartOptions
{
    TKVBaseFolders Base = TKVBaseFolders::FromSystem();
    // The per-user store; the real one when not given.
    std::function<std::unique_ptr<QSettings>()> OpenSettings;
    // Who answers the window's questions (not owned); message boxes when not given.
    TKVEditorQuestions *Questions = nullptr;
    // The opening prompt after start-up (when the stored flag allows it).
    bool AllowIntro = true;
    // Asks the new-mat wizard's picture; the picture-open dialog when not given.
    std::function<QString()> ChoosePicture;
    // What the recorder window asks of the world (its file name, its inputs).
    TSoundFrmOptions Recorder;
    // Where copies of unsaved work are kept; the shared data folder's when empty.
    QString RecoveryFolder;
    // The time from a change to its recovery copy; the default when negative.
    int RecoveryDelay = -1;
};

// The mat editor's main window: the mats and their activities in two lists
// on the left, the 3D view of the chosen mat in the middle, the object
// library and the chosen activity's details on the right. The set itself and
// the rules of every command live in TKVEditorDocument; the window passes on
// what the user chose and shows the result.
class TKVEditFrm : public QMainWindow
{
    Q_OBJECT
public:
    explicit TKVEditFrm(TKVEditorStartOptions options = TKVEditorStartOptions(), QWidget *parent = nullptr);
    ~TKVEditFrm() override;

    TKVEditorDocument &document() { return *m_document; }
    const TKVEditorMode &mode() const { return m_mode; }
    const TKVStartupFolders &folders() const { return m_folders; }
    TKVEditorSettings &settings() { return m_settings; }
    TKVEditorBoard &board() { return *m_board; }
    TGLView *view() const;
    TKVSoundPlayer *soundPlayer() const { return m_player; }
    TKVHelpWindow *helpWindow();
    // Opens a mat-set file as "Open" does, without its dialog: the file named
    // on the command line (a double click in a file manager). A refused file
    // is reported and the set on show stays.
    void OpenMatSetFile(const QString &path);
    // Keeps a copy of unsaved work for the next start after a crash.
    TKVRecovery *recovery() const { return m_recovery; }

    QListWidget *MatsList = nullptr;
    QListWidget *ActivitiesList = nullptr;
    QPlainTextEdit *InstructionsMemo = nullptr;
    QListWidget *TargetList = nullptr;
    QLabel *SoundLabel = nullptr;
    TObjectLibraryPanel *LibraryPanel = nullptr;

    // The mat shown, -1 for none.
    int selectedMat() const { return m_shownMat; }
    // The activities list's entry, -1 for none (0 is "none").
    int selectedEntry() const;

signals:
    // The 3D view drew its first frame.
    void firstFrameDrawn();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    QMenu *createPopupMenu() override;

private:
    // Start-up.
    void createCentre();
    void createPanels();
    void createActions();
    void createMenus();
    void createToolBars();
    void readStartFile();
    void applyWindowPlacement();
    void writeSettings();
    void showIntro();
    // Runs a handler; whatever it throws is shown as an error.
    bool guarded(const std::function<void()> &work);
    void onTriggered(QAction *action, std::function<void()> handler);

    // Selection and display.
    void selectMat(int index);
    void showNoMat();
    void rebuildActivityList(int entry);
    void activityChosen(int entry);
    void showCurrentActivity();
    void refreshStates();
    void refreshTitle();
    void markModified();
    TKVMat *currentMat() const;

    // Commands.
    void openFile();
    void readMatSet(const QString &path);
    // Shows the set the document holds now, from its first mat.
    void showWholeSet();
    void keepRecoveryCopies();
    void offerRecoveredWork();
    void saveFile();
    void saveFileAs();
    void importMat();
    void newMat();
    void addMakersMat();
    void renameMat();
    void deleteMat();
    void moveMat(int delta);
    void matHome();
    void matID();
    void activityHome();
    void newActivity();
    void editActivity();
    void deleteActivity();
    void moveActivity(int delta);
    // Sounds of the mat (`activity` false) or of the chosen activity.
    void refreshSoundMenu(bool activity);
    void addSound(bool activity);
    void recordSound(bool activity);
    void playSound(bool activity);
    void removeSound(bool activity);
    QString soundPath(bool activity) const;
    // The 3D view's menus.
    void refreshGridMenu();
    void showGrid(bool on);
    void chooseGridColour(const QColor &colour);
    void showAxes(bool on);
    void useViewFor(bool perspective);
    void chooseSkin(int index);
    void refreshObjectButtons();

    TKVEditorStartOptions m_options;
    TKivoIni m_ini;
    TKVStartupFolders m_folders;
    TKVEditorMode m_mode;
    TKivoIcons m_icons{QString()};
    TKVEditorSettings m_settings;
    std::unique_ptr<TKVEditorMessageBoxes> m_boxes;
    TKVEditorQuestions *m_questions = nullptr;
    std::unique_ptr<TKVEditorDocument> m_document;
    std::unique_ptr<TKVEditorBoard> m_board;
    TKVSoundPlayer *m_player = nullptr;
    QPointer<TKVHelpWindow> m_help;
    int m_shownMat = -1;
    bool m_firstShow = true;
    TKVRecovery *m_recovery = nullptr;
    bool m_filling = false;

    QDockWidget *m_matsDock = nullptr;
    QDockWidget *m_activitiesDock = nullptr;
    QDockWidget *m_objectsDock = nullptr;
    QDockWidget *m_infoDock = nullptr;
    QToolBar *m_mainToolBar = nullptr;
    QToolBar *m_matsToolBar = nullptr;
    QToolBar *m_activitiesToolBar = nullptr;
    QLabel *m_hintLabel = nullptr;
    QActionGroup *m_skinGroup = nullptr;

public:
    // The window's commands, by the names tests and toolbars find them by.
    struct TActions
    {
        QAction *open = nullptr;
        QAction *save = nullptr;     // the File menu's entry
        QAction *saveButton = nullptr; // the toolbar's button
        QAction *saveAs = nullptr;
        QAction *importMat = nullptr;
        QAction *exit = nullptr;
        QAction *addLumoMat = nullptr;
        QAction *newMat = nullptr;
        QAction *newActivity = nullptr;
        QAction *deleteMat = nullptr;
        QAction *matHome = nullptr;
        QAction *renameMat = nullptr;
        QAction *matUp = nullptr;
        QAction *matDown = nullptr;
        QAction *matID = nullptr;
        QAction *activityHome = nullptr;
        QAction *editActivity = nullptr;
        QAction *deleteActivity = nullptr;
        QAction *activityUp = nullptr;
        QAction *activityDown = nullptr;
        QAction *helpIndex = nullptr;
        QAction *helpContents = nullptr;
        QAction *about = nullptr;
        QAction *glInfo = nullptr;
        QAction *helpScreen = nullptr;
        QAction *showGrid = nullptr;
        QAction *showAxes = nullptr;
        QAction *usePersp = nullptr;
        QAction *useTop = nullptr;
        QAction *deleteObject = nullptr;
        QAction *rotateObject = nullptr;
        QAction *flipObject = nullptr;
        QAction *snap = nullptr;
        // The sound drop-downs: add, record, play, remove.
        QAction *matSound[4] = {};
        QAction *activitySound[4] = {};
        QAction *skins[TKVSkins::Count] = {};
    } act;
    QMenu *FileMenu = nullptr;
    QMenu *GridMenu = nullptr;
    QMenu *GridColourMenu = nullptr;
    QMenu *ViewDefaultsMenu = nullptr;
    QMenu *AppearanceMenu = nullptr;
    QMenu *MatSoundMenu = nullptr;
    QMenu *ActivitySoundMenu = nullptr;
    QToolButton *MatSoundButton = nullptr;
    QToolButton *ActivitySoundButton = nullptr;
    QToolButton *GridButton = nullptr;
    QToolButton *ViewDefaultsButton = nullptr;
    QToolButton *RotateButton = nullptr;
    QToolButton *FlipButton = nullptr;

    // The grid colour palette's colours, in the order it shows them.
    static QList<QColor> GridPalette();
};
