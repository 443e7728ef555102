#pragma once

#include <QStringList>
#include <QTextStream>

// kivo-tool print FILE... --mat ID [--activity N] --page mat|commands|commands-mat|view
//     [--name TEXT] [--content DIR] -o OUT.pdf
// Prints the simulator's pages for one mat of each program or mat-set file,
// one file after the other into one PDF: a class's programs with their mats
// at once; each file's pages carry --name, else the file's own base name.
// With --page mat and an output ending in ".png" it writes the
// printed mat picture itself, at its own size (one file only).
inline constexpr const char *PrintUsage
    = QT_TRANSLATE_NOOP("KivoTool",
                        "print FILE... --mat ID [--activity N] --page mat|commands|commands-mat|view "
                        "[--name TEXT] [--content DIR] -o OUT.pdf|OUT.png");
int runPrintCommand(const QStringList &args, QTextStream &out, QTextStream &err);
