#pragma once

#include "kvmat.h"
#include "startupfolders.h"

#include <QByteArray>
#include <QStringList>

// The class report of `files` as one HTML page, checked against a copy of
// `current` (the simulator's own mats, the shared ones among them), the mat
// pictures found through `folders`.
QByteArray ClassReportHtml(const TMatSet &current, const QStringList &files,
                           const TKVStartupFolders &folders);
