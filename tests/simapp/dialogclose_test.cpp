// Every dialog of ours ends with Cancel when its window is closed by the close
// box, whatever it was showing: one row per dialog. The close comes through
// the dialog's QWindow as the window manager's does (see ui::closeByCloseBox).
#include "aboutfrm.h"
#include "editfrm.h"
#include "exitfrm.h"
#include "glinfofrm.h"
#include "insertcmdfrm.h"
#include "namefrm.h"
#include "speedfrm.h"
#include "warningfrm.h"
#include "whatsnewfrm.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "common/uievents.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

// Shows real dialogs and ends them as a user would, with the close box or with Return and Escape,
// then checks that they are hidden and what result they hold. Two tables give a make function per
// dialog that puts it in the state to be tested; the loops show it, wait for its window, send the
// event and read the result. The waiting must come first, because the events are meant for a
// window that is really on screen. Two further tests use the name dialog alone, one inside exec()
// and one typing into it.
const QString contentFolder = QStringLiteral(KIVO_SOURCE_DIR "/content/");

// Holds a factory, not a dialog, so each widget is built only when its row runs and is destroyed
// before the next row starts.
struct DialogRow
{
    const char *name;
    std::function<std::unique_ptr<TKVDialog>()> make;
    // What else must hold after the close (optional).
    std::function<void(TKVDialog &)> after;
};

// The cast is unchecked: a row's after function must name the same type that its make function
// builds.
template<class T>
T &as(TKVDialog &d)
{
    return static_cast<T &>(d);
}

} // namespace

TEST(DialogClose, CloseBoxEndsEveryDialogWithCancel)
{
    const DialogRow rows[] = {
        {"about", [] { return std::make_unique<TAboutFrm>(nullptr, contentFolder); }, {}},
        {"OpenGL information", [] { return std::make_unique<TGLInfoFrm>(); }, {}},
        {"change command",
         [] {
             auto d = std::make_unique<TEditFrm>(nullptr, QString());
             d->SetCommandCode(0);
             d->CommandBtns[1]->click(); // another command chosen, so OK is live
             return d;
         },
         {}},
        {"exit",
         [] {
             auto d = std::make_unique<TExitFrm>(nullptr, TKVStartupFolders::BesideProgram(contentFolder));
             QImage drawing(64, 64, QImage::Format_ARGB32);
             // A new QImage has undefined pixels until it is filled.
             drawing.fill(Qt::green);
             d->SetUp(true, drawing, drawing);
             return d;
         },
         {}},
        {"insert command",
         [] { return std::make_unique<TInsertCmdFrm>(nullptr, QString()); },
         [](TKVDialog &d) { EXPECT_EQ(as<TInsertCmdFrm>(d).ChosenCode(), -1) << "nothing chosen"; }},
        {"name",
         [] {
             auto d = std::make_unique<TNameFrm>();
             // With a name entered OK is available, so Cancel is not merely the one way out that
             // was left.
             d->NameEdit->setText(QStringLiteral("Ann"));
             return d;
         },
         {}},
        {"speed",
         [] {
             auto d = std::make_unique<TSpeedFrm>();
             d->SetUpPauseTime(1.0);
             return d;
         },
         {}},
        // The caller counts this Cancel as Yes.
        {"command limit warning",
         [] { return std::make_unique<TWarningFrm>(nullptr, contentFolder); },
         {}},
        {"what's new",
         [] { return std::make_unique<TWhatsNewFrm>(nullptr, QStringLiteral("/nonexistent-folder/")); },
         {}},
    };
    for (const DialogRow &row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<TKVDialog> dialog = row.make();
        dialog->show();
        // A failed ASSERT leaves the whole test, so the rows after this one are not run.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        EXPECT_FALSE(dialog->windowTitle().trimmed().isEmpty()) << "every window has its title";
        EXPECT_TRUE(ui::closeByCloseBox(dialog.get()));
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), mrCancel);
        // An empty std::function throws when called, so rows without an extra check are skipped.
        // The dialog is only hidden by now, and its members can still be read.
        if (row.after)
            row.after(*dialog);
    }
}

TEST(DialogClose, CloseBoxEndsAWaitingDialogWithCancel)
{
    // The same close while the caller waits in exec(), as the main window does.
    TNameFrm dialog;
    // Queued before exec() and run by its event loop, since exec() returns only once the dialog
    // has ended. The wait inside is an EXPECT on purpose of flow: an ASSERT would leave the lambda
    // before the close, and exec() would go on waiting.
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        ui::closeByCloseBox(&dialog);
    });
    EXPECT_EQ(dialog.exec(), mrCancel);
}

namespace {

// A key event as the keyboard sends it to the widget with the focus;
// `repeat` marks the repeats of a key held down.
void sendKey(QWidget *dialog, Qt::Key key, bool repeat)
{
    // The target is picked once, so press and release reach the same widget even when the press
    // closes the dialog. A key the widget ignores travels up to its parents, which is how the
    // dialog gets to see it.
    QWidget *target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), repeat);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), repeat);
    QApplication::sendEvent(target, &release);
}

struct KeyRow
{
    const char *name;
    std::function<std::unique_ptr<TKVDialog>()> make;
    int onReturn;              // the result Return ends it with
    // Null leaves the starting focus unchecked. The name is matched with inherits(), so a base
    // class will do: "QAbstractSpinBox" accepts any spin box derived from it.
    const char *focusedClass;  // where the keyboard starts
};

} // namespace

TEST(DialogKeys, ReturnPressesTheDefaultButtonAndEscapeCancelsOnlyForKeysPressedWhileShown)
{
    const KeyRow rows[] = {
        {"set speed",
         [] {
             auto d = std::make_unique<TSpeedFrm>();
             d->SetUpSpeed(4.0);
             return d;
         },
         mrOk, "QAbstractSpinBox"},
        {"set pause time",
         [] {
             auto d = std::make_unique<TSpeedFrm>();
             d->SetUpPauseTime(1.0);
             return d;
         },
         mrOk, "QAbstractSpinBox"},
        {"about", [] { return std::make_unique<TAboutFrm>(nullptr, contentFolder); }, mrOk, "QPushButton"},
        {"what's new",
         [] { return std::make_unique<TWhatsNewFrm>(nullptr, contentFolder); },
         mrOk, "QPushButton"},
        {"name",
         [] {
             auto d = std::make_unique<TNameFrm>();
             d->NameEdit->setText(QStringLiteral("Ann"));
             return d;
         },
         mrOk, "QLineEdit"},
        {"change command",
         [] {
             auto d = std::make_unique<TEditFrm>(nullptr, QString());
             d->SetCommandCode(0);
             d->CommandBtns[1]->click();
             return d;
         },
         mrOk, nullptr},
        {"command limit warning",
         [] { return std::make_unique<TWarningFrm>(nullptr, contentFolder); },
         mrYes, "QPushButton"},
        {"exit",
         [] {
             auto d = std::make_unique<TExitFrm>(nullptr, TKVStartupFolders::BesideProgram(contentFolder));
             // Return is expected to cancel this dialog, so here both keys lead to the same
             // result.
             d->SetUp(true, std::nullopt, std::nullopt);
             return d;
         },
         mrCancel, nullptr},
    };
    for (const KeyRow &row : rows) {
        SCOPED_TRACE(row.name);
        // Each key ends the dialog, so each gets a newly made one.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            std::unique_ptr<TKVDialog> dialog = row.make();
            dialog->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
            dialog->activateWindow();
            // Being exposed is not enough for keys: the keyboard focus belongs to the active
            // window.
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
            if (row.focusedClass) {
                ASSERT_NE(dialog->focusWidget(), nullptr);
                EXPECT_TRUE(dialog->focusWidget()->inherits(row.focusedClass))
                    << dialog->focusWidget()->metaObject()->className();
            }
            // A key still held down from before the dialog came: its repeats do nothing.
            sendKey(dialog.get(), key, true);
            // sendKey also sends a release, so the second repeat shows that the release after the
            // first one does not make the dialog start accepting the held key.
            sendKey(dialog.get(), key, true);
            EXPECT_TRUE(dialog->isVisible());
            // Pressed afresh, it counts.
            sendKey(dialog.get(), key, false);
            EXPECT_FALSE(dialog->isVisible());
            // For the command limit warning, Return must give mrYes and Escape mrCancel.
            EXPECT_EQ(dialog->result(), key == Qt::Key_Return ? row.onReturn : int(mrCancel));
        }
    }
}

TEST(DialogKeys, ANameIsNeededBeforeReturnPrintsIt)
{
    TNameFrm dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(dialog.focusWidget(), dialog.NameEdit);
    // The same dialog is used to the end, so this Return must leave it open for the typing that
    // follows.
    ui::key(dialog.NameEdit, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible()) << "OK is off while the name is empty";
    ui::type(dialog.NameEdit, QStringLiteral("Ann"));
    ui::key(dialog.NameEdit, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), mrOk);
    // The name must still be readable after the dialog has closed, which is when a caller of
    // exec() would ask for it.
    EXPECT_EQ(dialog.UserName(), QStringLiteral("Ann"));
}
