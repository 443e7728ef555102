#pragma once

#include <QStringList>

// The simulator's command line names at most one program file. Its arguments
// (the program's name left out) are joined with single blanks, so an unquoted
// path with blanks in it still arrives whole.
QString JoinCommandLineArguments(const QStringList &arguments);

// The joined name when it names an existing file, else empty: a name that does
// not exist is ignored without a word.
QString CommandLineProgramFile(const QStringList &arguments);
