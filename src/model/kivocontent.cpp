/*
 * Chooses between the shipped content and its translation, falling back to the original for each
 * file or text that has none. File look-ups go through LanguageFolder, which maps a shipped folder
 * to its counterpart in the language. Texts are loaded into a hash by the constructor, and MatName
 * and Instructions query it with the mat's ID and own wording. One shared object serves Current()
 * and the free functions; until SetCurrent replaces its value it has no language and no texts, so
 * look-ups give the originals.
 */
#include "kivocontent.h"

#include "activity.h"
#include "kvmat.h"
#include "kvutils.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The shipped folders that may have a copy in another language.
const char *const LanguageFolders[] = {"HTML", "Help", "audio", "mats"};
const char *const TextTable = "texts.txt";

TKVContent &current()
{
    static TKVContent content;
    return content;
}

// LoadTexts and text() must both build their keys here. The ID is a plain number, so the first bar
// always ends it: mat 12 named "Farm" gives "12|Farm".
QString key(qint32 matID, const QString &english)
{
    return QString::number(matID) + QLatin1Char('|') + english;
}

// Line breaks of a table entry are written "\n"; the records keep CR LF.
QString unescape(const QString &text)
{
    // Entries need CR LF because the English half of a key must equal the mat's stored text
    // exactly; a bare LF would never match.
    QString out = text;
    return out.replace(QLatin1String("\\n"), QLatin1String("\r\n"));
}

} // namespace

TKVContent::TKVContent(const QString &programFolder, const QString &language)
    : m_programFolder(WithTrailingSlash(QDir::fromNativeSeparators(programFolder)))
    , m_language(language)
{
    // LanguageFolder below reads both members, so they must be set before it is called. Without a
    // language the table stays empty and text() returns what it is given.
    if (m_language.isEmpty())
        return;
    // Only the language's own table: the English mats carry their texts.
    const QString mats
        = LanguageFolder(ResolveFolderNoCase(m_programFolder, QStringLiteral("mats")));
    const QString table
        = mats.isEmpty() ? QString() : FindFileNoCase(mats, QLatin1String(TextTable));
    if (!table.isEmpty())
        LoadTexts(ReadTextFile(table));
}

// For "de", the program's "Help/Kivo2/" splits into "Help" and "Kivo2"; the language is added to
// the first part only, giving "Help_de/Kivo2/". The program folder itself, with no parts left, has
// no counterpart.
QString TKVContent::LanguageFolder(const QString &folder) const
{
    if (m_language.isEmpty() || m_programFolder.isEmpty())
        return QString();
    const QString path = WithTrailingSlash(QDir::fromNativeSeparators(folder));
    if (!path.startsWith(m_programFolder, Qt::CaseInsensitive))
        return QString();
    const QStringList parts
        = path.mid(m_programFolder.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return QString();
    bool shipped = false;
    for (const char *name : LanguageFolders)
        shipped = shipped || parts.first().compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    if (!shipped)
        return QString();
    QString result = FindFileNoCase(m_programFolder, parts.first() + QLatin1Char('_') + m_language);
    // Goes down one level at a time so that each name is matched without regard to case; the first
    // one not found ends the walk with an empty result.
    for (int i = 1; i < parts.size() && !result.isEmpty(); ++i)
        result = FindFileNoCase(result, parts[i]);
    if (result.isEmpty() || !QFileInfo(result).isDir())
        return QString();
    return WithTrailingSlash(result);
}

QString TKVContent::FindFile(const QString &folder, const QString &name) const
{
    const QString own = LanguageFolder(folder);
    if (!own.isEmpty()) {
        const QString path = FindFileNoCase(own, name);
        // A folder of the same name does not count as a translation; the look-up then goes on to
        // the original folder.
        if (!path.isEmpty() && QFileInfo(path).isFile())
            return path;
    }
    return FindFileNoCase(folder, name);
}

QString TKVContent::ResolveFile(const QString &folder, const QString &name) const
{
    const QString path = FindFile(folder, name);
    return path.isEmpty() ? ResolveFileNoCase(folder, name) : path;
}

void TKVContent::LoadTexts(const QString &tableText)
{
    const QStringList lines = tableText.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('|'));
        bool number = false;
        const qint32 id = fields.value(0).toInt(&number);
        // The text itself cannot contain a bar, since that would make more than four fields and
        // drop the line. Malformed lines are passed over silently, and a later line with the same
        // key replaces the earlier one.
        if (fields.size() != 4 || !number || fields[2].isEmpty() || fields[3].isEmpty())
            continue;
        m_texts.insert(key(id, unescape(fields[2])), unescape(fields[3]));
    }
}

QString TKVContent::text(qint32 matID, const QString &own) const
{
    // The mat's own text is both the key and the default, so an edited or untranslated text comes
    // back as it is.
    return m_texts.value(key(matID, own), own);
}

QString TKVContent::MatName(const TKVMat &mat) const
{
    return text(mat.ID, mat.Name);
}

QString TKVContent::Instructions(const TKVMat &mat, const TActivity &activity) const
{
    return text(mat.ID, activity.Instructions);
}

const TKVContent &TKVContent::Current()
{
    return current();
}

void TKVContent::SetCurrent(const TKVContent &content)
{
    // Copies into the one shared object, so references handed out by Current() earlier show the
    // new content too.
    current() = content;
}

QStringList TKVContent::AvailableLanguages(const QString &programFolder)
{
    QStringList languages;
    const QStringList entries
        = QDir(programFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &entry : entries) {
        // Splits at the first underscore, so "HTML_pt_BR" gives "pt_BR". A language found in
        // several folders, such as "HTML_de" and "audio_de", is listed once, where it first turns
        // up in the name order of the folders.
        const int bar = entry.indexOf(QLatin1Char('_'));
        if (bar <= 0)
            continue;
        const QString base = entry.left(bar);
        for (const char *name : LanguageFolders) {
            if (base.compare(QLatin1String(name), Qt::CaseInsensitive) == 0
                && !languages.contains(entry.mid(bar + 1)))
                languages << entry.mid(bar + 1);
        }
    }
    return languages;
}

QString FindContentFile(const QString &folder, const QString &name)
{
    return TKVContent::Current().FindFile(folder, name);
}

QString ResolveContentFile(const QString &folder, const QString &name)
{
    return TKVContent::Current().ResolveFile(folder, name);
}
