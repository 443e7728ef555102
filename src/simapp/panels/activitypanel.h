#pragma once

#include "startupfolders.h"
#include "kivoicons.h"
#include "kivoguard.h"
#include "kivosession.h"
#include "kivosounds.h"
#include "runcontroller.h"

#include <QDockWidget>

#include <utility>

class QAction;
class QTextBrowser;
class QToolBar;
class QUrl;

// The "Activity" panel: the page of the current activity (or of the mat,
// without one) with the toolbar that steps through the activities and plays
// their spoken instructions. Closed by its close box it stays closed, mat
// after mat, until "Show instructions" brings it back.
class TActivityPanel : public QDockWidget
{
    Q_OBJECT
public:
    TActivityPanel(TKivoSession &session,
                   TRunController &run,
                   TKivoSounds &sounds,
                   const TKivoGuard &guard,
                   const TKVStartupFolders &folders,
                   QWidget *parent);

    QTextBrowser *browser() const { return m_browser; }
    QToolBar *toolBar() const { return m_toolBar; }

    // Shows the current mat's page.
    void ShowActivityPage();
    // Steps through the activities (the board follows the session).
    void ChooseActivity(TActivityStep step);
    // Follows a link of the page: "go" is the next activity.
    void ActivityLinkClicked(const QUrl &url);
    // The toolbar's buttons for the current mat and the sound.
    void refreshToolbar();

    QAction *nextAction = nullptr;
    QAction *previousAction = nullptr;
    QAction *resetAction = nullptr;
    QAction *playAction = nullptr;
    QAction *pauseAction = nullptr;
    QAction *stopAction = nullptr;
    // For the main toolbar: brings the panel back after its close box.
    QAction *showAction = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void matChanged(TKVMat *mat);
    void FillActivityPage();
    void playInstructions();

    TKivoSession &m_session;
    TKivoSounds &m_sounds;
    const TKivoGuard &m_guard;
    TKVStartupFolders m_folders;
    QToolBar *m_toolBar;
    QTextBrowser *m_browser;
    bool m_closedByUser = false;
    TKivoIcons m_icons;
    // The mat and activity whose instructions a reader was last told.
    std::pair<qint32, int> m_instructionsSaid{-1, -1};
};
