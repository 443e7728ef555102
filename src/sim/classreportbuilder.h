#pragma once

#include "classreport.h"
#include "kvmat.h"

#include <QString>
#include <functional>
#include <vector>

// Makes the rows of a class report. The columns come from a first look at
// every file (which mats they use); each row then reads its file again, so only
// one file's mats are held at a time. Each program is checked against the
// current version of its mat: the mat of that ID in `current`, or the file's
// own copy for a mat the current set does not hold.
class TClassReportBuilder
{
public:
    explicit TClassReportBuilder(TMatSet current);

    // Notes the mats a file's programs use; a file that cannot be read adds nothing.
    void survey(const QString &file);
    void survey(const TMatSet &mats);
    // The columns, in the current set's mat order, then the mats only files
    // hold; their fewest commands found on the first call.
    const std::vector<TReportColumn> &columns();

    // The row of one file: a cell per column, or the reason it cannot be read.
    TReportRow row(const QString &file, const QString &name);
    TReportRow row(const TMatSet &mats, const QString &file, const QString &name);

    // The mat a column's activity belongs to, as it is checked against.
    const TKVMat *columnMat(size_t column) const;

private:
    const TActivity *currentActivity(qint32 matID, int activity) const;

    TMatSet m_current;
    TMatSet m_ownCopies; // mats only the files hold, one copy each
    std::vector<qint32> m_usedIDs;
    std::vector<TReportColumn> m_columns;
    bool m_columnsMade = false;
};

// The mats of a program or mat-set file, told apart by the version at the
// start. Throws the model's read errors.
TMatSet ReadReportMats(const QString &path);

// Whether two copies of an activity would check a program differently: the
// grid, the kind, the home, the target squares, the sum or the blocked squares.
bool ActivityRulesDiffer(const TActivity &a, const TActivity &b);
