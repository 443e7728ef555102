#pragma once

// Builds mat-set bytes straight from the stored layouts, independently of the
// writer under test, so that reading is checked against the layout itself.

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <cstring>
#include <initializer_list>

class TBytes
{
public:
    TBytes &i32(qint32 v)
    {
        uchar b[4];
        qToLittleEndian(v, b);
        m_data.append(reinterpret_cast<const char *>(b), 4);
        return *this;
    }
    TBytes &u8(quint8 v)
    {
        m_data.append(static_cast<char>(v));
        return *this;
    }
    TBytes &f32(float v)
    {
        quint32 bits;
        std::memcpy(&bits, &v, 4);
        return bits32(bits);
    }
    TBytes &bits32(quint32 bits)
    {
        uchar b[4];
        qToLittleEndian(bits, b);
        m_data.append(reinterpret_cast<const char *>(b), 4);
        return *this;
    }
    TBytes &vec(float x, float y, float z, float w) { return f32(x).f32(y).f32(z).f32(w); }
    // A string in UTF-16 (count of code units, then the units).
    TBytes &utf16(const QString &s)
    {
        i32(static_cast<qint32>(s.size()));
        for (QChar c : s) {
            uchar b[2];
            qToLittleEndian<quint16>(c.unicode(), b);
            m_data.append(reinterpret_cast<const char *>(b), 2);
        }
        return *this;
    }
    // A string in the oldest layout: a byte count and Windows-1252 bytes.
    TBytes &ansi(const QByteArray &bytes)
    {
        i32(static_cast<qint32>(bytes.size()));
        m_data.append(bytes);
        return *this;
    }
    TBytes &raw(const QByteArray &bytes)
    {
        m_data.append(bytes);
        return *this;
    }
    TBytes &bytes(std::initializer_list<int> values)
    {
        for (int v : values)
            u8(static_cast<quint8>(v));
        return *this;
    }
    const QByteArray &data() const { return m_data; }
    qsizetype size() const { return m_data.size(); }

private:
    QByteArray m_data;
};
