#pragma once

#include <QStringList>
#include <QTextStream>
#include <vector>

// One sub-command of kivo-tool. Each command lives in its own source file and
// registers itself, so adding a command touches no other file.
// Exit codes: 0 done; 1 a file was refused or unreadable (one line naming the
// file on `err`); 2 wrong usage (the usage text on `err`).
struct TToolCommand
{
    const char *name;
    const char *usage; // one line, without the program name
    int (*run)(const QStringList &args, QTextStream &out, QTextStream &err);
};

bool registerToolCommand(const TToolCommand &command);
const std::vector<TToolCommand> &toolCommands();

// Runs the command line (without the program name); used by main() and by tests.
int runKivoTool(const QStringList &args, QTextStream &out, QTextStream &err);

#define KIVO_TOOL_COMMAND(ident, name, usage, fn) \
    static const bool ident##_registered = registerToolCommand(TToolCommand{name, usage, fn})
