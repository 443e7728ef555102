// One main for every test program: a GUI application object is made first,
// since pictures, fonts and GL need one.
#include <gtest/gtest.h>

#ifdef KIVO_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif
#include <QStandardPaths>
#include <QThreadPool>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Tests never touch the real user's documents or settings.
    QStandardPaths::setTestModeEnabled(true);
    // Run by hand without an X server, the widget-free programs still work.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestApplication app(argc, argv);
    TestApplication::setOrganizationName(QStringLiteral("LumoTest"));
    const int result = RUN_ALL_TESTS();
    // Work handed to the pool (pictures read on other threads) ends before
    // the program does, so nothing is still starting or stopping a thread
    // when the process and its leak check finish.
    QThreadPool::globalInstance()->waitForDone();
    return result;
}
