#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <vector>

class TKVMat;

// kivo-tool check [--json] FILE...: replays the programs saved in program and
// mat-set files against their activities, so a teacher can check a whole
// class's files at once.
inline constexpr const char *CheckUsage = QT_TRANSLATE_NOOP("KivoTool", "check [--json] FILE...");
int runCheckCommand(const QStringList &args, QTextStream &out, QTextStream &err);

// One activity of one mat that has target squares and a program of its own.
struct TCheckResult
{
    QString File;
    qint32 MatID = -1;
    QString MatName;
    int Activity = 0; // counted from 0, as the files count; shown from 1
    int Kind = 0;
    int Commands = 0;
    bool Passed = false;
    bool StoredDone = false;
};

// Checks every such activity of the mats, in mat and activity order. Each
// activity's own program is replayed from the activity's own home, square by
// square; placed objects play no part.
// Activities that cannot be checked are counted in `skipped` (when given):
// those without target squares, and those with targets but no saved program.
struct TCheckSkips
{
    int NoTargets = 0;
    int NoProgram = 0;
    int total() const { return NoTargets + NoProgram; }
};
std::vector<TCheckResult> CheckMats(const QString &file,
                                    const std::vector<const TKVMat *> &mats,
                                    TCheckSkips *skipped = nullptr);
