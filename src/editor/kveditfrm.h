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
class QDockWidget;
class QLabel;
class QToolBar;
class TGLView;
class TKVActivitiesPanel;
class TKVEditorActivityCommands;
class TKVEditorBoard;
class TKVEditorFileCommands;
class TKVEditorGuard;
class TKVEditorMatCommands;
class TKVEditorMessageBoxes;
class TKVEditorQuestions;
class TKVEditorSoundCommands;
class TKVEditorUndoCommands;
class TKVEditorViewMenus;
class TKVHelpWindow;
class TKVInfoPanel;
class TKVMatsPanel;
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

// The mat editor's main window: the mats and their activities in two panels
// on the left, the 3D view of the chosen mat in the middle, the object
// library and the chosen activity's details on the right. The set, the mat
// on show and the rules of every command live in TKVEditorDocument; the
// command groups pass on what the user chose, and the panels, the board and
// the title follow the document's signals. This class only puts the parts
// together.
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
    TKVRecovery *recovery() const;

    // The window's parts.
    TKVEditorFileCommands &fileCommands() const { return *m_files; }
    TKVEditorMatCommands &matCommands() const { return *m_matCommands; }
    TKVEditorActivityCommands &activityCommands() const { return *m_activityCommands; }
    TKVEditorSoundCommands &soundCommands() const { return *m_sounds; }
    TKVEditorViewMenus &viewMenus() const { return *m_viewMenus; }
    TKVEditorUndoCommands &undoCommands() const { return *m_undoCommands; }
    TKVMatsPanel &matsPanel() const { return *m_matsPanel; }
    TKVActivitiesPanel &activitiesPanel() const { return *m_activitiesPanel; }
    TKVInfoPanel &infoPanel() const { return *m_infoPanel; }
    TObjectLibraryPanel &libraryPanel() const { return *m_libraryPanel; }

    // The mat shown, -1 for none.
    int selectedMat() const;
    // The activities list's entry, -1 for none (0 is "none").
    int selectedEntry() const;

signals:
    // The 3D view drew its first frame.
    void firstFrameDrawn();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    QMenu *createPopupMenu() override;

private:
    void createCentre();
    void createPanels();
    void createCommands();
    void createHelp();
    void createMenus();
    // The user's store: the one the start options name, else the editor's.
    std::unique_ptr<QSettings> openSettings() const;
    void createToolBars();
    void followDocument();
    void readStartFile();
    void writeSettings();
    void showIntro();
    void refreshTitle();
    void refreshSurprises();

    TKVEditorStartOptions m_options;
    TKivoIni m_ini;
    TKVStartupFolders m_folders;
    TKVEditorMode m_mode;
    TKivoIcons m_icons{QString()};
    TKVEditorSettings m_settings;
    std::unique_ptr<TKVEditorMessageBoxes> m_boxes;
    TKVEditorQuestions *m_questions = nullptr;
    std::unique_ptr<TKVEditorGuard> m_guard;
    std::unique_ptr<TKVEditorDocument> m_document;
    std::unique_ptr<TKVEditorBoard> m_board;
    TKVSoundPlayer *m_player = nullptr;
    QPointer<TKVHelpWindow> m_help;
    bool m_firstShow = true;

    TKVMatsPanel *m_matsPanel = nullptr;
    TKVActivitiesPanel *m_activitiesPanel = nullptr;
    TKVInfoPanel *m_infoPanel = nullptr;
    QDockWidget *m_objectsDock = nullptr;
    TObjectLibraryPanel *m_libraryPanel = nullptr;
    TKVEditorFileCommands *m_files = nullptr;
    TKVEditorMatCommands *m_matCommands = nullptr;
    TKVEditorActivityCommands *m_activityCommands = nullptr;
    TKVEditorSoundCommands *m_sounds = nullptr;
    TKVEditorViewMenus *m_viewMenus = nullptr;
    TKVEditorUndoCommands *m_undoCommands = nullptr;
    QToolBar *m_mainToolBar = nullptr;
    QLabel *m_hintLabel = nullptr;
    // What the child will not see of the mat on show.
    QLabel *m_surpriseLabel = nullptr;
    // Help: index, contents, about, the OpenGL information and F1.
    QList<QAction *> m_helpActions;
};
