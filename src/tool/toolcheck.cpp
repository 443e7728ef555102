#include "toolcheck.h"

#include "activitycheck.h"
#include "jsonwriter.h"
#include "kvfile.h"
#include "kvmat.h"
#include "matset.h"
#include "programfile.h"
#include "toolcommand.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The texts of this file, under the context translators find them in.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(KivoTool)
};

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

// Reads the mats of a program file or a mat-set file, told apart by the
// version at the start. Throws the model's read errors.
TMatSet readMats(const QString &path)
{
    qint32 version = 0;
    readFile(path, [&](TKVReader &r) { version = r.readInt32(); });
    if (MatVersionOfProgramVersion(version) != 0)
        return std::move(ReadProgramFile(path).Mats);
    if (IsMatVersion(version))
        return std::move(ReadMatSet(path, Text::tr("Not a valid Kivo mat file")).Mats);
    throw EBadFile(Text::tr("Not a Kivo program or mat-set file"));
}

void writeJson(QTextStream &out, const std::vector<TCheckResult> &results, const TCheckSkips &skipped)
{
    TJsonWriter json;
    json.beginObject();
    json.key("results");
    json.beginArray();
    for (const TCheckResult &r : results) {
        json.beginObject();
        json.key("file");
        json.value(r.File);
        json.key("matID");
        json.value(r.MatID);
        json.key("matName");
        json.value(r.MatName);
        json.key("activity");
        json.value(r.Activity);
        json.key("kind");
        json.value(r.Kind);
        json.key("commands");
        json.value(r.Commands);
        json.key("passed");
        json.value(r.Passed);
        json.key("storedDone");
        json.value(r.StoredDone);
        json.endObject();
    }
    json.endArray();
    json.key("skippedNoProgram");
    json.value(skipped.NoProgram);
    json.key("skippedNoTargets");
    json.value(skipped.NoTargets);
    json.endObject();
    out << json.text() << "\n";
}

void writeTable(QTextStream &out, const std::vector<TCheckResult> &results, const TCheckSkips &skipped)
{
    const QStringList header{Text::tr("File"),       Text::tr("Mat (ID)"), Text::tr("Activity"),
                             Text::tr("Kind"),       Text::tr("Commands"), Text::tr("Result"),
                             Text::tr("Stored Done")};
    std::vector<QStringList> rows;
    rows.push_back(header);
    int passed = 0;
    int disagreeing = 0;
    for (const TCheckResult &r : results) {
        passed += r.Passed ? 1 : 0;
        const bool agrees = r.Passed == r.StoredDone;
        disagreeing += agrees ? 0 : 1;
        const QString done = r.StoredDone ? Text::tr("done") : Text::tr("not done");
        rows.push_back({QDir::toNativeSeparators(r.File),
                        QStringLiteral("%1 (%2)").arg(r.MatName).arg(r.MatID),
                        QString::number(r.Activity),
                        QStringLiteral("%1 %2").arg(r.Kind).arg(kindName(r.Kind)),
                        QString::number(r.Commands), r.Passed ? Text::tr("pass") : Text::tr("fail"),
                        agrees ? done + Text::tr(", agrees") : done + Text::tr(", differs")});
    }
    std::vector<qsizetype> widths(header.size(), 0);
    for (const QStringList &row : rows) {
        for (qsizetype c = 0; c < row.size(); ++c)
            widths[size_t(c)] = std::max(widths[size_t(c)], row[c].size());
    }
    for (const QStringList &row : rows) {
        QString line;
        for (qsizetype c = 0; c < row.size(); ++c) {
            const bool lastColumn = c == row.size() - 1;
            line += lastColumn ? row[c] : row[c].leftJustified(widths[size_t(c)] + 2);
        }
        out << line << "\n";
    }
    out << Text::tr("%n activities checked: %1 passed, %2 failed; %3 with a stored Done flag that "
                    "differs",
                    nullptr, int(results.size()))
               .arg(passed)
               .arg(int(results.size()) - passed)
               .arg(disagreeing)
        << "\n";
    // What was not checked, and why, so "0 checked" never hides a file's activities.
    if (skipped.total() > 0)
        out << Text::tr("%n activities skipped: %1 without a saved program, %2 without target squares",
                        nullptr, skipped.total())
                   .arg(skipped.NoProgram)
                   .arg(skipped.NoTargets)
            << "\n";
}

} // namespace

std::vector<TCheckResult> CheckMats(const QString &file,
                                    const std::vector<const TKVMat *> &mats,
                                    TCheckSkips *skipped)
{
    std::vector<TCheckResult> results;
    for (const TKVMat *mat : mats) {
        for (int i = 0; i < mat->ActivityCount(); ++i) {
            const TActivity *a = mat->GetActivity(i);
            if (a->SquareCount() < 1 || a->CommandCount() < 1) {
                if (skipped)
                    ++(a->SquareCount() < 1 ? skipped->NoTargets : skipped->NoProgram);
                continue;
            }
            TCheckResult r;
            r.File = file;
            r.MatID = mat->ID;
            r.MatName = mat->Name;
            r.Activity = i;
            r.Kind = a->Kind;
            r.Commands = a->CommandCount();
            r.Passed = CheckProgram(*a, a->Commands) == TCheckOutcome::Passed;
            r.StoredDone = a->Done;
            results.push_back(r);
        }
    }
    return results;
}

int runCheckCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    bool json = false;
    QStringList files;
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

    std::vector<TCheckResult> results;
    TCheckSkips skipped;
    int code = 0;
    for (const QString &file : files) {
        TMatSet mats;
        if (runOnFile(file, err, [&] { mats = readMats(file); }) != 0) {
            code = 1;
            continue;
        }
        std::vector<const TKVMat *> view;
        for (const auto &mat : mats)
            view.push_back(mat.get());
        const std::vector<TCheckResult> fileResults = CheckMats(file, view, &skipped);
        results.insert(results.end(), fileResults.begin(), fileResults.end());
    }
    if (json)
        writeJson(out, results, skipped);
    else
        writeTable(out, results, skipped);
    out.flush();
    err.flush();
    return code;
}
