#pragma once

#include <QSettings>
#include <QStringList>

// The "Re-open" list of program files: at most four, newest first.
class TKVRecentFiles
{
public:
    static constexpr int MaxFiles = 4;

    const QStringList &Files() const { return m_files; }
    int Count() const { return int(m_files.size()); }
    // Empty outside 0 .. Count() - 1.
    QString File(int index) const;

    // Puts `path` at the top; a name already listed moves there instead of
    // appearing twice, and the oldest falls off beyond four.
    void Add(const QString &path);
    void Clear() { m_files.clear(); }

    // The menu caption of entry `index`: "&1 name" with the file's name
    // without its folder; empty outside the list.
    QString Caption(int index) const;

    // The list lives in the group "MRU" of `settings` as values "1" (newest)
    // to "4". Loading skips missing and empty values; saving removes the
    // numbers the list does not use.
    void Load(QSettings &settings);
    void Save(QSettings &settings) const;

private:
    QStringList m_files;
};
