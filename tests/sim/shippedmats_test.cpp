// The mats we ship must be solvable: every activity has a known correct
// program, kept beside the tests, and the check must pass it.
#include "activitycheck.h"
#include "activity.h"
#include "kvmat.h"
#include "matset.h"

#include <QFile>
#include <map>
#include <QSet>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

// Runs the known programs from a solutions list against the mats in the source tree, then checks
// that no activity was left out. Each list line names a mat file, a mat ID, an activity index and
// command codes; the first test turns these into a program, passes it to CheckProgram and records
// a file/mat/activity key. The same keys are then rebuilt from the mats themselves, so an activity
// without a program fails. The second test checks IDs, grid sizes, pictures and activity counts.
QString contentMats()
{
    return QStringLiteral(KIVO_SOURCE_DIR "/content/mats/");
}

} // namespace

TEST(ShippedMats, EveryActivityPassesWithItsKnownProgram)
{
    QFile list(QStringLiteral(KIVO_TEST_DATA "/content/solutions.txt"));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly | QIODevice::Text));

    std::map<QString, TMatSet> sets;
    QSet<QString> solved;
    int checked = 0;
    QTextStream in(&list);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // A line needs a file, a mat ID, an activity index and at least one code: "default.kvm 8 0
        // 0 2" runs codes 0 and 2 on activity 0 of mat 8. A shorter line must stop the test here,
        // as the parts are indexed below.
        ASSERT_GE(parts.size(), 4) << line.toStdString();
        const QString file = parts[0];
        // Lines for the same file share one loaded set, so a file is read only at its first
        // mention.
        if (!sets.count(file))
            sets[file] = ReadMatSet(contentMats() + file, QStringLiteral("bad")).Mats;
        const TKVMat *mat = FindMatByID(sets[file], parts[1].toInt());
        ASSERT_NE(mat, nullptr) << line.toStdString();
        const TActivity *activity = mat->GetActivity(parts[2].toInt());
        ASSERT_NE(activity, nullptr) << line.toStdString();

        TCommandList commands;
        for (int i = 3; i < parts.size(); ++i)
            commands.push_back(std::make_unique<TKVCommand>(quint8(parts[i].toInt())));
        EXPECT_EQ(CheckProgram(*activity, commands), TCheckOutcome::Passed) << line.toStdString();
        // The key keeps the words as the list writes them, while the loop below builds it from
        // numbers: an ID written "08" would not match "8".
        solved.insert(file + QLatin1Char('/') + parts[1] + QLatin1Char('/') + parts[2]);
        ++checked;
    }
    EXPECT_GT(checked, 100);

    // Every shipped activity has a program in the list.
    for (const QString &file : {QStringLiteral("default.kvm"), QStringLiteral("KV1ExtraMats.kvm")}) {
        const TMatSet mats = ReadMatSet(contentMats() + file, QStringLiteral("bad")).Mats;
        // Without this, a file that gives no mats would pass the loops below with nothing checked.
        ASSERT_FALSE(mats.empty()) << file.toStdString();
        for (const auto &mat : mats)
            for (int a = 0; a < mat->ActivityCount(); ++a)
                EXPECT_TRUE(solved.contains(file + QLatin1Char('/') + QString::number(mat->ID)
                                            + QLatin1Char('/') + QString::number(a)))
                    << file.toStdString() << " mat " << mat->ID << " activity " << a;
    }
}

TEST(ShippedMats, DefaultSetHoldsTheIndexMatsWithEnoughActivitiesForTheShufflePlans)
{
    const TMatSet mats = ReadMatSet(contentMats() + "default.kvm", QStringLiteral("bad")).Mats;
    for (int id = 8; id <= 15; ++id) {
        const TKVMat *mat = FindMatByID(mats, id);
        ASSERT_NE(mat, nullptr) << id;
        EXPECT_GE(mat->Cols, 1);
        EXPECT_LE(mat->Cols, 10);
        EXPECT_GE(mat->Rows, 1);
        EXPECT_LE(mat->Rows, 10);
        EXPECT_TRUE(QFile::exists(contentMats() + mat->PictureFile)) << mat->PictureFile.toStdString();
    }
    // Mat 13's third shuffle block starts at index 20, so it takes 21 activities to reach it; mat
    // 14's second block starts at 21, so it takes 22. The loop above has already stopped the test
    // if either mat is missing.
    EXPECT_GE(FindMatByID(mats, 13)->ActivityCount(), 21);
    EXPECT_GE(FindMatByID(mats, 14)->ActivityCount(), 22);

    const TMatSet extras = ReadMatSet(contentMats() + "KV1ExtraMats.kvm", QStringLiteral("bad")).Mats;
    for (const auto &mat : extras) {
        EXPECT_EQ(mat->Location, LocationExtra);
        EXPECT_GE(mat->ID, ExtraMatIDBase);
    }
}
