#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class TActivity;
class TKVMat;

// The shipped content in the user's language. The English content lies in
// folders beside the programs ("HTML", "Help", "audio"); a language's own
// copy lies beside each with the language in its name ("HTML_de", "Help_de",
// "audio_de") and holds the files that were translated, under the same names.
// A file is taken from the language's folder when it is there, otherwise from
// the English one, file by file, so a half-translated folder still works.
//
// The mats' names and instructions stay in the mat-set files as they were
// written (the files are shared by every language, and a program file saved in
// one language must open in another with the mats' own texts). The language's
// texts lie in a table "texts.txt" in "mats_<language>", looked up by the mat's
// ID and the English text it was translated from: an activity keeps its
// translation when a mat shuffles its activities, and an edited text shows the
// file's own words.
class TKVContent
{
public:
    // English only: every file from its own folder, the files' own texts.
    TKVContent() = default;
    // The content of `language` ("de") for the programs in `programFolder`.
    TKVContent(const QString &programFolder, const QString &language);

    QString Language() const { return m_language; }

    // The file `name` of the shipped folder `folder` (one of the folders
    // beside the program or a folder inside one, such as "Help/Kivo2/"): the
    // language's copy when there is one, else the English file; empty when
    // neither exists. Names are matched without regard to case.
    QString FindFile(const QString &folder, const QString &name) const;
    // The same, or the English path when neither exists (a later look-up
    // simply does not find it).
    QString ResolveFile(const QString &folder, const QString &name) const;
    // The language's copy of `folder` ("…/Help_de/Kivo2/"), or empty for
    // English, a folder outside the program's or a language without one.
    QString LanguageFolder(const QString &folder) const;

    // What a child reads for the mat's name and for an activity of it.
    QString MatName(const TKVMat &mat) const;
    QString Instructions(const TKVMat &mat, const TActivity &activity) const;

    // The entries of a text table in the table's own form, for the generators'
    // check and for tests: each line "ID|what|English|text", what being "name"
    // for the mat's name or the activity's sound file (for the translator; it
    // is not looked at), "\n" a line break, '#' a comment line.
    void LoadTexts(const QString &tableText);
    int TextCount() const { return int(m_texts.size()); }

    // The content the running program shows; set once the language is chosen.
    static const TKVContent &Current();
    static void SetCurrent(const TKVContent &content);

    // The languages that have content beside the programs in `programFolder`
    // ("de" for a folder "HTML_de").
    static QStringList AvailableLanguages(const QString &programFolder);

private:
    QString text(qint32 matID, const QString &own) const;

    QString m_programFolder;
    QString m_language;
    QHash<QString, QString> m_texts; // "ID|English" to the translation
};

// Shorthands for TKVContent::Current().
QString FindContentFile(const QString &folder, const QString &name);
QString ResolveContentFile(const QString &folder, const QString &name);
