// Prints the fewest commands that solve each activity of the shipped mat sets, in
// play order, and checks that a child meets them easy to hard:
//
//   kivo-check-mats <mat-set file>...
//
// For the mats of the program's own set (the extra mats are only reported):
// - a mat that keeps its order: the first activity needs at most 3 commands, and
//   each next one at least as many as the one before, or at most one fewer;
// - a mat that shuffles some of its activities: those that keep their places at
//   the front are the easiest of the mat, and easy to hard among themselves;
// - every activity has a program of at most 40 commands (the robot's memory).
// Exits with 1 when any of it fails.

#include "matset.h"
#include "shortestprogram.h"
#include "shuffleplan.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int RobotMemory = 40;

QString joined(const std::vector<int> &lengths)
{
    QStringList parts;
    for (int n : lengths)
        parts << (n < 0 ? QStringLiteral("none") : QString::number(n));
    return parts.join(QStringLiteral(", "));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: kivo-check-mats <mat-set file>...\n");
        return 2;
    }
    QStringList faults;
    for (int f = 1; f < argc; ++f) {
        const QString path = QString::fromLocal8Bit(argv[f]);
        TMatSet mats;
        try {
            mats = std::move(ReadMatSet(path, QStringLiteral("not a mat-set file")).Mats);
        } catch (const std::exception &e) {
            faults << QStringLiteral("%1: %2").arg(path, QString::fromUtf8(e.what()));
            continue;
        }
        std::printf("%s\n", qPrintable(QFileInfo(path).fileName()));
        for (const auto &mat : mats) {
            const QString where = QStringLiteral("mat %1 %2").arg(mat->ID).arg(mat->Name);
            std::vector<int> lengths;
            for (int i = 0; i < mat->ActivityCount(); ++i) {
                const TShortestProgram found = ShortestProgram(*mat->GetActivity(i), RobotMemory);
                if (found.CheckDisagrees)
                    faults << QStringLiteral("%1 activity %2: the search's program fails the check").arg(where).arg(i);
                else if (!found.Found)
                    faults << QStringLiteral("%1 activity %2: no program of at most %3 commands").arg(where).arg(i).arg(RobotMemory);
                lengths.push_back(found.length());
            }
            const std::vector<TShuffleRange> plan = ShufflePlan(mat->ID, mat->ActivityCount());
            QString order = QStringLiteral("fixed order");
            if (!plan.empty()) {
                QStringList blocks;
                for (const TShuffleRange &r : plan)
                    blocks << QStringLiteral("%1-%2").arg(r.Lo).arg(r.Hi);
                order = QStringLiteral("shuffled %1").arg(blocks.join(QStringLiteral(", ")));
            }
            if (mat->Location != LocationShipped)
                order += QStringLiteral(", reported only");
            std::printf("  %-5d %-20s %-27s %s\n", int(mat->ID), qPrintable(mat->Name), qPrintable(order),
                        qPrintable(joined(lengths)));
            // The rule holds for the mats that come with the program, which a child
            // meets first; the extra mats are only reported.
            if (lengths.empty() || mat->Location != LocationShipped)
                continue;

            // The activities a child always meets first, in their order: all of
            // them on a mat without a plan, those before the first block otherwise.
            const size_t kept = plan.empty() ? lengths.size() : size_t(plan.front().Lo);
            const std::vector<int> first(lengths.begin(), lengths.begin() + std::ptrdiff_t(kept));
            for (const QString &b : EasyToHardBreaks(first))
                faults << QStringLiteral("%1: %2").arg(where, b);
            if (kept > 0 && kept < lengths.size()) {
                const int hardestKept = *std::max_element(first.begin(), first.end());
                const int easiestRest = *std::min_element(lengths.begin() + std::ptrdiff_t(kept), lengths.end());
                if (hardestKept > easiestRest)
                    faults << QStringLiteral("%1: activities 0-%2 come first but one needs %3 commands, and a shuffled one only %4")
                                  .arg(where)
                                  .arg(kept - 1)
                                  .arg(hardestKept)
                                  .arg(easiestRest);
            }
        }
    }
    for (const QString &f : faults)
        std::fprintf(stderr, "%s\n", qPrintable(f));
    if (!faults.isEmpty())
        return 1;
    std::printf("shortest programs: every mat goes from easy to hard\n");
    return 0;
}
