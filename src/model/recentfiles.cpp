/*
 * Keeps a short list of files, newest first, with no path twice. Add and Load both uphold that
 * rule, and Save numbers the entries from 1 without gaps, so holes skipped while loading are
 * closed at the next save.
 */
#include "recentfiles.h"

#include <QFileInfo>

namespace {

// Paths name the same file when they are equal on this platform's terms.
bool samePath(const QString &a, const QString &b)
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return a.compare(b, Qt::CaseInsensitive) == 0;
#else
    return a == b;
#endif
}

const QString kGroup = QStringLiteral("MRU");

} // namespace

QString TKVRecentFiles::File(int index) const
{
    return index >= 0 && index < m_files.size() ? m_files.at(index) : QString();
}

void TKVRecentFiles::Add(const QString &path)
{
    if (path.isEmpty())
        return;
    for (qsizetype i = 0; i < m_files.size(); ++i) {
        if (samePath(m_files.at(i), path)) {
            // With a, b, c, d listed, adding c gives c, a, b, d; removing it first keeps d from
            // being pushed off. One match is enough, as no path is listed twice.
            m_files.removeAt(i);
            break;
        }
    }
    m_files.prepend(path);
    while (m_files.size() > MaxFiles)
        m_files.removeLast();
}

QString TKVRecentFiles::Caption(int index) const
{
    if (index < 0 || index >= m_files.size())
        return {};
    // Either separator ends the folder part: lists made on Windows use '\'.
    QString name = m_files.at(index);
    const qsizetype cut
        = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    // Without a separator both searches give -1, so the cut starts at 0 and keeps the whole name.
    name = name.mid(cut + 1);
    return QLatin1Char('&') + QString::number(index + 1) + QLatin1Char(' ') + name;
}

void TKVRecentFiles::Load(QSettings &settings)
{
    m_files.clear();
    settings.beginGroup(kGroup);
    for (int n = 1; n <= MaxFiles; ++n) {
        const QString path = settings.value(QString::number(n)).toString();
        if (path.isEmpty())
            continue;
        bool listed = false;
        for (const QString &f : std::as_const(m_files))
            listed = listed || samePath(f, path);
        if (!listed)
            m_files.append(path);
    }
    settings.endGroup();
}

void TKVRecentFiles::Save(QSettings &settings) const
{
    settings.beginGroup(kGroup);
    for (int n = 1; n <= MaxFiles; ++n) {
        // Numbers past the end are removed, or entries of a longer list saved earlier would come
        // back at the next load.
        if (n <= m_files.size())
            settings.setValue(QString::number(n), m_files.at(n - 1));
        else
            settings.remove(QString::number(n));
    }
    settings.endGroup();
    settings.sync();
}
