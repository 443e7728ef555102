#pragma once

// The simulator's main window as the window tests start it: on a test's own
// folders and settings store, as a new start of the program makes it, with
// the test answering its questions; and what those tests press on it.
#include "glview.h"
#include "kivofrm.h"
#include "programpanel.h"
#include "programrunner.h"

#include "testquestions.h"
#include "windowinput.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

#include <gtest/gtest.h>

// The content the program ships, as the window finds it beside the program.
inline QString contentFolder()
{
    return QStringLiteral(KIVO_SOURCE_DIR "/content/");
}

// Start options on `exeFolder`'s content, with the documents, the common data
// and the settings in `dir`.
inline TKivoStartOptions testStartOptions(const QTemporaryDir &dir, TTestQuestions &questions,
                                          const QString &exeFolder = contentFolder())
{
    TKivoStartOptions options;
    options.Base.ExeFolder = exeFolder;
    options.Base.DocumentsFolder = dir.filePath(QStringLiteral("docs"));
    options.Base.CommonDataFolder = dir.filePath(QStringLiteral("common"));
    options.AllowWhatsNew = false;
    const QString ini = dir.filePath(QStringLiteral("settings.ini"));
    options.OpenSettings = [ini]() { return std::make_unique<QSettings>(ini, QSettings::IniFormat); };
    options.Questions = &questions;
    return options;
}

// The window made with `options`, at the size the tests lay out for, shown.
inline std::unique_ptr<TKivoFrm> showKivoFrm(const TKivoStartOptions &options)
{
    auto frm = std::make_unique<TKivoFrm>(options);
    frm->resize(1152, 811);
    frm->show();
    return frm;
}

class KivoFrmFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        openWindow();
    }
    void TearDown() override
    {
        if (frm) {
            questions.confirmAnswer = true;
            questions.yesNoCancel = TKVAnswer::No;
            frm->close();
            frm.reset();
        }
    }
    // What a fixture adds to the start options.
    virtual void adjustOptions(TKivoStartOptions &) {}

    // Opens the menu bar's `title` ("&File") with a click and clicks its
    // entry `text` (without its '&').
    void chooseFromMenu(const QString &title, const QString &text)
    {
        auto *bar = frm->findChild<QMenuBar *>();
        QAction *barEntry = nullptr;
        for (QAction *a : bar->actions())
            if (a->text() == title)
                barEntry = a;
        ASSERT_TRUE(barEntry) << title.toStdString();
        frm->raise();
        frm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
        ui::click(bar, bar->actionGeometry(barEntry).center());
        QMenu *menu = barEntry->menu();
        ASSERT_TRUE(QTest::qWaitFor([&]() { return menu->isVisible(); }, 5000));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        for (QAction *a : menu->actions())
            if (QString(a->text()).remove(QLatin1Char('&')) == text) {
                ui::click(menu, menu->actionGeometry(a).center());
                return;
            }
        FAIL() << "no entry " << text.toStdString();
    }

    // A window on the fixture's folders and settings store, as a new start of
    // the program would make it, active.
    void openWindow()
    {
        TKivoStartOptions options = testStartOptions(dir, questions);
        adjustOptions(options);
        frm = showKivoFrm(options);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
        ASSERT_TRUE(makeActive(frm.get()));
    }
    // Closes the window as the user leaves, then starts a new one on the same
    // settings.
    void reopenWindow()
    {
        questions.yesNoCancel = TKVAnswer::No;
        questions.confirmAnswer = true;
        ASSERT_TRUE(frm->close());
        frm.reset();
        openWindow();
    }

    QAction *act(const char *name) { return frm->findChild<QAction *>(QString::fromLatin1(name)); }
    // The shown button that presses the action `name`.
    QWidget *buttonFor(const char *name)
    {
        for (QToolButton *b : frm->findChildren<QToolButton *>())
            if (b->defaultAction() == act(name) && b->isVisible())
                return b;
        ADD_FAILURE() << "no button for " << name;
        return frm.get();
    }
    QListWidget *commandList() { return frm->programPanel()->commandList(); }
    // A key of the keypad in the command list, pressed on the window as the
    // keyboard sends it.
    void keypad(Qt::Key key)
    {
        ASSERT_TRUE(makeActive(frm.get()));
        commandList()->setFocus();
        ui::key(commandList(), key, Qt::KeypadModifier);
    }
    // Frames of the runner until it rests (time passed by the test, not a clock).
    void runToEnd(double step = 0.1, int maxFrames = 2000)
    {
        for (int i = 0; i < maxFrames && frm->runner().tickerOn(); ++i)
            emit frm->view()->progress(step);
    }
    // Pictures of the window for a person to look at, when asked for.
    void screenshot(const char *name)
    {
        const QByteArray folder = qgetenv("KIVO_SCREENSHOT_DIR");
        if (folder.isEmpty())
            return;
        QTest::qWait(50);
        QApplication::processEvents();
        frm->grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QString::fromLatin1(name)
                         + QStringLiteral(".png"));
    }

    QTemporaryDir dir;
    TTestQuestions questions;
    std::unique_ptr<TKivoFrm> frm;
};
