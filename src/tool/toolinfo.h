#pragma once

#include <QStringList>
#include <QTextStream>

// kivo-tool info FILE: the file as JSON on standard output.
inline constexpr const char *InfoUsage = QT_TRANSLATE_NOOP(
    "KivoTool",
    "info FILE        print a mat set, program file, gallery, shell or picture library as JSON");
int runInfoCommand(const QStringList &args, QTextStream &out, QTextStream &err);
// kivo-tool resave IN OUT: the file written again in the newest layout.
inline constexpr const char *ResaveUsage
    = QT_TRANSLATE_NOOP("KivoTool",
                        "resave IN OUT    write a Kivo file again in the newest layout (an older "
                        "single shell becomes a one-shell gallery)");
int runResaveCommand(const QStringList &args, QTextStream &out, QTextStream &err);
