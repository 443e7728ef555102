/*
 * Builds the bytes of a mat set holding one mat with two activities, in any of the four stored
 * layouts. matSetBytes makes a writer for a version, and the writer puts out the version, the
 * count of mats and then the mat field by field through TBytes. The version decides how strings
 * are stored and whether the later fields are present. Counts and strings go out under a key, so a
 * test can swap one number for a damaged one and leave the rest to the normal path.
 */
#pragma once

// A mat set of one fully filled mat, written by hand from the stored layout of
// each version. Tests compare what is read against the values named here.

#include "activity.h"
#include "kvglobal.h"
#include "matbytes.h"

#include <QMap>
#include <limits>

namespace matfixture {

inline const QString Name = QStringLiteral("Caf\u00e9 \u20ac5 street");
// The literal is split because a hex escape takes every hex digit that follows: unsplit, the 5
// would join the escape. In Windows-1252 byte 0x80 is the euro sign, so the name is 14 bytes here
// and 28 in UTF-16.
inline const QByteArray NameAnsi = QByteArray("Caf\xe9 \x80"
                                              "5 street");
inline const QString Instructions = QStringLiteral("Go to the \u2018tree\u2019\r\nthen stop");
inline const QByteArray InstructionsAnsi = QByteArray("Go to the \x91tree\x92\r\nthen stop");
// A NaN with extra bits set. It equals nothing, itself included, so it is written and checked as
// raw bits.
inline constexpr quint32 PayloadNaN = 0x7fc12345u;

// Stored values that a test may replace to damage the file; each key names a
// count or string size.
using TOverrides = QMap<QString, qint32>;

class TMatWriter
{
public:
    TMatWriter(qint32 version, const TOverrides &overrides = {})
        : m_version(version)
        , m_over(overrides)
    {}

    TBytes &out() { return m_b; }

    // An override changes only the stored number; the usual elements still follow it.
    void count(const char *key, qint32 value) { m_b.i32(m_over.value(QLatin1String(key), value)); }

    void str(const char *key, const QString &text, const QByteArray &ansi)
    {
        // A replaced size is written without its text, so the fields after it follow at once. Such
        // a file is only good for testing that the size is refused.
        if (m_over.contains(QLatin1String(key))) {
            m_b.i32(m_over.value(QLatin1String(key)));
            return;
        }
        if (m_version == MatVersion1)
            m_b.ansi(ansi);
        else
            m_b.utf16(text);
    }
    // For plain ASCII, where the Latin-1 bytes are the same as the Windows-1252 ones.
    void str(const char *key, const QString &ascii) { str(key, ascii, ascii.toLatin1()); }

    void square(qint32 col,
                qint32 row,
                int reservedStart,
                quint8 task,
                quint8 marker,
                float r,
                float g,
                float b,
                qint32 value)
    {
        m_b.i32(col).i32(row);
        // Rising bytes, so that a shifted or shortened read shows: a start of 100 ends at 115.
        for (int i = 0; i < 16; ++i)
            m_b.u8(static_cast<quint8>(reservedStart + i));
        m_b.u8(task).u8(marker).vec(r, g, b, 1.0f);
        // The comparison relies on the version constants rising with each layout. A square takes
        // 42 bytes before this one and 46 from it on.
        if (m_version >= MatVersion4)
            m_b.i32(value);
    }

    void object(qint32 libID, qint32 noCollision, TVector4f pos, TVector4f up, TVector4f dir)
    {
        m_b.i32(libID).i32(noCollision);
        m_b.vec(pos.X, pos.Y, pos.Z, pos.W)
            .vec(up.X, up.Y, up.Z, up.W)
            .vec(dir.X, dir.Y, dir.Z, dir.W);
    }

    // The fixture mat: see the checks in matset_test.cpp for every value.
    void mat(qint32 id, quint8 location, qint32 activityIndex = 1)
    {
        // From here on the order of the calls is the stored layout itself. A call moved, dropped
        // or widened shifts every field after it.
        m_b.i32(id);
        m_b.vec(3.5f, 0.0f, -10.5f, 1.0f); // HomePos
        m_b.i32(180);                      // HomeHeading
        m_b.i32(4).i32(5);                 // Cols, Rows
        m_b.i32(0).i32(0).i32(800).i32(600);
        str("name", Name, NameAnsi);
        str("picture", QStringLiteral("Street.png"));
        str("sound", QStringLiteral("street.mp3"));
        m_b.u8(location);
        m_b.vec(0.1f, 20.5f, 99.25f, 1.0f);                      // PerspCamera
        // Minus zero equals zero when compared as a float, so only its bits show whether the sign
        // was kept.
        m_b.vec(-0.0f, 2.0f, 3.0f, 0.0f);                        // PerspBase
        m_b.f32(0.0f).f32(70.15f).f32(1.76f).bits32(PayloadNaN); // TopCamera
        m_b.vec(-1.0f, 0.0f, 0.5f, 0.0f);                        // TopBase
        m_b.vec(1.0f, 0.5f, 0.25f, 1.0f);                        // GridColor
        m_b.u8(0).u8(1);                                         // ShowGrid, ShowAxes
        m_b.i32(activityIndex);
        count("commands", 4);
        m_b.bytes({0, 2, 4, 3});
        count("objects", 1);
        object(200, 1, {3.5f, 0.0f, -3.5f, 1.0f}, {0, 1, 0, 0}, {1, 0, 0, 0});
        count("activities", 2);

        // Activity 0: plain text, a sound, two squares, a program.
        str("instructions", Instructions, InstructionsAnsi);
        str("actsound", QStringLiteral("tree.wav"));
        m_b.u8(0); // IsHTML
        // The byte for the sound's location exists from the third layout on; older files go
        // straight on to the columns.
        if (m_version >= MatVersion3)
            m_b.u8(LocationShared);
        m_b.i32(4).i32(5).u8(KindSum);
        m_b.vec(-10.5f, 0.0f, 14.0f, 1.0f).i32(270).i32(12).u8(1).u8(1);
        count("squares", 2);
        square(1, 2, 1, 2, 3, 1.0f, 0.0f, 0.0f, 5);
        square(0, 0, 100, 1, 4, 0.0f, 0.5f, 1.0f, -3);
        count("actobjects", 0);
        count("actcommands", 2);
        m_b.bytes({1, 1});

        // Activity 1: HTML instructions, no sound, one object, no program.
        str("html", QStringLiteral("<b>Hi</b>"));
        str("nosound", QString());
        m_b.u8(1);
        if (m_version >= MatVersion3)
            m_b.u8(LocationExtra);
        m_b.i32(4).i32(5).u8(KindSpelling);
        m_b.vec(0.0f, 0.0f, 0.0f, 0.0f).i32(90).i32(0).u8(0).u8(0);
        // The second activity has keys of its own, so overriding "squares" damages the first
        // activity alone.
        count("squares1", 0);
        count("actobjects1", 1);
        object(3105, 0, {7, 0, 7, 1}, {0, 0, 1, 0}, {0, -1, 0, 0});
        count("actcommands1", 0);
    }

    QByteArray file(qint32 id = 7, quint8 location = LocationShared, qint32 activityIndex = 1)
    {
        TBytes head;
        head.i32(m_version);
        // Starts afresh, so the same writer can build several files.
        m_b = TBytes();
        // The version always fills the first four bytes; a test can replace just those.
        m_b.raw(head.data());
        count("mats", 1);
        mat(id, location, activityIndex);
        return m_b.data();
    }

private:
    qint32 m_version;
    TOverrides m_over;
    TBytes m_b;
};

inline QByteArray matSetBytes(qint32 version,
                              qint32 id = 7,
                              quint8 location = LocationShared,
                              qint32 activityIndex = 1,
                              const TOverrides &overrides = {})
{
    return TMatWriter(version, overrides).file(id, location, activityIndex);
}

} // namespace matfixture
