#pragma once

// Running one of our programs as a process of its own, as a user starts it:
// in a home of its own, or as a second copy of the test program that is
// killed at a chosen moment.
#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTest>

namespace ui {

struct TProgramRun
{
    bool finished = false;
    bool crashed = false;
    int code = -1;
    QByteArray err;
};

// Runs `program` to its end (killed after 90 s) in `env`.
inline TProgramRun runProgram(const QString &program, const QStringList &arguments, const QProcessEnvironment &env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    TProgramRun run;
    run.finished = p.waitForFinished(90000);
    if (!run.finished) {
        p.kill();
        p.waitForFinished();
    }
    run.crashed = p.exitStatus() != QProcess::NormalExit;
    run.code = p.exitCode();
    run.err = p.readAllStandardError();
    return run;
}

// The test's surroundings on the X server, with `home` as the home folder
// and none of the user's own folders, so nothing reaches the user's files.
inline QProcessEnvironment environmentWithHome(const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("HOME"), home);
    // The messages tests read are the English ones, whatever the machine speaks.
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    for (const char *v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR"})
        env.remove(QString::fromLatin1(v));
    return env;
}

// Starts this test program again to run the one disabled test `test`, with
// `variable` set to `value`; once the test prints READY the process is
// killed, as a crash or a power cut ends a program. False (with what it said)
// when it ended or stalled before that.
inline bool runUntilReadyThenKill(const char *test, const char *variable, const QString &value, QByteArray *said)
{
    QProcess first;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(variable), value);
    first.setProcessEnvironment(env);
    first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    first.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=") + QString::fromLatin1(test)});
    if (!first.waitForStarted(10000))
        return false;
    const bool ended = QTest::qWaitFor(
        [&]() {
            *said += first.readAllStandardOutput();
            return said->contains("READY") || first.state() == QProcess::NotRunning;
        },
        120000);
    const bool ready = ended && said->contains("READY");
    first.kill();
    first.waitForFinished(10000);
    return ready;
}

} // namespace ui
