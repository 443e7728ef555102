/*
 * Lists, finds and names files, with a few helpers for text and the user's name.
 * ResolveFolderNoCase() builds on ResolveFileNoCase() and that on FindFileNoCase(), which strips
 * the name with BareFileName() and searches the entries from ListFiles(). No state is kept between
 * calls.
 */
#include "kvutils.h"

#include <QFile>

#include <QDir>
#include <QFileInfo>
#include <QSet>

#ifdef Q_OS_WIN
#include <QtGlobal>
#else
#include <pwd.h>
#include <unistd.h>
#endif

bool DirExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

QString WithTrailingSlash(const QString &path)
{
    // An empty path stays empty; adding a slash would turn "here" into the root folder.
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\')))
        return path;
    return path + QLatin1Char('/');
}

bool ListFiles(const QString &folder, const QString &mask, QStringList &list)
{
    if (!DirExists(folder))
        return false;
    // "*.*" takes every entry, dotted or not, as on Windows; masks ignore case.
    QString filter = mask;
    if (filter.isEmpty() || filter == QLatin1String("*.*"))
        filter = QStringLiteral("*");
    const QDir dir(folder);
    // Appends to what the caller's list already holds, and takes subfolders as well as files.
    list += dir.entryList(QStringList{filter},
                          QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                          QDir::Name);
    return true;
}

bool ListFiles(const QString &folder, QStringList &list)
{
    return ListFiles(folder, QStringLiteral("*.*"), list);
}

QString NextNumberedPng(const QString &folder, const QString &prefix)
{
    QStringList pngs;
    ListFiles(folder, QStringLiteral("*.png"), pngs);
    QSet<QString> taken;
    for (const QString &name : std::as_const(pngs))
        taken.insert(name.toLower());
    // Takes the lowest free number: with mat001.png and MAT003.PNG present, "mat" gives
    // mat002.png. Three digits are a minimum, so 1000 is written in full. Nothing is created, so
    // the name is not reserved.
    for (qint64 n = 1;; ++n) {
        const QString name = prefix + QStringLiteral("%1.png").arg(n, 3, 10, QLatin1Char('0'));
        if (!taken.contains(name.toLower()))
            return name;
    }
}

QString ReadTextFile(const QString &path)
{
    QFile file(path);
    // The caller cannot tell a file that does not open from an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString LastURLSegment(const QString &address)
{
    const qsizetype slash = address.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0)
        return address.mid(slash + 1);
    // No '/': the file-name part, after a backslash folder or a drive letter.
    const qsizetype cut
        = std::max(address.lastIndexOf(QLatin1Char('\\')), address.lastIndexOf(QLatin1Char(':')));
    // Without any separator cut is -1 and the whole text comes back; "C:a.png" gives "a.png".
    return address.mid(cut + 1);
}

QString ReplaceAllText(const QString &text, const QString &oldText, const QString &newText)
{
    // An empty search text would match between all characters.
    if (oldText.isEmpty())
        return text;
    QString out = text;
    return out.replace(oldText, newText, Qt::CaseInsensitive);
}

QString CurrentUserName()
{
#ifdef Q_OS_WIN
    return qEnvironmentVariable("USERNAME");
#else
    // Asks for the effective user; an id without an account entry falls back to the environment.
    if (const passwd *pw = getpwuid(geteuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
#endif
}

QString BareFileName(const QString &name)
{
    // A NUL would cut the name short at the system call: what follows it is not
    // part of the name the system would see.
    QString bare = name.left(name.indexOf(QChar(0)) >= 0 ? name.indexOf(QChar(0)) : name.size());
    bare.replace(QLatin1Char('\\'), QLatin1Char('/'));
    bare = bare.mid(bare.lastIndexOf(QLatin1Char('/')) + 1);
    bare = bare.mid(bare.lastIndexOf(QLatin1Char(':')) + 1);
    // Both name a folder, the current one or its parent, and not a file in it.
    if (bare == QLatin1String(".") || bare == QLatin1String(".."))
        return QString();
    return bare;
}

QString FindFileNoCase(const QString &folder, const QString &name)
{
    const QString bare = BareFileName(name);
    if (bare.isEmpty())
        return QString();
    const QString base = WithTrailingSlash(folder);
    // The exact spelling wins where a folder holds names that differ only in case.
    if (QFileInfo::exists(base + bare))
        return base + bare;
    QStringList entries;
    // An empty folder is listed as "." while base stays empty, so the result remains a relative
    // path.
    if (!ListFiles(folder.isEmpty() ? QStringLiteral(".") : folder, entries))
        return QString();
    for (const QString &entry : std::as_const(entries)) {
        if (entry.compare(bare, Qt::CaseInsensitive) == 0)
            return base + entry;
    }
    return QString();
}

QString ResolveFileNoCase(const QString &folder, const QString &name)
{
    const QString found = FindFileNoCase(folder, name);
    // When nothing matches, the result is the path the file would have; a name that strips to
    // nothing gives the folder itself.
    return found.isEmpty() ? WithTrailingSlash(folder) + BareFileName(name) : found;
}

QString ResolveFolderNoCase(const QString &parent, const QString &name)
{
    // Only the last part of the name counts, so pass it without a trailing slash: "pics/" strips
    // to nothing and gives the parent.
    return WithTrailingSlash(ResolveFileNoCase(parent, name));
}
