#pragma once

#include <QString>
#include <QStringList>

// True when the path names an existing directory.
bool DirExists(const QString &path);
// The path with a trailing '/' unless it already ends in a separator; empty stays empty.
QString WithTrailingSlash(const QString &path);
// Appends the names of the folder's entries that match `mask` ("*.*" takes every
// entry, as it does on Windows); returns whether the folder exists.
bool ListFiles(const QString &folder, const QString &mask, QStringList &list);
bool ListFiles(const QString &folder, QStringList &list);
// The first name prefix + "001.png", "002.png", ... not taken by a PNG of the
// folder, ignoring letter case.
QString NextNumberedPng(const QString &folder, const QString &prefix);
// The whole file as UTF-8 text; empty when it cannot be read.
QString ReadTextFile(const QString &path);
// The text after the last '/', else the file-name part of the address.
QString LastURLSegment(const QString &address);
// Every occurrence of `oldText` replaced by `newText`, ignoring letter case.
QString ReplaceAllText(const QString &text, const QString &oldText, const QString &newText);
// The logged-on user's name, or empty when it cannot be found.
QString CurrentUserName();

// The one way a shipped or user file is found by name. Names differ in letter
// case between places ("Texture" and "texture"), and names read out of files
// must never lead out of the folder they are looked up in.

// A file name read from a file reduced to its last part, so that it can never
// point outside the folder it is joined to: everything from a NUL on, folder
// parts (either separator), drive letters and "." / ".." are dropped.
QString BareFileName(const QString &name);
// The full path of the entry of `folder` (file or folder) named
// BareFileName(name), ignoring letter case (an exact match first), or empty
// when there is none. An empty folder is the current one.
QString FindFileNoCase(const QString &folder, const QString &name);
// The same path, or `folder` joined with the bare name when there is none
// (a file about to be made, or one a later look-up simply does not find).
QString ResolveFileNoCase(const QString &folder, const QString &name);
// ResolveFileNoCase for a folder: the result ends in '/'.
QString ResolveFolderNoCase(const QString &parent, const QString &name);
