/*
 * Checks the stored program of each activity in the given files and reports whether it passes and
 * whether that agrees with the stored Done flag. runCheckCommand reads the arguments, picks a
 * table or JSON writer, and for each file passes the results of CheckMats to it. The skip counts
 * add up over all files and go out once, in finish. A file that cannot be read is passed over and
 * only changes the exit code.
 */
#include "toolcheck.h"

#include "activitycheck.h"
#include "classreportbuilder.h"
#include "jsonwriter.h"
#include "kvfile.h"
#include "kvmat.h"
#include "matset.h"
#include "programfile.h"
#include "toolcommand.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <memory>

namespace {

// The texts of this file, under the context translators find them in.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(KivoTool)
};

// A number outside the known kinds is named like KindAnyOrder; the table prints the number in
// front, so the two can still be told apart.
QString kindName(int kind)
{
    switch (kind) {
    case KindSequence:
        return Text::tr("sequence");
    case KindAnyOrder:
        return Text::tr("any order");
    case KindSet:
        return Text::tr("finish on a target");
    case KindSum:
        return Text::tr("number sum");
    case KindSpelling:
        return Text::tr("spelling");
    default:
        return Text::tr("any order");
    }
}

// The order here is the order of the keys in each JSON result. The values are written as stored,
// apart from the activity number.
constexpr std::array ResultFields{
    jsonValueField<&TCheckResult::File>("file"),
    jsonValueField<&TCheckResult::MatID>("matID"),
    jsonValueField<&TCheckResult::MatName>("matName"),
    // Counted from 1, as the programs list activities to people.
    TJsonField<TCheckResult>{"activity", [](TJsonWriter &json, const TCheckResult &r) { json.value(r.Activity + 1); }},
    jsonValueField<&TCheckResult::Kind>("kind"),
    jsonValueField<&TCheckResult::Commands>("commands"),
    jsonValueField<&TCheckResult::Passed>("passed"),
    jsonValueField<&TCheckResult::StoredDone>("storedDone"),
};

// The results go out file by file as they are checked, so that memory stays
// the same however many files a teacher checks, and a long run shows its
// progress. Each writer keeps only what it needs for the end.
class TResultWriter
{
public:
    // The writer is deleted through a pointer to this base, so the destructor has to be virtual.
    virtual ~TResultWriter() = default;
    // Called once for each file that could be read, possibly with no results; finish must come
    // once, after the last write.
    virtual void write(const std::vector<TCheckResult> &results) = 0;
    virtual void finish(const TCheckSkips &skipped) = 0;
};

// One JSON document spread over the calls: the constructor opens the object and its "results"
// array, write adds elements, and finish closes both. Without finish the output is not valid JSON.
class TJsonResults final : public TResultWriter
{
public:
    explicit TJsonResults(QTextStream &out)
        : m_out(out)
    {
        m_json.beginObject();
        m_json.key("results");
        m_json.beginArray();
    }

    void write(const std::vector<TCheckResult> &results) override
    {
        for (const TCheckResult &r : results)
            writeJsonRecord(m_json, ResultFields, r);
        // take() empties only the text. The open levels and their counts stay in the writer, so
        // the next file's results carry on in the same array.
        m_out << m_json.take();
        m_out.flush();
    }

    void finish(const TCheckSkips &skipped) override
    {
        // The array must be closed before the skip counts, which are keys of the outer object.
        m_json.endArray();
        m_json.key("skippedNoProgram");
        m_json.value(skipped.NoProgram);
        m_json.key("skippedNoTargets");
        m_json.value(skipped.NoTargets);
        m_json.endObject();
        m_out << m_json.take() << "\n";
        m_out.flush();
    }

private:
    QTextStream &m_out;
    TJsonWriter m_json;
};

// A table whose columns are as wide as their header and, for the file
// column, as the longest file name given; the kind and result columns fit
// every kind and result. Only a mat name longer than its column (rare) moves
// the rest of its line along.
class TTableResults final : public TResultWriter
{
public:
    // All widths are settled here, before any result is known, because rows are printed as they
    // come. `files` must therefore be the whole list, including files that later turn out to be
    // unreadable.
    TTableResults(QTextStream &out, const QStringList &files)
        : m_out(out)
    {
        const QStringList header{Text::tr("File"),     Text::tr("Mat (ID)"), Text::tr("Activity"),
                                 Text::tr("Kind"),     Text::tr("Commands"), Text::tr("Result"),
                                 Text::tr("Stored Done")};
        // The widths follow the header's order, and the indexes below depend on it: 0 is the file,
        // 1 the mat, 5 the result.
        for (const QString &h : header)
            m_widths.push_back(h.size());
        for (const QString &file : files)
            m_widths[0] = std::max(m_widths[0], QDir::toNativeSeparators(file).size());
        // A mat's name and number, as most mats have them.
        m_widths[1] = std::max<qsizetype>(m_widths[1], 18);
        m_widths[2] = std::max<qsizetype>(m_widths[2], 3);
        // Measured on the same "number name" text that write prints, in the language in use. The
        // loop needs the kinds to be numbered without gaps from KindSequence to KindSpelling.
        for (int kind = KindSequence; kind <= KindSpelling; ++kind)
            m_widths[3] = std::max(m_widths[3], QStringLiteral("%1 %2").arg(kind).arg(kindName(kind)).size());
        m_widths[4] = std::max<qsizetype>(m_widths[4], 3);
        m_widths[5] = std::max({m_widths[5], Text::tr("pass").size(), Text::tr("fail").size()});
        writeRow(header);
    }

    void write(const std::vector<TCheckResult> &results) override
    {
        for (const TCheckResult &r : results) {
            ++m_checked;
            m_passed += r.Passed ? 1 : 0;
            // A failed check with no Done flag agrees as well; only a pass without the flag, or
            // the flag without a pass, differs.
            const bool agrees = r.Passed == r.StoredDone;
            m_disagreeing += agrees ? 0 : 1;
            const QString done = r.StoredDone ? Text::tr("done") : Text::tr("not done");
            writeRow({QDir::toNativeSeparators(r.File), QStringLiteral("%1 (%2)").arg(r.MatName).arg(r.MatID),
                      QString::number(r.Activity + 1), QStringLiteral("%1 %2").arg(r.Kind).arg(kindName(r.Kind)),
                      QString::number(r.Commands), r.Passed ? Text::tr("pass") : Text::tr("fail"),
                      agrees ? done + Text::tr(", agrees") : done + Text::tr(", differs")});
        }
        m_out.flush();
    }

    void finish(const TCheckSkips &skipped) override
    {
        // Failures are not counted but derived: 5 checked and 3 passed gives 2 failed. tr() fills
        // in %n and picks the plural form, then the arg() calls fill %1 to %3 in turn.
        m_out << Text::tr("%n activities checked: %1 passed, %2 failed; %3 with a stored Done flag that "
                          "differs",
                          nullptr, m_checked)
                     .arg(m_passed)
                     .arg(m_checked - m_passed)
                     .arg(m_disagreeing)
              << "\n";
        // What was not checked, and why, so "0 checked" never hides a file's activities.
        if (skipped.total() > 0)
            m_out << Text::tr("%n activities skipped: %1 without a saved program, %2 without target squares",
                              nullptr, skipped.total())
                         .arg(skipped.NoProgram)
                         .arg(skipped.NoTargets)
                  << "\n";
        m_out.flush();
    }

private:
    void writeRow(const QStringList &row)
    {
        QString line;
        for (qsizetype c = 0; c < row.size(); ++c) {
            const bool lastColumn = c == row.size() - 1;
            // Two spaces part the columns: a width of 18 pads to 20, so "Race track (12)", 15
            // characters long, gets 5 spaces. leftJustified does not cut longer text, and the last
            // column is left unpadded to avoid trailing spaces.
            line += lastColumn ? row[c] : row[c].leftJustified(m_widths[size_t(c)] + 2);
        }
        m_out << line << "\n";
    }

    QTextStream &m_out;
    std::vector<qsizetype> m_widths;
    int m_checked = 0;
    int m_passed = 0;
    int m_disagreeing = 0;
};

} // namespace

// Results come in the order of the mats and, within each, of their activities. They are added to
// `skipped`, not set, so one count can run over many files; null means the caller does not want
// it.
std::vector<TCheckResult> CheckMats(const QString &file,
                                    const std::vector<const TKVMat *> &mats,
                                    TCheckSkips *skipped)
{
    std::vector<TCheckResult> results;
    for (const TKVMat *mat : mats) {
        for (int i = 0; i < mat->ActivityCount(); ++i) {
            const TActivity *a = mat->GetActivity(i);
            if (a->SquareCount() < 1 || a->CommandCount() < 1) {
                // A skipped activity counts once: one with neither squares nor commands goes under
                // NoTargets.
                if (skipped)
                    ++(a->SquareCount() < 1 ? skipped->NoTargets : skipped->NoProgram);
                continue;
            }
            TCheckResult r;
            r.File = file;
            r.MatID = mat->ID;
            r.MatName = mat->Name;
            // Kept counting from 0; both writers add 1 when they show it.
            r.Activity = i;
            r.Kind = a->Kind;
            r.Commands = a->CommandCount();
            // Any outcome other than Passed counts as a failure here.
            r.Passed = CheckProgram(*a, a->Commands) == TCheckOutcome::Passed;
            r.StoredDone = a->Done;
            results.push_back(r);
        }
    }
    return results;
}

// Returns 2 for wrong usage, 1 when at least one file could not be read, and 0 otherwise.
// Activities that fail their check do not change the code.
int runCheckCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    bool json = false;
    QStringList files;
    // Cleared by "--", after which even "--json" is a file name. A lone "-" is a file name at any
    // time, as the test for unknown options wants more than one character.
    bool options = true;
    for (const QString &arg : args) {
        if (options && arg == QLatin1String("--")) {
            options = false;
        } else if (options && arg == QLatin1String("--json")) {
            json = true;
        } else if (options && arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            err << "kivo-tool check: " << Text::tr("unknown option") << " '" << arg << "'\n"
                << Text::tr("usage:") << " kivo-tool " << Text::tr(CheckUsage) << "\n";
            err.flush();
            return 2;
        } else {
            files << arg;
        }
    }
    if (files.isEmpty()) {
        err << Text::tr("usage:") << " kivo-tool " << Text::tr(CheckUsage) << "\n";
        err.flush();
        return 2;
    }

    // Made only after all arguments are read, because --json may follow the files and the table
    // needs every file name.
    std::unique_ptr<TResultWriter> writer;
    if (json)
        writer = std::make_unique<TJsonResults>(out);
    else
        writer = std::make_unique<TTableResults>(out, files);
    TCheckSkips skipped;
    int code = 0;
    for (const QString &file : files) {
        TMatSet mats;
        // A file that fails adds no results, but the remaining files are still checked.
        if (runOnFile(file, err, [&] { mats = ReadReportMats(file); }) != 0) {
            code = 1;
            continue;
        }
        // Borrowed pointers, good only while `mats` lives, that is for this one file. The results
        // hold their own values, so nothing points into the mats afterwards.
        std::vector<const TKVMat *> view;
        for (const auto &mat : mats)
            view.push_back(mat.get());
        writer->write(CheckMats(file, view, &skipped));
    }
    // Reached even when every file failed, so the JSON is still closed and the table still gets
    // its totals.
    writer->finish(skipped);
    err.flush();
    return code;
}
