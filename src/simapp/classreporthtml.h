#pragma once

#include "classreport.h"
#include "kvmat.h"
#include "startupfolders.h"

#include <QByteArray>
#include <QImage>
#include <QStringList>
#include <vector>

// The class report of a few chosen files as the simulator shows it: checked
// against a copy of `current` (the simulator's own mats, the shared ones
// among them), the mat pictures found through `folders`. The rows are kept, so
// the page can be sorted again where no script runs.
class TClassReportPage
{
public:
    TClassReportPage(const TMatSet &current, const QStringList &files, const TKVStartupFolders &folders);

    QByteArray html() const;
    // Sorts by a column (-1: the names); the same column again turns the order round.
    void sortBy(int column);

    const std::vector<TReportRow> &rows() const { return m_rows; }

private:
    std::vector<TReportColumn> m_columns;
    std::vector<QImage> m_pictures;
    std::vector<TReportRow> m_rows;
    TReportTotals m_totals;
    int m_sortColumn = -2;
    bool m_reversed = false;
};
