/*
 * Tests the check command, which runs the saved commands of each activity in program and mat set
 * files and reports whether they solve it, beside the Done flag stored in the file. The helpers
 * build small mats whose outcomes can be worked out by hand, and the fixture saves them to a
 * temporary folder for each test. Most tests go through the command line and compare exit code,
 * table, JSON and messages; one calls the check directly and plays the same activities in the
 * simulator's runner. The expected rows and counts all follow from classSet, so a change there
 * must be carried into several tests.
 */
#include "toolcheck.h"

#include "activity.h"
#include "kvmat.h"
#include "matset.h"
#include "programfile.h"
#include "programrunner.h"
#include "tool/toolrun.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Short names keep the command lists below readable. A plain enum is used because its values turn
// into the ints of ActivityCase by themselves.
enum { F = CmdForward, B = CmdBack, R = CmdRight, L = CmdLeft, P = CmdPause };

// One activity in short form. Squares and home are named by a column letter from A to E and a row
// digit from 1 to 5; done is the flag as stored, chosen freely, so it may contradict what the
// commands achieve.
struct ActivityCase
{
    int kind;
    std::vector<std::pair<const char *, int>> squares; // name, task
    std::vector<int> commands;
    bool done;
    const char *home = "A1";
    int sumAnswer = 0;
};

// Builds a mat of five by five squares with one activity for each case, in the order given; that
// order decides the activity numbers the tests expect.
std::unique_ptr<TKVMat>
makeMat(qint32 id, const QString &name, const std::vector<ActivityCase> &cases)
{
    auto mat = std::make_unique<TKVMat>();
    mat->ID = id;
    mat->Name = name;
    mat->Cols = 5;
    mat->Rows = 5;
    mat->HomePos = TVector4f(7, 0, -7, 0); // D4: the activities' own homes must count
    // The mat has a one-command program of its own, so a check that took it in place of an
    // activity's would report wrong command counts.
    mat->AddCommand(CmdBack);
    for (const ActivityCase &item : cases) {
        TActivity *a = mat->AddActivity(std::make_unique<TActivity>());
        a->Kind = quint8(item.kind);
        a->SumAnswer = item.sumAnswer;
        // Squares are numbered row by row from 0, five to a row: A1 is 0 and B2 is 1 * 5 + 1 = 6.
        a->SetHomeSquare((item.home[1] - '1') * 5 + (item.home[0] - 'A'));
        for (const auto &[square, task] : item.squares) {
            TSquare s;
            s.Col = square[0] - 'A';
            s.Row = square[1] - '1';
            s.Task = quint8(task);
            // Each square is worth 2, which is the answer the sum activity in classSet asks for:
            // one pause on its square would solve it.
            s.Value = 2;
            a->AddSquare(s);
        }
        for (int c : item.commands)
            a->Commands.push_back(std::make_unique<TKVCommand>(quint8(c)));
        a->Done = item.done;
    }
    return mat;
}

// From A1 a robot first moves towards A2. So F, R, F visits A2 and then B2 and passes, while F, F
// in the sum activity runs over A2 without a pause and fails. The last Alphabet activity pauses on
// A2 but not on B2 and still counts as passed. On the second mat R, F, L, F leads from B2 over C2
// to C3, which works only from the activity's own home.
TMatSet classSet()
{
    TMatSet mats;
    mats.push_back(makeMat(8, QStringLiteral("Alphabet"),
                           {
                               {0, {{"A2", TaskVisit}, {"B2", TaskVisit}}, {F, R, F}, true},
                               {1, {{"A2", TaskVisit}}, {}, false},             // no program
                               {1, {}, {F}, false},                             // no targets
                               {3, {{"A2", TaskPause}}, {F, F}, true, "A1", 2}, // sum 0 of 2
                               {4, {{"A2", TaskPause}, {"B2", TaskPause}}, {F, P, R, F}, false},
                           }));
    // Leaves the fourth activity selected, counted from 0. The tests still expect results for the
    // others, so the check must not stop at the selected one.
    mats.back()->ActivityIndex = 3;
    mats.push_back(makeMat(2001, QStringLiteral("My street"),
                           {{2, {{"C3", TaskVisit}}, {R, F, L, F}, false, "B2"}}));
    return mats;
}

// Runs the check command with these arguments and returns its exit code. Both texts are replaced
// on each call, so a test can use the same two variables again.
int runCheck(const QStringList &args, QString &out, QString &err)
{
    const TToolRun run = runTool(QStringList{QStringLiteral("check")} + args);
    out = run.out;
    err = run.err;
    return run.code;
}

// Gives each test its own folder with a program file of two mats and a mat set of one. The folder
// and what a test adds to it are removed with the fixture.
class ToolCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works with paths
        // in a folder that was not made.
        ASSERT_TRUE(dir.isValid());
        programPath = dir.filePath(QStringLiteral("ann.kv1"));
        matSetPath = dir.filePath(QStringLiteral("extra.kvm"));
        const TMatSet mats = classSet();
        SaveProgramFile(programPath, mats, 8, nullptr);
        TMatSet extra;
        extra.push_back(
            makeMat(3001, QStringLiteral("Coins"), {{0, {{"A3", TaskVisit}}, {F, F}, false}}));
        SaveMatSet(matSetPath, extra);
    }

    QTemporaryDir dir;
    QString programPath;
    QString matSetPath;
};

} // namespace

TEST_F(ToolCheckTest, JsonListsEveryCheckableActivityOfEveryFile)
{
    QString out, err;
    ASSERT_EQ(runCheck({QStringLiteral("--json"), programPath, matSetPath}, out, err), 0)
        << err.toStdString();
    const QJsonDocument doc = QJsonDocument::fromJson(out.toUtf8());
    ASSERT_TRUE(doc.isObject()) << out.toStdString();
    const QJsonArray results = doc.object().value(QStringLiteral("results")).toArray();
    // Three of Alphabet's five activities, one of My street and one of Coins. This must be fatal,
    // since the loop below reads five entries by index.
    ASSERT_EQ(results.size(), 5);

    struct Expected
    {
        QString file;
        int matID;
        const char *matName;
        int activity, kind, commands;
        bool passed, storedDone;
    };
    // Results follow the order of the files on the command line, then of the mats and activities
    // in them. Skipped activities keep their numbers: after 1 comes 4, because 2 and 3 cannot be
    // checked.
    const Expected expected[] = {
        // Activities as people count them: the first is 1.
        {programPath, 8, "Alphabet", 1, 0, 3, true, true},
        {programPath, 8, "Alphabet", 4, 3, 2, false, true},
        {programPath, 8, "Alphabet", 5, 4, 4, true, false},
        {programPath, 2001, "My street", 1, 2, 4, true, false},
        {matSetPath, 3001, "Coins", 1, 0, 2, true, false},
    };
    for (int i = 0; i < 5; ++i) {
        const QJsonObject r = results[i].toObject();
        const Expected &e = expected[i];
        // Counting the keys makes a field that was added or dropped show up here, beside the eight
        // values compared below.
        EXPECT_EQ(r.keys().size(), 8);
        EXPECT_EQ(r.value("file").toString(), e.file) << i;
        EXPECT_EQ(r.value("matID").toInt(), e.matID) << i;
        EXPECT_EQ(r.value("matName").toString(), QString::fromLatin1(e.matName)) << i;
        EXPECT_EQ(r.value("activity").toInt(), e.activity) << i;
        EXPECT_EQ(r.value("kind").toInt(), e.kind) << i;
        EXPECT_EQ(r.value("commands").toInt(), e.commands) << i;
        EXPECT_EQ(r.value("passed").toBool(), e.passed) << i;
        EXPECT_EQ(r.value("storedDone").toBool(), e.storedDone) << i;
    }
}

TEST_F(ToolCheckTest, AgreesWithTheSimulatorsRunOfEachActivity)
{
    // The view holds plain pointers into this set, so the set has to outlive the check; the runner
    // then plays the same mats.
    TMatSet mats = classSet();
    std::vector<const TKVMat *> view;
    for (const auto &m : mats)
        view.push_back(m.get());
    const std::vector<TCheckResult> results = CheckMats(programPath, view);
    ASSERT_EQ(results.size(), 4u);
    for (const TCheckResult &r : results) {
        TKVMat *mat = FindMatByID(mats, r.MatID);
        // The result's activity counts from 0, as the mat's index does; the number one higher
        // appears only in the command's output.
        mat->ActivityIndex = r.Activity;
        TProgramRunner runner;
        runner.showMat(mat);
        ASSERT_TRUE(runner.runProgram());
        TFrameResult frame;
        // The limit of 1000 frames, 250 units of time in steps of 0.25, turns a run that does not
        // stop into a failure below instead of a test that hangs. The last frame is kept, as it
        // carries the end of the run and its outcome.
        for (int i = 0; i < 1000 && runner.tickerOn(); ++i)
            frame = runner.frame(0.25);
        ASSERT_TRUE(frame.RunEnded);
        EXPECT_EQ(frame.Check == TCheckOutcome::Passed, r.Passed)
            << r.MatID << " activity " << r.Activity;
    }
}

TEST_F(ToolCheckTest, TableShowsResultsAndDisagreements)
{
    QString out, err;
    ASSERT_EQ(runCheck({programPath}, out, err), 0) << err.toStdString();
    const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A heading, four result rows and two closing lines; blank lines are dropped by the split.
    ASSERT_EQ(lines.size(), 7) << out.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("File")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("Alphabet (8)")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("sequence")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("pass")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("done, agrees")));
    EXPECT_TRUE(lines[2].contains(QStringLiteral("fail")));
    // The sum activity failed although its flag says done. The flag is reported as differing, but
    // the exit code stays 0: a failed activity is a result, not an error.
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("done, differs")));
    EXPECT_TRUE(lines[4].contains(QStringLiteral("My street (2001)")));
    // Three flags differ: the sum activity is stored as done but fails, while the last Alphabet
    // activity and the one of My street pass without being stored as done.
    EXPECT_EQ(
        lines[5],
        QStringLiteral(
            "4 activities checked: 3 passed, 1 failed; 3 with a stored Done flag that differs"));
    // What was not checked is said, with why.
    EXPECT_EQ(lines[6],
              QStringLiteral("2 activities skipped: 1 without a saved program, 1 without target squares"));
    // Columns line up.
    const qsizetype kindColumn = lines[0].indexOf(QStringLiteral("Kind"));
    // Each kind is shown with its number first, so a digit right below the start of the heading
    // proves that the column was not shifted by a longer or shorter mat name.
    for (int i = 1; i < 5; ++i)
        EXPECT_TRUE(lines[i].at(kindColumn).isDigit()) << lines[i].toStdString();
    // Activities as a teacher counts them, the first being 1.
    const qsizetype activityColumn = lines[0].indexOf(QStringLiteral("Activity"));
    const char *const activities[] = {"1", "4", "5", "1"};
    for (int i = 1; i < 5; ++i) {
        // Takes the text from the heading's position up to the next blank, so that 1 is not
        // mistaken for the start of a longer number.
        EXPECT_EQ(lines[i].mid(activityColumn).section(QLatin1Char(' '), 0, 0), QLatin1String(activities[i - 1]))
            << lines[i].toStdString();
    }
}

TEST_F(ToolCheckTest, RefusedFilesAndWrongUsage)
{
    const QString junk = dir.filePath(QStringLiteral("notes.kv1"));
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("hello world");
    f.close();
    const QString cut = dir.filePath(QStringLiteral("cut.kv1"));
    QFile whole(programPath);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    QFile c(cut);
    ASSERT_TRUE(c.open(QIODevice::WriteOnly));
    // Half of a real program file begins as it should and breaks off inside, unlike the junk file,
    // which is wrong from its first byte.
    c.write(bytes.left(bytes.size() / 2));
    c.close();

    QString out, err;
    // The good file stands between refused ones, so the check has to go on after a refusal and
    // still end with 1.
    EXPECT_EQ(runCheck({QStringLiteral("--json"), junk, matSetPath, cut,
                        dir.filePath(QStringLiteral("missing.kv1"))},
                       out, err),
              1);
    // One message for each of the three refused files, and none for the good one.
    EXPECT_EQ(err.count(QStringLiteral("kivo-tool: ")), 3) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("notes.kv1")));
    EXPECT_TRUE(err.contains(QStringLiteral("cut.kv1")));
    EXPECT_TRUE(err.contains(QStringLiteral("missing.kv1")));
    // The readable file is still reported.
    const QJsonArray results
        = QJsonDocument::fromJson(out.toUtf8()).object().value(QStringLiteral("results")).toArray();
    EXPECT_EQ(results.size(), 1);

    // Wrong usage ends with 2, apart from the 1 for refused files: no arguments, an unknown
    // option, or --json without a file to check.
    EXPECT_EQ(runCheck({}, out, err), 2);
    EXPECT_TRUE(err.contains(QStringLiteral("check [--json] FILE...")));
    EXPECT_EQ(runCheck({QStringLiteral("--xml"), programPath}, out, err), 2);
    EXPECT_EQ(runCheck({QStringLiteral("--json")}, out, err), 2);
}

// Each file's results are written as soon as it is checked (a class's
// thousands of files never pile up in memory): a refused file's message,
// written to the same place, comes after the rows of the file before it and
// before those of the file after it, in the table and in JSON alike.
TEST_F(ToolCheckTest, WritesEachFilesResultsAsSoonAsItIsChecked)
{
    const QString missing = dir.filePath(QStringLiteral("missing.kv1"));
    for (const bool json : {false, true}) {
        SCOPED_TRACE(json ? "json" : "table");
        QBuffer both;
        ASSERT_TRUE(both.open(QIODevice::WriteOnly | QIODevice::Append));
        // Both streams write into one buffer, so the places of the texts in it show the order in
        // which they were written out.
        QTextStream out(&both), err(&both);
        QStringList args{programPath, missing, matSetPath};
        if (json)
            args.prepend(QStringLiteral("--json"));
        EXPECT_EQ(runCheckCommand(args, out, err), 1);
        // The streams still exist here, so text they had not yet flushed would be absent from the
        // buffer. Had the rows been held back until the end, Alphabet would stand after the
        // message about the missing file.
        const QString text = QString::fromUtf8(both.data());
        const qsizetype first = text.indexOf(QStringLiteral("Alphabet"));
        const qsizetype refused = text.indexOf(QStringLiteral("missing.kv1"));
        const qsizetype last = text.indexOf(QStringLiteral("Coins"));
        // indexOf gives -1 for a text that is absent, which would slip through the comparisons
        // below. With the first place at 0 or more, the rising order proves that the other two
        // were found as well.
        ASSERT_GE(first, 0) << text.toStdString();
        EXPECT_LT(first, refused) << text.toStdString();
        EXPECT_LT(refused, last) << text.toStdString();
    }
}

TEST_F(ToolCheckTest, ASetWhoseActivitiesHaveNoProgramSaysTheyWereSkipped)
{
    const QString path = dir.filePath(QStringLiteral("lessons.kvm"));
    TMatSet set;
    set.push_back(makeMat(1000, QStringLiteral("Yard"),
                          {{0, {{"A2", TaskVisit}}, {}, false}, {1, {{"B2", TaskVisit}}, {}, false}}));
    SaveMatSet(path, set);
    QString out, err;
    // Having nothing to check is no error: the exit code is 0 and the closing lines say why both
    // activities were left out.
    ASSERT_EQ(runCheck({path}, out, err), 0) << err.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("0 activities checked: 0 passed, 0 failed"))) << out.toStdString();
    EXPECT_TRUE(out.contains(
        QStringLiteral("2 activities skipped: 2 without a saved program, 0 without target squares")))
        << out.toStdString();
    ASSERT_EQ(runCheck({QStringLiteral("--json"), path}, out, err), 0) << err.toStdString();
    // The count may be written with or without a blank after the colon, as compact and indented
    // JSON differ in that.
    EXPECT_TRUE(out.contains(QStringLiteral("\"skippedNoProgram\":2")) || out.contains(QStringLiteral("\"skippedNoProgram\": 2")))
        << out.toStdString();
}
