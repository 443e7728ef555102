#pragma once
// kivo-tool run in the test's own process, as main() runs it, or as a user
// runs it, as a program of its own; with what it wrote kept.
#include "toolcommand.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <gtest/gtest.h>

struct TToolRun
{
    int code = -1;
    QString out;
    QString err;

    // What --json wrote; a test fails when it is not JSON.
    QJsonObject json() const
    {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(out.toUtf8(), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << out.toStdString();
        return doc.object();
    }
};

inline TToolRun runTool(const QStringList &args)
{
    TToolRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.code = runKivoTool(args, out, err);
    out.flush();
    err.flush();
    return run;
}

// The installed-to-be program beside the content it reads.
inline QString toolProgram()
{
    return QStringLiteral(KIVO_BIN_DIR "/kivo-tool");
}

// What the program wrote, byte for byte, as a user's shell receives it.
struct TToolProcessRun
{
    int code = -1; // -1: it crashed or ran over a minute
    QByteArray out;
    QByteArray err;
};

// kivo-tool as a user runs it, with `env` (the test's own by default). The
// platform is the program's own choice, so drawing gets GL from the tests' X
// display where the test program's offscreen platform has none. It speaks
// `language`: the machine's own language must not change what tests read.
inline TToolProcessRun runToolProcess(const QStringList &args, const QString &language = QStringLiteral("en"),
                                      QProcessEnvironment env = QProcessEnvironment::systemEnvironment())
{
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("LANGUAGE"), language);
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(toolProgram(), args);
    TToolProcessRun run;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return run;
    }
    run.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = p.readAllStandardOutput();
    run.err = p.readAllStandardError();
    return run;
}
