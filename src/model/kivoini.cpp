#include "kivoini.h"

#include "kvstream.h"
#include "kvutils.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>
#include <algorithm>

namespace {

// Files saved by Notepad are UTF-16 or UTF-8 with a byte-order mark, UTF-8
// without one, or in the Windows code page of older systems.
QString decodeIniText(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(QStringDecoder::Utf16); // reads and drops the mark
        return decoder.decode(bytes);
    }
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? decodeWindows1252(bytes) : text;
}

// QSettings' own ini reader treats a backslash as an escape and a comma as a
// list separator, which turns "C:\ProgramData\new" into something else. This
// format keeps every value exactly as written: "key=value" lines under
// "[section]" headers, ';' and '#' lines are comments, blanks around names and
// values are dropped.
bool readRawIni(QIODevice &device, QSettings::SettingsMap &map)
{
    QString section;
    const QString text = decodeIniText(device.readAll());
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))
            || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            const qsizetype close = line.indexOf(QLatin1Char(']'));
            section = line.mid(1, close < 0 ? -1 : close - 1).trimmed();
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        QString value = line.mid(eq + 1).trimmed();
        // Windows drops one pair of quotes around a whole value.
        if (value.size() >= 2
            && ((value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
                || (value.startsWith(QLatin1Char('\'')) && value.endsWith(QLatin1Char('\''))))) {
            value = value.mid(1, value.size() - 2);
        }
        // The first occurrence wins, as on Windows. The '/' of a QSettings key
        // would start a sub-group, so names are kept apart by a character no
        // name of ours holds.
        const QString name = section.toLower() + QChar(0x1F) + key.toLower();
        if (!map.contains(name))
            map.insert(name, value);
    }
    return true;
}

bool refuseWriting(QIODevice &, const QSettings::SettingsMap &)
{
    return false; // the settings file is never written
}

QSettings::Format rawIniFormat()
{
    static const QSettings::Format format = QSettings::registerFormat(
        QStringLiteral("ini"), readRawIni, refuseWriting, Qt::CaseInsensitive);
    return format;
}

QString nameOf(const QString &section, const QString &key)
{
    return section.toLower() + QChar(0x1F) + key.toLower();
}

} // namespace

QString TKivoIni::FindIniFile(const QString &exeFolder)
{
    if (exeFolder.isEmpty())
        return {};
    const QString path = FindFileNoCase(exeFolder, QStringLiteral("kivo.ini"));
    return QFileInfo(path).isFile() ? path : QString();
}

bool TKivoIni::Load(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    QSettings settings(path, rawIniFormat());
    if (settings.status() != QSettings::NoError)
        return false;
    m_values.clear();
    const QStringList keys = settings.allKeys();
    for (const QString &k : keys)
        m_values.insert(k.toLower(), settings.value(k).toString());

    UserDir = Value(QStringLiteral("userdir"), QStringLiteral("dir"));
    ShowStep = IntValue(QStringLiteral("options"), QStringLiteral("showstep"), 1);
    NamePrompt = IntValue(QStringLiteral("printing"), QStringLiteral("nameprompt"), 0);
    ProgramDataDir = Value(QStringLiteral("programdata"), QStringLiteral("dir"));
    // An empty name would make the folder itself the file: keep the default.
    const QString extra = Value(QStringLiteral("ExtraMats"), QStringLiteral("filename"));
    ExtraMatsFileName = extra.isEmpty() ? DefaultExtraMatsFile() : extra;
    ProjectorButtons = IntValue(QStringLiteral("projector"), QStringLiteral("buttons"), 0);
    DockWidth = IntValue(QStringLiteral("defsize"), QStringLiteral("width"), 210);
    DockHeight = IntValue(QStringLiteral("defsize"), QStringLiteral("height"), 300);
    WhatsNewWidth = IntValue(QStringLiteral("wndialog"), QStringLiteral("width"), 700);
    WhatsNewHeight = IntValue(QStringLiteral("wndialog"), QStringLiteral("height"), 600);
    DockWidth = std::clamp(DockWidth, MinDockSize, MaxDockSize);
    DockHeight = std::clamp(DockHeight, MinDockSize, MaxDockSize);
    WhatsNewWidth = std::clamp(WhatsNewWidth, MinDialogSize, MaxDialogSize);
    WhatsNewHeight = std::clamp(WhatsNewHeight, MinDialogSize, MaxDialogSize);
    ShowMenu = IntValue(QStringLiteral("filemenu"), QStringLiteral("showmenu"), 0);
    return true;
}

bool TKivoIni::LoadFromFolder(const QString &exeFolder)
{
    return Load(FindIniFile(exeFolder));
}

QString TKivoIni::Value(const QString &section, const QString &key, const QString &fallback) const
{
    return m_values.value(nameOf(section, key), fallback);
}

int TKivoIni::IntValue(const QString &section, const QString &key, int fallback) const
{
    const auto it = m_values.constFind(nameOf(section, key));
    if (it == m_values.constEnd())
        return fallback;
    const QString text = it->trimmed();
    bool ok = false;
    int v = 0;
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        v = text.mid(2).toInt(&ok, 16);
    else
        v = text.toInt(&ok, 10);
    return ok ? v : fallback;
}
