// The translation files: every text of the sources has a finished
// translation, also a text added since the file was last brought up to date,
// and no translation loses what the program fills in or relies on
// (placeholders, the accelerator, markup, the spaces a text is joined by).
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// One message element of a .ts file. readTs fills it, faultOf judges it on its own, and faults
// turns the verdicts into a list for the failure message. It carries its language's number of
// plural forms along, so that faultOf needs nothing from the rest of the file.
struct TMessage
{
    QString context;
    QString source;
    QStringList translations; // one per plural form
    int pluralForms = 2;      // the number the file's language has
    // Set when the text depends on a count; translations then holds one entry per numerusform
    // element instead of a single text.
    bool numerus = false;
    bool unfinished = false;
    bool gone = false; // obsolete or vanished: no longer in the sources
};

// How many plural forms a language has, as Qt's own plural rules count them
// (lupdate gives a numerus text that many forms): Polish says 1 mata,
// 2 maty, 5 mat; most of Europe's languages have two.
int pluralFormsOf(const QString &language)
{
    static const QStringList threeForms{QStringLiteral("pl"), QStringLiteral("cs"),
                                        QStringLiteral("sk"), QStringLiteral("ru"),
                                        QStringLiteral("uk"), QStringLiteral("hr"),
                                        QStringLiteral("sr"), QStringLiteral("lt")};
    static const QStringList oneForm{QStringLiteral("ja"), QStringLiteral("zh"),
                                     QStringLiteral("ko"), QStringLiteral("vi"),
                                     QStringLiteral("th"), QStringLiteral("tr")};
    // Only the part before the underscore counts: "pl_PL" becomes "pl" and gives 3, "pt_BR"
    // becomes "pt" and gives 2. The lists above hold lower-case codes, hence toLower().
    const QString primary = language.section(QLatin1Char('_'), 0, 0).toLower();
    if (threeForms.contains(primary))
        return 3;
    if (oneForm.contains(primary))
        return 1;
    // An absent or unlisted language also ends here, with the same 2 that TMessage and readTs
    // start from.
    return 2;
}

// Reads the file in one forward pass and keeps what a message needs from the elements around it:
// the language from the root, the context from the name element before it. On malformed XML it
// returns what it had read so far, so a caller must look at error before relying on the result.
std::vector<TMessage> readTs(const QByteArray &xml, QString *error)
{
    std::vector<TMessage> messages;
    QXmlStreamReader r(xml);
    QString context;
    int pluralForms = 2;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        if (r.name() == QLatin1String("TS")) {
            // TS is the root element, so the number is known before the first message copies it.
            pluralForms = pluralFormsOf(r.attributes().value(QLatin1String("language")).toString());
        } else if (r.name() == QLatin1String("name")) {
            // A context's name stands before its messages and holds for them until the next name
            // replaces it.
            context = r.readElementText();
        } else if (r.name() == QLatin1String("message")) {
            TMessage m;
            m.context = context;
            m.pluralForms = pluralForms;
            m.numerus = r.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            // Runs to the message's own end tag; readElementText stops on the end tag of the
            // element it read, which is a different name. The atEnd() test ends the loop on a
            // truncated file, where that end tag never comes.
            while (!(r.isEndElement() && r.name() == QLatin1String("message")) && !r.atEnd()) {
                r.readNext();
                if (!r.isStartElement())
                    continue;
                if (r.name() == QLatin1String("source")) {
                    // Child elements inside the text are read through; by default readElementText
                    // would raise an error on them.
                    m.source = r.readElementText(QXmlStreamReader::IncludeChildElements);
                } else if (r.name() == QLatin1String("translation")) {
                    const QStringView type = r.attributes().value(QLatin1String("type"));
                    m.unfinished = type == QLatin1String("unfinished");
                    m.gone = type == QLatin1String("obsolete") || type == QLatin1String("vanished");
                    // For a numerus message the text lies in numerusform children. Reading it here
                    // would swallow them all as one string, so the reader is left to step into
                    // them and the branch below collects each form.
                    if (!m.numerus)
                        m.translations << r.readElementText(QXmlStreamReader::IncludeChildElements);
                } else if (r.name() == QLatin1String("numerusform")) {
                    m.translations << r.readElementText(QXmlStreamReader::IncludeChildElements);
                }
            }
            messages.push_back(m);
        }
    }
    // Nothing is written on success, so the caller's string has to be empty beforehand. A null
    // pointer is accepted, but then the failure goes unnoticed.
    if (r.hasError() && error)
        *error = r.errorString();
    return messages;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Sorted, so that two texts compare equal whatever order the matches stand in, while the number of
// each still counts: "%1 of %2" and "%2 von %1" both give %1, %2, but "%d of %d" against "%d"
// gives two entries against one.
QStringList matches(const QString &text, const QRegularExpression &re)
{
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    return sorted(found);
}

// What a translation must keep of its source; empty when it keeps all.
QString faultOf(const TMessage &m)
{
    // Has to come first: a text no longer in the sources may well be empty or unfinished, and
    // nobody needs to translate it.
    if (m.gone)
        return QString();
    // The mark alone is enough, even with a text present, since a suggestion nobody has confirmed
    // is not a finished translation.
    if (m.unfinished)
        return QStringLiteral("unfinished");
    // Polish with two forms stops here as "needs 3 plural forms, has 2"; the loop below looks at
    // the forms present and would not miss the third.
    if (m.numerus && m.translations.size() != m.pluralForms)
        return QStringLiteral("needs %1 plural forms, has %2")
            .arg(m.pluralForms)
            .arg(m.translations.size());
    static const QRegularExpression placeholder(QStringLiteral("%(?:\\d+|n|d|s)"));
    // Matches only the start of a tag, such as "<b" or "</b", so a translation may change
    // attributes but not add, drop or swap tags.
    static const QRegularExpression tag(QStringLiteral("</?[a-zA-Z][a-zA-Z0-9]*"));
    // One '&' before a letter marks the accelerator; "&&" is a plain '&'.
    static const QRegularExpression accelerator(QStringLiteral("(?<!&)&(?=[^&\\s])"));
    // Every plural form must pass by itself. Only the first fault found is returned, so a text
    // with two faults shows the second once the first is mended.
    for (const QString &t : m.translations) {
        if (t.isEmpty() && !m.source.isEmpty())
            return QStringLiteral("empty");
        // This holds for the singular too: "eine Matte" for "%n mats" is a fault because %n is
        // gone.
        if (matches(t, placeholder) != matches(m.source, placeholder))
            return QStringLiteral("placeholders differ: ") + t;
        if (matches(t, tag) != matches(m.source, tag))
            return QStringLiteral("markup differs: ") + t;
        // Only the number is compared, as the letter may change: "&File" and "&Datei" both have
        // one. In "Tom && Jerry" neither '&' matches, the first being followed by one and the
        // second preceded by one.
        if (matches(t, accelerator).size() != matches(m.source, accelerator).size())
            return QStringLiteral("accelerator lost or added: ") + t;
        // Texts the code joins to others keep their joining spaces.
        if (t.startsWith(QLatin1Char(' ')) != m.source.startsWith(QLatin1Char(' '))
            || t.endsWith(QLatin1Char(' ')) != m.source.endsWith(QLatin1Char(' ')))
            return QStringLiteral("leading or trailing space differs: '") + t + QLatin1Char('\'');
        if (t.count(QLatin1Char('\n')) != m.source.count(QLatin1Char('\n')))
            return QStringLiteral("line breaks differ: ") + t;
    }
    return QString();
}

// Goes through the whole file instead of stopping at the first fault, so one run lists all there
// is to translate, each as: context "source": fault.
QStringList faults(const std::vector<TMessage> &messages)
{
    QStringList found;
    for (const TMessage &m : messages) {
        const QString fault = faultOf(m);
        if (!fault.isEmpty())
            found << m.context + QStringLiteral(" \"") + m.source + QStringLiteral("\": ") + fault;
    }
    return found;
}

// Returns full paths, since the files are opened from wherever the test runs. A missing folder
// gives an empty list, which the caller has to treat as a failure.
QStringList tsFiles()
{
    const QDir folder(QStringLiteral(KIVO_SOURCE_DIR "/translations"));
    QStringList files;
    for (const QString &name : folder.entryList({QStringLiteral("kivo_*.ts")}, QDir::Files))
        files << folder.filePath(name);
    return files;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened gives no bytes, which readTs then reports as an XML error, as a
    // document without a root element is not valid.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Wraps one message in the smallest file readTs understands. The message goes in as it is, so it
// has to be escaped XML already: "&amp;File" for the text "&File".
QByteArray tsWith(const QString &message, const char *language = "de_DE")
{
    return QByteArrayLiteral(
               "<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE TS><TS version=\"2.1\" "
               "language=\"")
           + QByteArray(language) + QByteArrayLiteral("\"><context><name>C</name>")
           + message.toUtf8() + QByteArrayLiteral("</context></TS>");
}

} // namespace

TEST(TranslationFiles, EveryTextOfTheSourcesHasAFinishedTranslation)
{
    const QStringList files = tsFiles();
    // Without this an empty list would skip the loop and the test would pass having checked
    // nothing.
    ASSERT_FALSE(files.isEmpty()) << "no translations/kivo_*.ts";
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        // A copy brought up to date with the sources as they are now, so a
        // text added without a translation is caught before anyone ran the
        // update on the committed file.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString copy = dir.filePath(QFileInfo(file).fileName());
        ASSERT_TRUE(QFile::copy(file, copy));
        QProcess lupdate;
        // The relative folders "src" and "apps" in the arguments below are looked up from here.
        lupdate.setWorkingDirectory(QStringLiteral(KIVO_SOURCE_DIR));
        // lupdate adds a new text to the copy as unfinished, which faultOf reports; -no-obsolete
        // drops the texts that have left the sources.
        lupdate.start(QStringLiteral(KIVO_LUPDATE),
                      {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"),
                       QStringLiteral("src"), QStringLiteral("apps"), QStringLiteral("-ts"), copy});
        // Two minutes, as reading all the sources may outlast Qt's default of 30 seconds. It also
        // returns false when lupdate could not be started.
        ASSERT_TRUE(lupdate.waitForFinished(120000));
        ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

        QString error;
        const std::vector<TMessage> messages = readTs(readAll(copy), &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        // Guards against an empty success: had lupdate read no sources, there would be few texts
        // or none, and so no faults to find.
        ASSERT_GT(messages.size(), 400u) << "lupdate found the programs' texts";
        const QStringList found = faults(messages);
        EXPECT_TRUE(found.isEmpty())
            << found.size() << " text(s) to translate (run the kivo_lupdate target, then "
            << "translate them in Qt Linguist):\n"
            << found.join(QLatin1Char('\n')).toStdString();
    }
}

// The check itself finds each fault a hurried translation makes.
TEST(TranslationFiles, TheCheckFindsWhatATranslationLoses)
{
    struct TCase
    {
        const char *message;
        bool faulty;
        // Rows that leave this out are German and so need two plural forms; the Polish rows ask
        // for three.
        const char *language = "de_DE";
    };
    // Most faults stand beside a sound counterpart, so a check that is too strict shows up as well
    // as one that is too lax.
    const TCase cases[] = {
        {"<message><source>Open</source><translation>Öffnen</translation></message>", false},
        {"<message><source>Open</source><translation type=\"unfinished\"></translation></message>",
         true},
        {"<message><source>Open</source><translation "
         "type=\"unfinished\">Öffnen</translation></message>",
         true},
        {"<message><source>Activity %1</source><translation>Aufgabe</translation></message>", true},
        {"<message><source>%1 of %2</source><translation>%2 von %1</translation></message>", false},
        {"<message><source>Command %d of %d</source><translation>Befehl %d</translation></message>",
         true},
        {"<message><source>&amp;File</source><translation>Datei</translation></message>", true},
        {"<message><source>&amp;File</source><translation>&amp;Datei</translation></message>",
         false},
        {"<message><source>Tom &amp;&amp; Jerry</source><translation>Tom &amp;&amp; "
         "Jerry</translation></message>",
         false},
        {"<message><source>&lt;b&gt;Hi&lt;/b&gt;</source><translation>Hallo</translation></"
         "message>",
         true},
        {"<message><source>Delete </source><translation>Löschen</translation></message>", true},
        {"<message><source>Two\nlines</source><translation>Eine Zeile</translation></message>",
         true},
        {"<message numerus=\"yes\"><source>%n mats</source><translation><numerusform>%n "
         "Matte</numerusform>"
         "<numerusform>%n Matten</numerusform></translation></message>",
         false},
        {"<message numerus=\"yes\"><source>%n mats</source><translation><numerusform>%n "
         "Matte</numerusform>"
         "</translation></message>",
         true},
        {"<message numerus=\"yes\"><source>%n mats</source><translation><numerusform>eine "
         "Matte</numerusform>"
         "<numerusform>%n Matten</numerusform></translation></message>",
         true},
        {"<message><source>Gone</source><translation type=\"vanished\"></translation></message>",
         false},
        // Polish needs three forms: two are not enough, three are right.
        {"<message numerus=\"yes\"><source>%n mats</source><translation><numerusform>%n "
         "mata</numerusform><numerusform>%n maty</numerusform></translation></message>",
         true, "pl_PL"},
        {"<message numerus=\"yes\"><source>%n mats</source><translation><numerusform>%n "
         "mata</numerusform><numerusform>%n maty</numerusform><numerusform>%n "
         "mat</numerusform></translation></message>",
         false, "pl_PL"},
        {"<message numerus=\"yes\"><source>%n mats</source><translation><numerusform>%n "
         "mat</numerusform><numerusform>%n matten</numerusform></translation></message>",
         false, "nl_NL"},
    };
    for (const TCase &c : cases) {
        QString error;
        const std::vector<TMessage> messages = readTs(tsWith(QString::fromUtf8(c.message), c.language), &error);
        ASSERT_TRUE(error.isEmpty()) << c.message;
        // Also makes front() below valid, which it would not be on an empty list.
        ASSERT_EQ(messages.size(), 1u) << c.message;
        // Only whether there is a fault is compared, not which one, so a row should contain just
        // the fault it is meant to show.
        EXPECT_EQ(!faultOf(messages.front()).isEmpty(), c.faulty) << c.message;
    }
}
