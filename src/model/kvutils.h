#pragma once

#include <QString>
#include <QStringList>

// True when the path names an existing directory.
bool DirExists(const QString &path);
// The path with a trailing '/' unless it already ends in a separator; empty stays empty.
QString WithTrailingBackslash(const QString &path);
// Appends the names of the folder's entries that match `mask` ("*.*" takes every
// entry, as it does on Windows); returns whether the folder exists.
bool ListFiles(const QString &folder, const QString &mask, QStringList &list);
bool ListFiles(const QString &folder, QStringList &list);
// The first name prefix + "001.png", "002.png", ... not taken by a PNG of the
// folder, ignoring letter case.
QString NextNumberedPng(const QString &folder, const QString &prefix);
// The text after the last '/', else the file-name part of the address.
QString LastURLSegment(const QString &address);
// Every occurrence of `oldText` replaced by `newText`, ignoring letter case.
QString ReplaceAllText(const QString &text, const QString &oldText, const QString &newText);
// The logged-on user's name, or empty when it cannot be found.
QString CurrentUserName();

// A file name read from a file reduced to its last part, so that it can never
// point outside the folder it is joined to: folder parts (either separator),
// drive letters and "." / ".." are dropped.
QString BareFileName(const QString &name);
// The full path of the file in `folder` whose name equals `name` ignoring
// letter case (an exact match first), or empty when there is none.
QString FindFileNoCase(const QString &folder, const QString &name);
// `folder` joined with BareFileName(name), spelled as the existing entry when one
// matches ignoring letter case; else simply joined.
QString ResolveFileNoCase(const QString &folder, const QString &name);
