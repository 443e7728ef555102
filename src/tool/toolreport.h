#pragma once

#include <QStringList>
#include <QTextStream>

// kivo-tool report FILE... -o OUT.html|OUT.pdf [--names LIST] [--mats SET.kvm]
//     [--content DIR]
// A class's program files against the current version of the mats they use:
// one row per file, one column per activity, each cell saying whether the
// saved program solves the activity now, how many commands it took against
// the fewest that can, and where the robot went. A file that cannot be read
// gets a row that says why and does not stop the report.
inline constexpr const char *ReportUsage
    = QT_TRANSLATE_NOOP("KivoTool", "report FILE... -o OUT.html|OUT.pdf [--names LIST] "
                                    "[--mats SET.kvm] [--content DIR]");
int runReportCommand(const QStringList &args, QTextStream &out, QTextStream &err);
