#pragma once

#include "kvmat.h"
#include "kvstream.h"

#include <QString>
#include <vector>

// What a mat-set file holds: the layout version it was written in and its mats
// in file order.
struct TMatSetFile
{
    qint32 Version = MatVersion4;
    TMatSet Mats;
};

// Whether `version` is one of the mat record layouts this system reads.
bool IsMatVersion(qint32 version);

// Reads a whole mat-set file. A version that is not a mat layout throws EBadFile
// with `badVersionMessage` before any mat is read; damaged counts throw EBadFile,
// a file that ends early throws EReadError, and a file that cannot be opened
// throws EReadError.
TMatSetFile ReadMatSet(const QString &path, const QString &badVersionMessage);
// The same from a reader placed at the start of a mat-set stream.
TMatSetFile ReadMatSet(TKVReader &reader, const QString &badVersionMessage);

// A count followed by that many mats in the layout of `version`, as mat-set and
// program files both hold them.
TMatSet ReadMats(TKVReader &reader, qint32 version);
void WriteMats(TKVWriter &writer, const TMatSet &mats, bool keepActivity);

// Writes the newest layout with every ActivityIndex stored as -1. The old file
// is replaced only when the whole new one was written; throws EWriteError.
void SaveMatSet(const QString &path, const TMatSet &mats);

// Appends the extra mats read from a file to the set, dropping every mat whose
// ID is already held by a mat of location 1 or 3 in the set (mats appended from
// the same call count too). Returns the appended mats, in order, for listing.
std::vector<TKVMat *> MergeExtraMats(TMatSet &set, TMatSet incoming);
