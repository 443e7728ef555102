#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

// What a program tells about itself when asked with --help or --version.
// Both are answered before the program makes an application that needs a
// display, so that they work on a server, in a terminal without X and in a
// package build.
struct TProgramInformation
{
    struct TArgument
    {
        QString Name;
        QString Description;
        QString Syntax;
    };

    QString Name;    // as the user types it: "Kivo1"
    QString Version; // "1.0.0"
    QString Summary; // one sentence on what the program is for
    // The options beside --help and --version.
    QList<QCommandLineOption> Options;
    QList<TArgument> Arguments;
    // Text after the options (the tool's list of commands), empty for none.
    QString Epilogue;
};

// True when the arguments after the program's name ask for the help or the
// version (-h, --help, -?, -v, --version), read from the raw arguments so
// that main() can answer before it makes its application.
bool AsksForProgramInformation(int argc, const char *const *argv);
bool AsksForProgramInformation(const QStringList &argumentsAfterName);

// Writes the help or the version that `argumentsAfterName` ask for to `out`
// and gives the exit code (0). Texts in the user's language when a
// translation is installed.
int AnswerProgramInformation(const QStringList &argumentsAfterName, const TProgramInformation &info,
                             QTextStream &out);
