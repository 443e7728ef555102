#pragma once

#include "kivoguard.h"
#include "kivoicons.h"
#include "printsetup.h"
#include "startupfolders.h"

#include <QImage>
#include <QObject>
#include <QPageSize>
#include <functional>
#include <memory>

class QAction;
class QPrinter;
class QWidget;
class TKivoSession;
class TKVMat;
class TGLView;

// How printing reaches the printer and the user; every part has a default
// (the system's dialogs, the shipped robot picture, today).
struct TPrintOptions
{
    // The print dialog: true when confirmed (see TPrintSetup).
    std::function<bool(QPrinter &, QWidget *parent)> ChoosePrinter;
    // The page and printer setup: true when confirmed.
    std::function<bool(QPrinter &, QWidget *parent)> SetUpPrinter;
    // Called after each band of a printed picture.
    std::function<void()> BandPrinted;
};

// The simulator's printing: the File menu's "Print.." items ("Mat",
// "Command list + activity", "Command list + mat", "Kivo"), "Printer setup"
// and the toolbar's "Print command list and activity". Every print first
// makes sure the name printed as its title is known, asking for it as the
// settings file's name-prompt mode says.
class TPrintCommands : public QObject
{
    Q_OBJECT
public:
    TPrintCommands(QWidget *window,
                   TKivoSession &session,
                   TGLView *view,
                   const TKivoGuard &guard,
                   const TKVStartupFolders &folders,
                   int namePromptMode,
                   const TKivoIcons &icons,
                   TPrintOptions options = TPrintOptions());
    ~TPrintCommands() override;

    // Whether printing may go on: at once in mode 0, and in mode 1 while a
    // name is known; otherwise after the name dialog's OK, whose name is
    // kept. False when the dialog was cancelled.
    bool EnsureUserName();
    const QString &UserName() const { return m_userName; }

    void PrintMatPicture();
    void PrintViewSnapshot();
    void PrintCommandPage(bool withPicture);
    void PrinterSetupClick();

    // The enabled state of the menu's items as it opens.
    void refreshMenu();
    // The toolbar button follows whether the program has commands.
    void setCommandListEnabled(bool hasCommands);

    // The printer of the run, kept between prints.
    QPrinter &printer();

    QAction *printMatAction = nullptr;
    QAction *printListActivityAction = nullptr;
    QAction *printListMatAction = nullptr;
    QAction *printKivoAction = nullptr;
    QAction *printerSetupAction = nullptr;
    QAction *printListAction = nullptr;

private:
    TPrintSetup setup();
    // Opens a picture preview of `kind` over the window and prints on its OK.
    template<typename TPreview>
    void previewAndPrint(const QImage &picture);
    QImage robotTop();

    QWidget *m_window;
    TKivoSession &m_session;
    TGLView *m_view;
    const TKivoGuard &m_guard;
    TKVStartupFolders m_folders;
    int m_namePrompt;
    TPrintOptions m_options;
    std::unique_ptr<QPrinter> m_printer;
    // The paper chosen in "Printer setup", kept for the rest of the run;
    // invalid until one is chosen.
    QPageSize m_paper;
    QString m_userName;
    QImage m_robotTop;
};
