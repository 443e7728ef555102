#pragma once

// One input of each reader, as the fuzz targets feed them and as the replay
// test feeds the inputs kept in tests/data/fuzz. Refusal by an EKivoError is
// the expected answer to a damaged file; anything else (a crash, another
// exception, a file accepted that cannot be written and read back) is a
// fault and aborts.

#include "kivoini.h"
#include "kvcolorscheme.h"
#include "kvgallery.h"
#include "kvstream.h"
#include "matset.h"
#include "picturestream.h"
#include "programfile.h"
#include "usersettings.h"
#include "usertexturelib.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace kivofuzz {

[[noreturn]] inline void fault(const char *what)
{
    std::fprintf(stderr, "fuzz fault: %s\n", what);
    std::abort();
}

inline void require(bool condition, const char *what)
{
    if (!condition)
        fault(what);
}

// Runs `read` over the bytes; an EKivoError is a refusal and returns false.
template<typename Read>
bool readBytes(const QByteArray &bytes, Read read)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    TKVReader reader(&buffer);
    try {
        read(reader);
        return true;
    } catch (const EKivoError &) {
        return false;
    }
}

// The bytes `write` makes, in memory.
template<typename Write>
QByteArray writeBytes(Write write)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    TKVWriter writer(&buffer);
    write(writer);
    return data;
}

// What is accepted must be written again and read back the same way: a
// resave never produces a file the programs refuse.
inline void matSet(const QByteArray &bytes)
{
    TMatSetFile file;
    if (!readBytes(bytes, [&](TKVReader &r) { file = ReadMatSet(r, QStringLiteral("bad")); }))
        return;
    const QByteArray again = writeBytes([&](TKVWriter &w) {
        w.writeInt32(MatVersion4);
        WriteMats(w, file.Mats, false);
    });
    TMatSetFile back;
    require(readBytes(again, [&](TKVReader &r) { back = ReadMatSet(r, QStringLiteral("bad")); }),
            "a resaved mat set is refused");
    require(back.Mats.size() == file.Mats.size(), "a resaved mat set lost mats");
}

inline void programFile(const QByteArray &bytes)
{
    TKVProgram program;
    if (!readBytes(bytes, [&](TKVReader &r) { program = ReadProgramFile(r); }))
        return;
    const QByteArray again = writeBytes([&](TKVWriter &w) {
        w.writeInt32(ProgramVersion3);
        WriteMats(w, program.Mats, true);
        w.writeInt32(program.CurrentMatID);
        w.writeUInt8(program.DefaultColours ? 1 : 0);
        if (!program.DefaultColours)
            program.Shell.SaveToStream(w);
    });
    TKVProgram back;
    require(readBytes(again, [&](TKVReader &r) { back = ReadProgramFile(r); }),
            "a resaved program file is refused");
    require(back.Mats.size() == program.Mats.size(), "a resaved program file lost mats");
}

inline void gallery(const QByteArray &bytes)
{
    TKVGallery g;
    if (!readBytes(bytes, [&](TKVReader &r) { g.LoadFromStream(r); }))
        return;
    for (int i = 0; i < g.Count(); ++i) {
        const TKVColorScheme *s = g.Items(i);
        require(s->Thumbnail.isNull() || s->Thumbnail.format() == QImage::Format_ARGB32,
                "a thumbnail in another format");
    }
}

inline void legacyShell(const QByteArray &bytes)
{
    TKVColorScheme shell;
    if (!readBytes(bytes, [&](TKVReader &r) {
            r.readInt32();
            shell.LoadFromStream(r);
        }))
        return;
    const QByteArray again = writeBytes([&](TKVWriter &w) { shell.SaveToStream(w); });
    TKVColorScheme back;
    require(readBytes(again, [&](TKVReader &r) { back.LoadFromStream(r); }),
            "a resaved shell is refused");
    require(back.Texture.size() == shell.Texture.size(), "a resaved shell changed its picture");
}

// The first byte chooses what the picture is for; the rest is the picture.
inline void pictureStream(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    const auto kind = static_cast<TPictureKind>(static_cast<unsigned char>(bytes[0]) % 4);
    const QByteArray picture = bytes.mid(1);
    TPictureBudget budget(picture.size());
    try {
        const QImage image = readPictureStream(picture, kind, &budget);
        const TPictureBound bound = PictureBound(kind);
        require(image.width() <= bound.MaxSide && image.height() <= bound.MaxSide,
                "a picture beyond its bound was decoded");
    } catch (const EKivoError &) {
    }
}

inline void textureLibrary(const QByteArray &bytes)
{
    TUserTextureLib lib;
    if (!readBytes(bytes, [&](TKVReader &r) { lib.LoadFromStream(r); }))
        return;
    for (int i = 0; i < lib.Count(); ++i) {
        // A name from the file never reaches outside the library's folder:
        // what is left of it is one plain name, never "." or "..".
        const QString path = lib.PathOf(*lib.Items(i));
        require(!path.contains(QLatin1Char('/')) && !path.contains(QLatin1Char('\\'))
                    && path != QLatin1String(".") && path != QLatin1String(".."),
                "a picture path leaves its folder");
    }
}

// The same bytes as "kivo.ini" and as the per-user settings store: whatever
// they hold, the values the programs use stay sound.
inline void settings(const QByteArray &bytes)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kivo.ini"));
    {
        QFile f(path);
        require(f.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write the scratch file");
        f.write(bytes);
    }
    TKivoIni ini;
    ini.Load(path);
    require(ini.DockWidth >= TKivoIni::MinDockSize && ini.DockWidth <= TKivoIni::MaxDockSize,
            "dock width out of range");
    require(ini.DockHeight >= TKivoIni::MinDockSize && ini.DockHeight <= TKivoIni::MaxDockSize,
            "dock height out of range");
    require(ini.WhatsNewWidth >= TKivoIni::MinDialogSize
                && ini.WhatsNewWidth <= TKivoIni::MaxDialogSize,
            "dialog width out of range");
    require(ini.WhatsNewHeight >= TKivoIni::MinDialogSize
                && ini.WhatsNewHeight <= TKivoIni::MaxDialogSize,
            "dialog height out of range");

    QSettings store(path, QSettings::IniFormat);
    TKVSimulatorSettings s;
    s.Load(store);
    require(std::isfinite(s.Speed) && s.Speed >= MinimumMoveRate && s.Speed <= MaximumMoveRate,
            "speed out of range");
    require(std::isfinite(s.Pause) && s.Pause >= 0 && s.Pause <= MaximumPauseTime,
            "pause out of range");
    if (s.Position) {
        require(s.Position->Width() > 0 && s.Position->Height() > 0, "an empty window");
        require(s.Position->Width() <= MaximumWindowSide && s.Position->Height() <= MaximumWindowSide,
                "a window larger than any screen");
    }
}

// The readers by the names of the fuzz targets and of the folders of
// tests/data/fuzz.
struct TFuzzReader
{
    const char *name;
    void (*run)(const QByteArray &bytes);
};
inline constexpr TFuzzReader readers[] = {
    {"matset", matSet},
    {"programfile", programFile},
    {"gallery", gallery},
    {"shell", legacyShell},
    {"picturestream", pictureStream},
    {"texturelib", textureLibrary},
    {"settings", settings},
};

inline const TFuzzReader *readerNamed(std::string_view name)
{
    for (const TFuzzReader &r : readers)
        if (name == r.name)
            return &r;
    return nullptr;
}

} // namespace kivofuzz
