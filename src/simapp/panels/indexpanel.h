#pragma once

#include "startupfolders.h"
#include "kivoicons.h"
#include "kivoguard.h"
#include "kivosession.h"

#include <QDockWidget>

class QAction;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QToolBar;
class QUrl;
class TObjectLibraryPanel;

// The "Index" panel: the index page whose pictures choose a shipped mat, the
// "3D Objects" tab with the object library, and the "Extra mats" tab listing
// the shared mats and the user's own (shown only while there are any), where
// the user's own can be deleted. Closed by its close box, a toolbar button
// brings it back.
class TIndexPanel : public QDockWidget
{
    Q_OBJECT
public:
    TIndexPanel(TKivoSession &session,
                const TKivoGuard &guard,
                const TKVStartupFolders &folders,
                QWidget *parent);

    QTabWidget *tabs() const { return m_tabs; }
    QTextBrowser *indexBrowser() const { return m_indexBrowser; }
    QListWidget *userMatList() const { return m_userMatList; }
    TObjectLibraryPanel *libraryPanel() const { return m_library; }
    QListWidget *libraryList() const;
    // The toolbar with "Show the index", shown while the panel is closed.
    QToolBar *toolBar() const { return m_toolBar; }

    // The index page and the mat list with or without pictures.
    void setPictures(bool on);
    // Follows a link of the index page: "!name" links show their mats.
    void IndexLinkClicked(const QUrl &url);
    // Deletes the user's mat chosen in the list, after asking.
    void DeleteUserMat();
    // Shows the tab that lists the current mat: the index for shipped mats,
    // the extra mats (with the mat chosen) for the others.
    void showTabOfCurrentMat();
    // Brings the extra mats tab forward with the current mat chosen.
    void showUserMats();

    QAction *showAction = nullptr;
    QAction *deleteUserMatAction = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void loadIndexPage();
    void refreshUserMatList();
    void refreshExtraMatsTab();
    void selectCurrentMat();

    TKivoSession &m_session;
    const TKivoGuard &m_guard;
    TKVStartupFolders m_folders;
    bool m_pictures = true;
    QTabWidget *m_tabs;
    QTextBrowser *m_indexBrowser;
    TObjectLibraryPanel *m_library;
    QListWidget *m_userMatList;
    QToolBar *m_toolBar;
    TKivoIcons m_icons;
};
