/*
 * Loads and saves the per-user settings of the simulator and the editor, and opens the QSettings
 * stores that hold them. A store is handed to Load, which fills the fields, and later to Save,
 * which writes them back and syncs. The private read helpers turn a missing or damaged value into
 * a fallback or none instead of an error, so Load has no failure to report. Key names and value
 * formats are shared between Load and Save and must change together.
 */
#include "usersettings.h"

#include <QCoreApplication>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

const QString kOrganisation = QStringLiteral("Lumo");

// Gives `fallback` for a missing value and for text that is neither true, false nor a whole
// number: "0" is false, "2" is true, "yes" gives the fallback.
bool readBool(QSettings &s, const char *key, bool fallback)
{
    const QVariant v = s.value(QLatin1String(key));
    if (!v.isValid())
        return fallback;
    // Registry values written by older programs are numbers; ours are true/false.
    const QString text = v.toString().trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok ? n != 0 : fallback;
}

// A floating-point value: a number, or the 8 raw little-endian bytes the older
// programs stored. Anything else, and values that are not finite, are absent.
std::optional<double> readDouble(QSettings &s, const char *key)
{
    const QVariant v = s.value(QLatin1String(key));
    if (!v.isValid())
        return std::nullopt;
    double d = 0.0;
    // The type is tested as well as the length, so a number stored as eight characters of text is
    // still parsed as text.
    if (v.typeId() == QMetaType::QByteArray && v.toByteArray().size() == 8) {
        const quint64 bits = qFromLittleEndian<quint64>(v.toByteArray().constData());
        // The bytes are the bit pattern of the double, so they are copied and not converted; such
        // a pattern can be NaN or infinite, which the check below catches.
        std::memcpy(&d, &bits, sizeof d);
    } else {
        bool ok = false;
        d = v.toDouble(&ok);
        if (!ok)
            return std::nullopt;
    }
    if (!std::isfinite(d))
        return std::nullopt;
    return d;
}

std::optional<TKVRect> readRect(QSettings &s, const char *key)
{
    const QVariant v = s.value(QLatin1String(key));
    if (!v.isValid() || v.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    const std::optional<TKVRect> r = DecodeWindowRect(v.toByteArray());
    if (!r)
        return r;
    // A rectangle no screen can show (empty, turned inside out, or far beyond
    // any screen) gives the default placement instead. Sizes are worked out
    // wide, so that damaged values cannot overflow.
    const qint64 width = qint64(r->Right) - r->Left;
    const qint64 height = qint64(r->Bottom) - r->Top;
    // The size test alone would accept a small rectangle placed far away, so each edge is limited
    // too.
    const auto onScreen = [](qint32 v) { return v >= -MaximumWindowSide && v <= MaximumWindowSide; };
    if (width <= 0 || height <= 0 || width > MaximumWindowSide || height > MaximumWindowSide
        || !onScreen(r->Left) || !onScreen(r->Top) || !onScreen(r->Right) || !onScreen(r->Bottom))
        return std::nullopt;
    return r;
}

// None removes the key, so that an older rectangle does not come back at the next Load.
void writeRect(QSettings &s, const char *key, const std::optional<TKVRect> &rect)
{
    if (rect)
        s.setValue(QLatin1String(key), EncodeWindowRect(*rect));
    else
        s.remove(QLatin1String(key));
}

} // namespace

std::unique_ptr<QSettings> OpenSimulatorSettings()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, kOrganisation,
                                       QStringLiteral("Kivo1"));
}

std::unique_ptr<QSettings> OpenEditorSettings()
{
    auto s = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, kOrganisation,
                                         QStringLiteral("KivoMatEditor"));
    // Both stores enter the group before the copy, because keys are listed and written relative to
    // the current group. Without it the editor would take over the simulator's own keys.
    s->beginGroup(QStringLiteral("Editor"));
    auto old = OpenSimulatorSettings();
    old->beginGroup(QStringLiteral("Editor"));
    // A teacher's placement and "don't ask again" survive the move.
    TakeOverSettings(*old, *s);
    return s;
}

bool TakeOverSettings(const QSettings &from, QSettings &to)
{
    // One key already present stops the copy, so newer values are not overwritten by old ones on a
    // later start.
    if (!to.allKeys().isEmpty())
        return false;
    const QStringList keys = from.allKeys();
    for (const QString &key : keys)
        to.setValue(key, from.value(key));
    // An empty source copies nothing and counts as not taken over.
    return !keys.isEmpty();
}

std::unique_ptr<QSettings> OpenCommonSettings()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, kOrganisation,
                                       QStringLiteral("KivoCommon"));
}

QString DefaultSkinName()
{
    return QStringLiteral("Office 2007 Blue");
}

QByteArray EncodeWindowRect(const TKVRect &rect)
{
    // The bytes may start uninitialised because the loop fills all 16: value i goes to offset 4 *
    // i, so Top lands at 4 and Bottom at 12. A Left of 258 is stored as 02 01 00 00.
    QByteArray bytes(16, Qt::Uninitialized);
    const qint32 values[4] = {rect.Left, rect.Top, rect.Right, rect.Bottom};
    for (int i = 0; i < 4; ++i)
        qToLittleEndian<qint32>(values[i], bytes.data() + 4 * i);
    return bytes;
}

std::optional<TKVRect> DecodeWindowRect(const QByteArray &bytes)
{
    if (bytes.size() != 16)
        return std::nullopt;
    // The offsets follow the order used in EncodeWindowRect; whether the rectangle makes sense is
    // left to the caller, as readRect does.
    const char *p = bytes.constData();
    return TKVRect{qFromLittleEndian<qint32>(p), qFromLittleEndian<qint32>(p + 4),
                   qFromLittleEndian<qint32>(p + 8), qFromLittleEndian<qint32>(p + 12)};
}

void TKVSimulatorSettings::Load(QSettings &s)
{
    // The field's present value serves as the fallback, so defaults come from the object itself
    // and loading into a used object keeps its values for absent keys.
    TBTop = readBool(s, "TBTop", TBTop);
    if (const QVariant v = s.value(QStringLiteral("Skin")); v.isValid())
        Skin = v.toString();
    if (const auto d = readDouble(s, "Speed"))
        Speed = *d;
    if (const auto d = readDouble(s, "Pause"))
        Pause = *d;
    if (const QVariant v = s.value(QStringLiteral("GLColor")); v.isValid()) {
        bool ok = false;
        // Read as 64 bits and then cut to 32, so that a colour stored as an unsigned number is
        // accepted: 4294967295 becomes -1, where a 32-bit parse would fail.
        const qint64 c = v.toLongLong(&ok);
        if (ok)
            GLColor = qint32(c);
    }
    CmdNoWarning = readBool(s, "cmdNoWarning", CmdNoWarning);
    Maximised = readBool(s, "maximised", Maximised);
    // Unlike the other fields, an absent or rejected rectangle replaces the present one with none.
    Position = readRect(s, "position");
    IndexImages = readBool(s, "IndexImages", IndexImages);
    WellDone = readBool(s, "WellDone", WellDone);
    ShowInfo = readBool(s, "showinfo", ShowInfo);
    TryAgain = readBool(s, "TryAgain", TryAgain);
    KeypadGo = readBool(s, "KeypadGo", KeypadGo);
    LargeButtons = readBool(s, "LargeButtons", LargeButtons);
    ReadAloud = readBool(s, "ReadAloud", ReadAloud);
    // Slower than this the robot seems to stand still; faster than the speed
    // dialog offers it cannot be followed. Values that are no number at all
    // take the defaults.
    if (!std::isfinite(Speed))
        Speed = DefaultMoveRate;
    // clamp would let NaN through, which is why the finite test comes first.
    Speed = std::clamp(Speed, MinimumMoveRate, MaximumMoveRate);
    if (!std::isfinite(Pause))
        Pause = DefaultPauseTime;
    Pause = std::clamp(Pause, 0.0, MaximumPauseTime);
}

void TKVSimulatorSettings::Save(QSettings &s) const
{
    s.setValue(QStringLiteral("TBTop"), TBTop);
    s.setValue(QStringLiteral("Skin"), Skin);
    s.setValue(QStringLiteral("Speed"), Speed);
    s.setValue(QStringLiteral("Pause"), Pause);
    s.setValue(QStringLiteral("GLColor"), GLColor);
    s.setValue(QStringLiteral("cmdNoWarning"), CmdNoWarning);
    s.setValue(QStringLiteral("maximised"), Maximised);
    writeRect(s, "position", Position);
    s.setValue(QStringLiteral("IndexImages"), IndexImages);
    s.setValue(QStringLiteral("WellDone"), WellDone);
    s.setValue(QStringLiteral("showinfo"), ShowInfo);
    s.setValue(QStringLiteral("TryAgain"), TryAgain);
    s.setValue(QStringLiteral("KeypadGo"), KeypadGo);
    s.setValue(QStringLiteral("LargeButtons"), LargeButtons);
    s.setValue(QStringLiteral("ReadAloud"), ReadAloud);
    // Writes the changes out now instead of leaving it to a later event loop pass or the
    // destructor.
    s.sync();
}

void TKVEditorSettings::Load(QSettings &s)
{
    if (const QVariant v = s.value(QStringLiteral("Skin")); v.isValid())
        Skin = v.toString();
    ShowInfo = readBool(s, "showinfo", ShowInfo);
    Maximised = readBool(s, "maximised", Maximised);
    // As in the simulator's settings, this resets to none when nothing usable is stored, while the
    // fields above keep their values.
    Position = readRect(s, "position");
}

void TKVEditorSettings::Save(QSettings &s) const
{
    s.setValue(QStringLiteral("Skin"), Skin);
    s.setValue(QStringLiteral("showinfo"), ShowInfo);
    s.setValue(QStringLiteral("maximised"), Maximised);
    writeRect(s, "position", Position);
    s.sync();
}

bool LegacyShellsImported(QSettings &common)
{
    // A mark that was never written reads as false, so the import counts as still to be done.
    return readBool(common, "KVXImported", false);
}

void SetLegacyShellsImported(QSettings &common)
{
    common.setValue(QStringLiteral("KVXImported"), true);
    // Synced at once because the other program may read the same store.
    common.sync();
}
