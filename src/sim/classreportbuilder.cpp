/*
 * Turns saved files into report rows that can be compared column by column. The survey calls
 * collect the IDs of mats with checkable programs and copy a mat the current set lacks. The
 * columns are built from those IDs and kept until another survey, and each row replays one file's
 * commands on the report's version of each activity. All surveys have to be done before the first
 * row, because a cell's position is its column's position.
 */
#include "classreportbuilder.h"

#include "activity.h"
#include "activitycheck.h"
#include "kvfile.h"
#include "matset.h"
#include "pathreplay.h"
#include "programfile.h"
#include "shortestprogram.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(KivoTool)
};

// A mat a child's file uses: one of its activities that can be checked has a program.
bool usesMat(const TKVMat &mat)
{
    for (int i = 0; i < mat.ActivityCount(); ++i) {
        const TActivity *a = mat.GetActivity(i);
        if (a->SquareCount() > 0 && a->CommandCount() > 0)
            return true;
    }
    return false;
}

// Compares the squares pair by pair in list order, so the same squares stored in another order
// count as different.
bool sameSquares(const TActivity &a, const TActivity &b)
{
    if (a.Squares.size() != b.Squares.size())
        return false;
    for (size_t i = 0; i < a.Squares.size(); ++i) {
        const TSquare &x = *a.Squares[i];
        const TSquare &y = *b.Squares[i];
        if (x.Col != y.Col || x.Row != y.Row || x.Task != y.Task || x.Value != y.Value)
            return false;
    }
    return true;
}

} // namespace

TMatSet ReadReportMats(const QString &path)
{
    qint32 version = 0;
    readFile(path, [&](TKVReader &r) { version = r.readInt32(); });
    // The number is tried as a program version first, and the chosen reader then reads the file
    // again by its path.
    if (MatVersionOfProgramVersion(version) != 0)
        return std::move(ReadProgramFile(path).Mats);
    if (IsMatVersion(version))
        return std::move(ReadMatSet(path, Text::tr("Not a valid Kivo mat file")).Mats);
    throw EBadFile(Text::tr("Not a Kivo program or mat-set file"));
}

bool ActivityRulesDiffer(const TActivity &a, const TActivity &b)
{
    return a.Cols != b.Cols || a.Rows != b.Rows || a.Kind != b.Kind
           || a.HomeSquare() != b.HomeSquare() || a.HomeHeading != b.HomeHeading
           || a.SumAnswer != b.SumAnswer || !sameSquares(a, b)
           || BlockedSquares(a) != BlockedSquares(b);
}

TClassReportBuilder::TClassReportBuilder(TMatSet current)
    : m_current(std::move(current))
{}

void TClassReportBuilder::survey(const QString &file)
{
    try {
        survey(ReadReportMats(file));
    } catch (const std::exception &) {
        // Its row says why; it uses no mat.
    }
}

void TClassReportBuilder::survey(const TMatSet &mats)
{
    for (const auto &mat : mats) {
        if (!usesMat(*mat)
            || std::find(m_usedIDs.begin(), m_usedIDs.end(), mat->ID) != m_usedIDs.end())
            continue;
        // An ID is noted once, so for a mat the current set lacks, the first surveyed file that
        // uses it supplies the copy all files are checked against.
        m_usedIDs.push_back(mat->ID);
        if (!FindMatByID(m_current, mat->ID)) {
            // The surveyed set may be gone once this call ends, so the mat is copied instead of
            // pointed to.
            auto copy = std::make_unique<TKVMat>();
            copy->Assign(*mat);
            m_ownCopies.push_back(std::move(copy));
        }
    }
    m_columnsMade = false;
}

const std::vector<TReportColumn> &TClassReportBuilder::columns()
{
    if (m_columnsMade)
        return m_columns;
    m_columns.clear();
    const auto addMat = [&](const TKVMat &mat, bool inCurrent) {
        for (int i = 0; i < mat.ActivityCount(); ++i) {
            const TActivity *a = mat.GetActivity(i);
            if (a->SquareCount() < 1)
                continue;
            TReportColumn c;
            c.MatID = mat.ID;
            c.MatName = mat.Name;
            // This is the index within the mat, not a running number: if only activities 0 and 2
            // have squares, two columns are made, holding 0 and 2.
            c.Activity = i;
            c.Kind = a->Kind;
            c.Fewest = ShortestProgram(*a).length();
            c.InCurrentSet = inCurrent;
            m_columns.push_back(c);
        }
    };
    // Walking the set instead of the used IDs gives the set's order, whatever order the files were
    // surveyed in.
    for (const auto &mat : m_current)
        if (std::find(m_usedIDs.begin(), m_usedIDs.end(), mat->ID) != m_usedIDs.end())
            addMat(*mat, true);
    for (const auto &mat : m_ownCopies)
        addMat(*mat, false);
    m_columnsMade = true;
    return m_columns;
}

const TKVMat *TClassReportBuilder::columnMat(size_t column) const
{
    // Before the first columns() call the list is empty, so any index gives null.
    if (column >= m_columns.size())
        return nullptr;
    const qint32 id = m_columns[column].MatID;
    if (const TKVMat *mat = FindMatByID(m_current, id))
        return mat;
    return FindMatByID(m_ownCopies, id);
}

const TActivity *TClassReportBuilder::currentActivity(qint32 matID, int activity) const
{
    const TKVMat *mat = FindMatByID(m_current, matID);
    if (!mat)
        mat = FindMatByID(m_ownCopies, matID);
    return mat ? mat->GetActivity(activity) : nullptr;
}

TReportRow TClassReportBuilder::row(const QString &file, const QString &name)
{
    try {
        const TMatSet mats = ReadReportMats(file);
        return row(mats, file, name);
    } catch (const std::exception &e) {
        // A row for an unreadable file gets no cells, so code that walks the columns has to look
        // at Error first.
        TReportRow r;
        r.Name = name;
        r.File = file;
        r.Error = QString::fromUtf8(e.what());
        return r;
    }
}

TReportRow TClassReportBuilder::row(const TMatSet &mats, const QString &file, const QString &name)
{
    columns();
    TReportRow r;
    r.Name = name;
    r.File = file;
    r.Cells.resize(m_columns.size());
    for (size_t i = 0; i < m_columns.size(); ++i) {
        const TReportColumn &c = m_columns[i];
        TReportCell &cell = r.Cells[i];
        const TKVMat *childMat = FindMatByID(mats, c.MatID);
        const TActivity *own = childMat ? childMat->GetActivity(c.Activity) : nullptr;
        const TActivity *now = currentActivity(c.MatID, c.Activity);
        // The cell keeps its defaults when either side lacks the activity or the child's copy has
        // no commands.
        if (!own || !now || own->CommandCount() < 1)
            continue;
        cell.Tried = true;
        cell.Commands = own->CommandCount();
        // The child's copy supplies the commands and this comparison; the path and the check run
        // on the report's version, even when the two differ.
        cell.CopyDiffers = ActivityRulesDiffer(*own, *now);
        cell.Path = ReplayPath(*now, own->Commands);
        cell.Hit = cell.Path.Hit.has_value();
        // A run that hits an object stops before the check.
        cell.Solved = !cell.Hit && CheckProgram(*now, own->Commands) == TCheckOutcome::Passed;
    }
    return r;
}
