// kivo-tool report: a class's program files against the current version of
// their mats, as one page a teacher opens offline or prints.
#include "activity.h"
#include "classreportbuilder.h"
#include "kvmat.h"
#include "matset.h"
#include "programfile.h"
#include "shortestprogram.h"
#include "common/pdfpages.h"
#include "tool/toolrun.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// A content folder with one mat: mat 5, "Steps", 3 x 3 squares of a plain
// picture, home A1 facing up. Activity 1 asks for A3 then C3 in sequence
// (fewest: forward, forward, turn right, forward, forward); activity 2 any
// order, A2 alone (fewest: forward). A wall stands on B1.
struct ReportFixture : ::testing::Test
{
    // GoogleTest builds a fresh fixture for each test, so each one has its own folder, removed
    // with all it holds when the fixture goes.
    QTemporaryDir dir;

    QString content() const { return dir.path() + QStringLiteral("/content"); }
    QString path(const QString &name) const { return dir.path() + QLatin1Char('/') + name; }

    // Columns and rows count from 0, so the second target is C3 by default and B3 with secondCol
    // 1. That one argument gives two versions of mat 5 that differ in a single target, which the
    // tests use to play an old copy against a current one.
    static std::unique_ptr<TKVMat> makeMat(int secondCol = 2)
    {
        auto mat = std::make_unique<TKVMat>();
        mat->ID = 5;
        mat->Name = QStringLiteral("Steps");
        mat->Cols = 3;
        mat->Rows = 3;
        mat->PictureFile = QStringLiteral("steps.png");
        auto sequence = std::make_unique<TActivity>();
        sequence->Kind = KindSequence;
        auto anyOrder = std::make_unique<TActivity>();
        anyOrder->Kind = KindAnyOrder;
        // Both activities get the same grid and start. Square 0 is A1 and the heading of 90 faces
        // up, so a first forward leads to A2.
        for (TActivity *a : {sequence.get(), anyOrder.get()}) {
            a->Cols = 3;
            a->Rows = 3;
            a->SetHomeSquare(0);
            a->HomeHeading = 90;
        }
        sequence->AddSquare(square(0, 2));
        sequence->AddSquare(square(secondCol, 2));
        anyOrder->AddSquare(square(0, 1));
        // This activity never joins the mat. It only turns square number 1, which is B1, into a
        // position for the wall. The wall goes into the sequence alone; the any-order activity has
        // no object.
        TActivity probe;
        probe.Cols = 3;
        probe.Rows = 3;
        probe.SetHomeSquare(1);
        sequence->AddObject(700, 0, probe.HomePos);
        // The home position must be copied before the moves below: once moved from, the sequence
        // pointer is null and reading HomePos through it would crash.
        mat->HomePos = sequence->HomePos;
        mat->AddActivity(std::move(sequence));
        mat->AddActivity(std::move(anyOrder));
        return mat;
    }
    static TSquare square(int col, int row)
    {
        TSquare s;
        s.Col = col;
        s.Row = row;
        s.Task = TaskVisit;
        return s;
    }

    void SetUp() override
    {
        // The folder has to come first, because QImage::save makes no folders. A fatal failure
        // here also keeps the test body from running, so no test works on half a content folder.
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("content/mats")));
        // With 3 x 3 squares each square gets 100 x 100 pixels. The file name must stay the one
        // makeMat puts in PictureFile.
        QImage picture(300, 300, QImage::Format_ARGB32);
        picture.fill(qRgb(250, 250, 250));
        ASSERT_TRUE(picture.save(content() + QStringLiteral("/mats/steps.png")));
        TMatSet set;
        set.push_back(makeMat());
        SaveMatSet(content() + QStringLiteral("/mats/default.kvm"), set);
    }

    // A child's program file with a program for each activity given.
    QString program(const QString &name, std::initializer_list<std::vector<int>> programs,
                    int secondCol = 2)
    {
        // The file is written from a mat built afresh, so it carries its own copy of the mat, and
        // secondCol decides whether that copy agrees with the set SetUp saved.
        TMatSet set;
        set.push_back(makeMat(secondCol));
        // The first list goes to activity index 0, the second to index 1. An empty list, or one
        // left out, leaves that activity without commands, which the report shows as not tried.
        // More lists than the mat's two activities have no place to go.
        int i = 0;
        for (const std::vector<int> &codes : programs) {
            for (int c : codes)
                set.front()->GetActivity(i)->Commands.push_back(std::make_unique<TKVCommand>(quint8(c)));
            ++i;
        }
        const QString file = path(name + QStringLiteral(".kv1"));
        // The 5 is the ID that makeMat gives the mat; the two must change together.
        SaveProgramFile(file, set, 5, nullptr);
        return file;
    }

    // The test's content folder is added to each call, so a test passes only what it is about and
    // the report reads the mats from SetUp, unless --mats names another set.
    TToolRun report(const QStringList &args)
    {
        return runTool(QStringList{QStringLiteral("report")} + args
                       + QStringList{QStringLiteral("--content"), content()});
    }

    static QString read(const QString &file)
    {
        // EXPECT is used because ASSERT macros return without a value and cannot stand in a
        // function that returns one. When the file does not open, the test is marked failed and
        // goes on with an empty text.
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        return QString::fromUtf8(f.readAll());
    }

    // The cells of each body row of the page, by the name in its first cell.
    static QMap<QString, QStringList> rows(const QString &html)
    {
        QMap<QString, QStringList> result;
        // Only the part between the body tags is searched, which keeps the heading and the summary
        // row in the footer out of the result.
        const qsizetype body = html.indexOf(QStringLiteral("<tbody"));
        const qsizetype end = html.indexOf(QStringLiteral("</tbody>"));
        const QString part = html.mid(body, end - body);
        // The dot does not match a line break here, so a row is found only if it stands on one
        // line with a bare tr tag. Should the page's layout change that way, rows go missing and
        // the size checks in the tests fail.
        static const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>"));
        static const QRegularExpression cell(QStringLiteral("<td[^>]*>(.*?)</td>"));
        static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
        for (auto r = row.globalMatch(part); r.hasNext();) {
            QStringList cells;
            // Each tag becomes a space rather than nothing, so words on either side of a tag stay
            // apart; simplified() then reduces the runs of spaces to one. Entities are not
            // decoded: a name written with &lt; keeps it.
            for (auto c = cell.globalMatch(r.next().captured(1)); c.hasNext();)
                cells << c.next().captured(1).replace(tag, QStringLiteral(" ")).simplified();
            // insert takes the list by reference, so what it stores is already without the name.
            // Two rows with the same name would leave one entry, so the tests compare the number
            // of entries with the number of files.
            if (!cells.isEmpty())
                result.insert(cells.takeFirst(), cells);
        }
        return result;
    }
};

// Traced from A1 facing up: two forwards reach A3, the turn faces along the row, two more reach
// C3. That is five commands, the fewest possible.
const std::vector<int> Solves1{CmdForward, CmdForward, CmdRight, CmdForward, CmdForward};
// The pause adds a command without moving the robot, so this solves the activity with 6 commands
// against a fewest of 5.
const std::vector<int> Solves1Long{CmdForward, CmdForward, CmdRight, CmdForward, CmdPause, CmdForward};
// The turn and the first forward lead from A1 straight to B1, where the wall stands. The count in
// the report is still the whole program's 5, not the commands run before the stop.
const std::vector<int> HitsTheWall{CmdRight, CmdForward, CmdLeft, CmdForward, CmdForward};
const std::vector<int> Solves2{CmdForward};
// The robot turns on A1 and never reaches A2. It has one command, just like the solution, so the
// count alone cannot tell the two apart.
const std::vector<int> Misses2{CmdRight};

} // namespace

TEST_F(ReportFixture, OneRowPerFileOneColumnPerActivityWithFewestCommandsAndTotals)
{
    // The four files cover each kind of cell: solved with the fewest, solved with more, not
    // solved, stopped by an object, and not tried. The last comes about in two ways: cem gives no
    // second list, dora gives an empty first one. Activity 1 is thus tried by ana, ben and cem and
    // solved by two; activity 2 is tried by ana, ben and dora and solved by two.
    const QStringList files{program(QStringLiteral("ana"), {Solves1, Solves2}),
                            program(QStringLiteral("ben"), {Solves1Long, Misses2}),
                            program(QStringLiteral("cem"), {HitsTheWall}),
                            program(QStringLiteral("dora"), {{}, Solves2})};
    const QString out = path(QStringLiteral("class.html"));
    const TToolRun run = report(files + QStringList{QStringLiteral("-o"), out});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();

    const QString html = read(out);
    EXPECT_TRUE(html.contains(QStringLiteral("Steps, activity 1")));
    EXPECT_TRUE(html.contains(QStringLiteral("Steps, activity 2")));
    EXPECT_TRUE(html.contains(QStringLiteral("fewest commands: 5")));
    EXPECT_TRUE(html.contains(QStringLiteral("fewest commands: 1")));

    const auto cells = rows(html);
    ASSERT_EQ(cells.size(), 4);
    EXPECT_EQ(cells.value(QStringLiteral("ana")),
              (QStringList{QStringLiteral("solved 5 commands, fewest 5"),
                           QStringLiteral("solved 1 command, fewest 1")}));
    EXPECT_EQ(cells.value(QStringLiteral("ben")),
              (QStringList{QStringLiteral("solved 6 commands, fewest 5"),
                           QStringLiteral("not solved 1 command, fewest 1")}));
    // Driving into the wall on B1 stops the run before the check.
    EXPECT_EQ(cells.value(QStringLiteral("cem")),
              (QStringList{QStringLiteral("not solved 5 commands, fewest 5 the robot runs into an object"),
                           QStringLiteral("not tried")}));
    EXPECT_EQ(cells.value(QStringLiteral("dora")),
              (QStringList{QStringLiteral("not tried"), QStringLiteral("solved 1 command, fewest 1")}));

    // The summary row counts the solved of the files read.
    EXPECT_TRUE(html.contains(QStringLiteral("<td>2 of 4 solved (3 tried)</td><td>2 of 4 solved (3 tried)</td>")))
        << html.mid(html.indexOf(QStringLiteral("<tfoot>")), 300).toStdString();

    // One picture per tried cell, inside the page: nothing else is needed to read it.
    EXPECT_EQ(html.count(QStringLiteral("<img src=\"data:image/png;base64,")), 6);
    // The six pictures counted above are three tried cells in each of two activities. Searching
    // for the bare "http" also catches https and any address elsewhere in the page, not just in
    // pictures.
    EXPECT_FALSE(html.contains(QStringLiteral("src=\"file:")));
    EXPECT_FALSE(html.contains(QStringLiteral("http")));
    EXPECT_TRUE(html.contains(QStringLiteral("function sortBy(col)")));
    // Returning false keeps the browser from following the # address after the click has sorted
    // the table.
    EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"#sort-1\" onclick=\"sortBy(-1); return false;\">")));
    EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"#sort1\" onclick=\"sortBy(1); return false;\">")));
}

TEST_F(ReportFixture, DamagedAndMissingFilesGetARowWithTheReasonAndTheRestIsReported)
{
    // The good file is made first, since the damaged one is cut from it. The inner block closes
    // both files, so the 60 bytes are on disk before the tool reads them.
    const QString good = program(QStringLiteral("ana"), {Solves1});
    const QString damaged = path(QStringLiteral("broken.kv1"));
    {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QFile g(good);
        ASSERT_TRUE(g.open(QIODevice::ReadOnly));
        f.write(g.read(60)); // the program file cut short
    }
    const QString missing = path(QStringLiteral("gone.kv1"));
    const QString out = path(QStringLiteral("class.html"));
    const TToolRun run = report({good, damaged, missing, QStringLiteral("-o"), out});
    // Exit code 1 tells that some file failed, yet the page is written all the same, with a row
    // for each of the three files.
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("broken.kv1"))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("gone.kv1"))) << run.err.toStdString();

    const auto cells = rows(read(out));
    ASSERT_EQ(cells.size(), 3);
    // startsWith matters here: a cell reading "not solved" also contains "solved".
    EXPECT_TRUE(cells.value(QStringLiteral("ana")).value(0).startsWith(QStringLiteral("solved")));
    EXPECT_TRUE(cells.value(QStringLiteral("broken")).value(0).startsWith(QStringLiteral("This file cannot be read: ")))
        << cells.value(QStringLiteral("broken")).join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(cells.value(QStringLiteral("gone")).value(0).startsWith(QStringLiteral("This file cannot be read: ")));
    // Files that cannot be read are left out of the total: it says 1 of 1, not 1 of 3.
    EXPECT_TRUE(read(out).contains(QStringLiteral("<td>1 of 1 solved (1 tried)</td>")));
}

TEST_F(ReportFixture, ChecksAgainstTheCurrentMatsAndSaysWhenTheChildsCopyDiffers)
{
    // The child made the program when the second target was B3; the teacher
    // has since moved it to C3. The current set decides; the cell says so.
    const QString old = program(QStringLiteral("ana"), {{CmdForward, CmdForward, CmdRight, CmdForward}}, 1);
    const QString same = program(QStringLiteral("ben"), {Solves1});
    const QString out = path(QStringLiteral("class.html"));
    const TToolRun run = report({old, same, QStringLiteral("-o"), out});
    // A copy that differs is a remark in the cell, not a failure, so the exit code stays 0.
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    auto cells = rows(read(out));
    // Four commands end on B3, one square short of C3. The fewest of 5 belongs to the current mat,
    // not to the copy in the child's file.
    EXPECT_EQ(cells.value(QStringLiteral("ana")).value(0),
              QStringLiteral("not solved 4 commands, fewest 5 made on an earlier version of this mat, which differs"));
    EXPECT_EQ(cells.value(QStringLiteral("ben")).value(0), QStringLiteral("solved 5 commands, fewest 5"));

    // With the child's version as the teacher's set, the old program solves it.
    TMatSet set;
    // The roles are now swapped: the set asks for B3, which ana's four commands reach, and ben's
    // copy with C3 is the one that differs. The remark follows from the difference to the set in
    // use, whichever file that concerns.
    set.push_back(makeMat(1));
    const QString teacherSet = path(QStringLiteral("teacher.kvm"));
    SaveMatSet(teacherSet, set);
    ASSERT_EQ(report({old, same, QStringLiteral("--mats"), teacherSet, QStringLiteral("-o"), out}).code, 0);
    cells = rows(read(out));
    EXPECT_EQ(cells.value(QStringLiteral("ana")).value(0), QStringLiteral("solved 4 commands, fewest 4"));
    EXPECT_TRUE(cells.value(QStringLiteral("ben")).value(0).contains(QStringLiteral("earlier version")));
}

TEST_F(ReportFixture, NamesComeFromTheClassListAndTheFileNameOtherwise)
{
    const QString names = path(QStringLiteral("names.txt"));
    {
        // The list holds a comment line, an entry with spaces around the equals sign, and one with
        // an ending and other capitals than the file ben.kv1. cem has no entry and so keeps the
        // file's name. The block closes the stream, which puts the text on disk before the report
        // runs.
        std::ofstream f(names.toStdString());
        f << "# our class\nana = Ana Łukasik\nBEN.kv1=Ben <B.>\n";
    }
    const QStringList files{program(QStringLiteral("ana"), {Solves1}), program(QStringLiteral("ben"), {Solves1}),
                            program(QStringLiteral("cem"), {Solves1})};
    const QString out = path(QStringLiteral("class.html"));
    ASSERT_EQ(report(files + QStringList{QStringLiteral("--names"), names, QStringLiteral("-o"), out}).code, 0);
    const QString html = read(out);
    const auto cells = rows(html);
    EXPECT_TRUE(cells.contains(QStringLiteral("Ana Łukasik")));
    EXPECT_TRUE(cells.contains(QStringLiteral("cem")));
    EXPECT_TRUE(html.contains(QStringLiteral("Ben &lt;B.&gt;"))) << "names are text, not markup";
}

TEST_F(ReportFixture, ThePdfHasTheSameRowsOnLandscapePages)
{
    QStringList files;
    // The number is padded to two digits, child00 to child11, so the names sort as text in the
    // same order. Even numbers get Misses2 for activity 1 and odd ones Solves1, which makes the 6
    // of 12 solved with all 12 tried.
    for (int i = 0; i < 12; ++i)
        files << program(QStringLiteral("child%1").arg(i, 2, 10, QLatin1Char('0')), {i % 2 ? Solves1 : Misses2, Solves2});
    const QString out = path(QStringLiteral("class.pdf"));
    const TToolRun run = report(files + QStringList{QStringLiteral("-o"), out});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    ASSERT_GE(pdf::pageCount(out), 2) << "a class runs over more than one page";
    // Reading the first page alone shows that the headings and the first child stand there; the
    // last child and the summary may fall on a later page, so they are looked for in the whole
    // text.
    const QString first = pdf::text(out, false, 1);
    EXPECT_TRUE(first.contains(QStringLiteral("Steps, activity 1")));
    EXPECT_TRUE(first.contains(QStringLiteral("child00")));
    const QString all = pdf::text(out);
    EXPECT_TRUE(all.contains(QStringLiteral("child11")));
    EXPECT_TRUE(all.contains(QStringLiteral("6 of 12 solved (12 tried)")));
    const QImage page = pdf::page(out, 50, 1);
    EXPECT_GT(page.width(), page.height()) << "landscape";
}

TEST_F(ReportFixture, RefusesAnOutputItCannotWriteAndWrongUsage)
{
    const QString file = program(QStringLiteral("ana"), {Solves1});
    // Code 2 stands for a call that is wrong in itself: an output ending the report does not make,
    // or no program file at all.
    EXPECT_EQ(report({file, QStringLiteral("-o"), path(QStringLiteral("class.txt"))}).code, 2);
    EXPECT_EQ(report({QStringLiteral("-o"), path(QStringLiteral("class.html"))}).code, 2);
    // This call is well formed, so it gets as far as writing and fails on the folder that does not
    // exist. That is code 1, with a message.
    const TToolRun run = report({file, QStringLiteral("-o"), path(QStringLiteral("no/such/folder/class.html"))});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("cannot be written")));
}

// The shipped race track with the content check's own programs: every one
// solves its activity, and the fewest the report gives is what the content
// check's search finds, never more than the program that solves it.
TEST(ReportShippedMats, TheSearchsFiguresAgreeWithTheContentCheck)
{
    const QString shipped = QStringLiteral(KIVO_SOURCE_DIR "/content/mats/default.kvm");
    // The set is read twice because the two copies go different ways: the builder takes over one,
    // and the other receives the commands as a child's file would.
    TMatSet current = ReadMatSet(shipped, QStringLiteral("bad")).Mats;
    TMatSet child = ReadMatSet(shipped, QStringLiteral("bad")).Mats;
    std::ifstream solutions(KIVO_SOURCE_DIR "/tests/data/content/solutions.txt");
    std::string line;
    int given = 0;
    while (std::getline(solutions, line)) {
        std::istringstream in(line);
        std::string set;
        int id = 0, activity = 0, code = 0;
        // A line holds a set name, a mat ID, an activity and then the command codes. Blank lines,
        // comments, lines that do not parse and lines for other sets or mats are passed over; what
        // follows sees mat 8 only.
        if (line.empty() || line[0] == '#' || !(in >> set >> id >> activity) || set != "default.kvm" || id != 8)
            continue;
        TActivity *a = FindMatByID(child, id)->GetActivity(activity);
        while (in >> code)
            a->Commands.push_back(std::make_unique<TKVCommand>(quint8(code)));
        ++given;
    }
    // Without this, a solutions file with no matching line would leave nothing to compare and the
    // test would pass on nothing.
    ASSERT_GT(given, 5);
    TClassReportBuilder builder(std::move(current));
    // The survey comes before the row, and the cells are then read by the same index as the
    // columns. The size check below guards that indexing; it also expects one column for each
    // solution line, so an activity listed twice would fail it.
    builder.survey(child);
    const TReportRow row = builder.row(child, QStringLiteral("race"), QStringLiteral("race"));
    const auto &columns = builder.columns();
    ASSERT_EQ(int(columns.size()), given);
    for (size_t i = 0; i < columns.size(); ++i) {
        const TActivity *a = builder.columnMat(i)->GetActivity(columns[i].Activity);
        EXPECT_TRUE(row.Cells[i].Solved) << "activity " << columns[i].Activity;
        EXPECT_EQ(columns[i].Fewest, ShortestProgram(*a).length());
        // A fewest of 0 would pass the comparison below, so it is ruled out separately.
        EXPECT_GT(columns[i].Fewest, 0);
        EXPECT_LE(columns[i].Fewest, row.Cells[i].Commands);
    }
}
