// --help and --version of the three programs, as a user at a terminal
// without a display (a server, a package build) asks for them.
#include "programinformation.h"
#include "tool/toolrun.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

// Starts the built program as a process of its own, with the display settings taken out of a copy
// of this test's environment, and collects its exit code and both output streams.
TToolProcessRun runProgram(const QString &program, const QStringList &args, const QString &language)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // A platform plugin chosen for the test run, such as offscreen, would let a program start its
    // windows without a display and so hide that it needs one.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // Qt and gettext look at LANGUAGE for the user's language, so the texts expected by the
    // callers do not depend on the machine's own setting.
    env.insert(QStringLiteral("LANGUAGE"), language);
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KIVO_BIN_DIR "/") + program, args);
    TToolProcessRun run;
    // This is also false when the program could not be started. After a kill the second wait lets
    // the process end before its QProcess is destroyed.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return run;
    }
    // The exit code means nothing after a crash, so -1 stands in for it and cannot be taken for
    // the 0 of a good run.
    run.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = p.readAllStandardOutput();
    run.err = p.readAllStandardError();
    return run;
}

} // namespace

TEST(ProgramInformation, EveryProgramAnswersHelpAndVersionWithoutADisplay)
{
    struct Case
    {
        const char *program;
        const char *mentions; // a word of what the help must list
    };
    const Case cases[] = {
        {"Kivo1", "--quit-after-first-frame"},
        {"KVEditor1", "--quit-after-first-frame"},
        {"kivo-tool", "kivo-tool jacket "},
    };
    for (const Case &c : cases) {
        const QString program = QLatin1String(c.program);
        SCOPED_TRACE(c.program);
        // GTEST_SKIP returns from the test body, so the first program that is not there ends the
        // test as skipped.
        if (!QFile::exists(QStringLiteral(KIVO_BIN_DIR "/") + program))
            GTEST_SKIP() << "needs the built programs";
        for (const char *option : {"--help", "-h"}) {
            const TToolProcessRun help = runProgram(program, {QLatin1String(option)}, QStringLiteral("en"));
            EXPECT_EQ(help.code, 0) << help.err.toStdString();
            const QString text = QString::fromUtf8(help.out);
            // The blank after the name makes sure that the whole name was printed, not just the
            // start of a longer one.
            EXPECT_TRUE(text.startsWith(QStringLiteral("Usage: ") + program + QLatin1Char(' '))) << text.toStdString();
            EXPECT_TRUE(text.contains(QLatin1String(c.mentions))) << text.toStdString();
            EXPECT_TRUE(text.contains(QLatin1String("--version")));
            EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();
        }
        for (const char *option : {"--version", "-v"}) {
            const TToolProcessRun version = runProgram(program, {QLatin1String(option)}, QStringLiteral("en"));
            EXPECT_EQ(version.code, 0) << version.err.toStdString();
            // Compared as a whole: name, blank, version and one line end, with nothing before or
            // after, so that scripts can read it.
            EXPECT_EQ(QString::fromUtf8(version.out), program + QStringLiteral(" " KIVO_VERSION "\n"));
            EXPECT_TRUE(version.err.isEmpty()) << version.err.toStdString();
        }
        // In German for a German user, beside the program's own name.
        const TToolProcessRun german = runProgram(program, {QStringLiteral("--help")}, QStringLiteral("de"));
        EXPECT_EQ(german.code, 0);
        EXPECT_TRUE(QString::fromUtf8(german.out).startsWith(QStringLiteral("Aufruf: ") + program))
            << german.out.toStdString();
    }
}

TEST(ProgramInformation, TheToolListsEveryCommandAndEachCommandItsUsage)
{
    const TToolRun help = runTool({QStringLiteral("--help")});
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.err.isEmpty());
    // The two leading blanks and the line end pin down a complete line of the list. The expected
    // text comes from the command table itself, so a newly added command is covered without a
    // change here.
    for (const TToolCommand &c : toolCommands())
        EXPECT_TRUE(help.out.contains(QStringLiteral("  kivo-tool ") + QLatin1String(c.usage) + QLatin1Char('\n')))
            << c.name << "\n"
            << help.out.toStdString();
    for (const TToolCommand &c : toolCommands()) {
        SCOPED_TRACE(c.name);
        // The option comes after the command's name here, which asks for the usage line of that
        // one command instead of the whole list.
        const TToolRun usage = runTool({QLatin1String(c.name), QStringLiteral("--help")});
        EXPECT_EQ(usage.code, 0);
        EXPECT_EQ(usage.out, QStringLiteral("usage: kivo-tool ") + QLatin1String(c.usage) + QLatin1Char('\n'));
        EXPECT_TRUE(usage.err.isEmpty());
    }
    // Without a command it is still wrong usage, said where errors go.
    const TToolRun nothing = runTool({});
    // Help that was asked for ends with 0 on the output stream; a missing command ends with 2 and
    // leaves that stream empty.
    EXPECT_EQ(nothing.code, 2);
    EXPECT_TRUE(nothing.out.isEmpty());
}

TEST(ProgramInformation, OnlyTheHelpAndVersionOptionsAskForIt)
{
    // An option counts at each place in the list, also after a file name, but only as a whole
    // argument: a file called --helpful.kv1 begins like --help and must still be opened as a file.
    EXPECT_TRUE(AsksForProgramInformation(QStringList{QStringLiteral("--help")}));
    EXPECT_TRUE(AsksForProgramInformation(QStringList{QStringLiteral("a.kv1"), QStringLiteral("-v")}));
    EXPECT_FALSE(AsksForProgramInformation(QStringList{QStringLiteral("--helpful.kv1")}));
    EXPECT_FALSE(AsksForProgramInformation(QStringList{QStringLiteral("--quit-after-first-frame")}));
    EXPECT_FALSE(AsksForProgramInformation(QStringList{}));
}
