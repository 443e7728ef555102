#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <span>

// One sub-command of kivo-tool.
// Exit codes: 0 done; 1 a file was refused or unreadable (one line naming the
// file on `err`); 2 wrong usage (the usage text on `err`).
struct TToolCommand
{
    const char *name;
    const char *usage; // one line, without the program name
    int (*run)(const QStringList &args, QTextStream &out, QTextStream &err);
};

// Every command, in the order the usage text lists them.
std::span<const TToolCommand> toolCommands();

// Runs the command line (without the program name); used by main() and by tests.
int runKivoTool(const QStringList &args, QTextStream &out, QTextStream &err);

// Runs `work` on one file: every failure becomes one line naming the file on
// `err` ("kivo-tool: FILE: message") and exit code 1; a failed write names the
// file being written and the system's reason. The one place where the
// tool catches; messages are decoded as UTF-8, as they are written.
int runOnFile(const QString &file, QTextStream &err, const std::function<void()> &work);
