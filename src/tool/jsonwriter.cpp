/*
 * Builds JSON text by appending to one string as the caller goes through its data. A stack holds
 * an entry count for each open object or array; beforeValue() uses it to place commas, and
 * newline() uses its depth to indent. Begin and end calls must pair up, and in an object each
 * value needs a key() first.
 */
#include "jsonwriter.h"

#include <charconv>
#include <cmath>

TJsonWriter::TJsonWriter(bool pretty)
    : m_pretty(pretty)
{}

void TJsonWriter::newline()
{
    if (!m_pretty)
        return;
    m_out += QLatin1Char('\n');
    // Two spaces for each open level: inside an array within an object that is four.
    m_out += QString(int(m_stack.size()) * 2, QLatin1Char(' '));
}

void TJsonWriter::beforeValue()
{
    // A value after its key belongs on the same line. key() has already counted the entry and
    // written the comma, so only the flag is cleared.
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (!m_stack.empty()) {
        if (m_stack.back().count++ > 0)
            m_out += QLatin1Char(',');
        newline();
    }
}

void TJsonWriter::beginObject()
{
    beforeValue();
    m_out += QLatin1Char('{');
    m_stack.push_back({true, 0});
}

void TJsonWriter::endObject()
{
    // The count is read before the level is popped, and the line break comes after, so the bracket
    // lines up with its parent. An empty object stays "{}". A level must be open.
    const bool empty = m_stack.back().count == 0;
    m_stack.pop_back();
    if (!empty)
        newline();
    m_out += QLatin1Char('}');
}

void TJsonWriter::beginArray()
{
    beforeValue();
    m_out += QLatin1Char('[');
    m_stack.push_back({false, 0});
}

void TJsonWriter::endArray()
{
    const bool empty = m_stack.back().count == 0;
    m_stack.pop_back();
    if (!empty)
        newline();
    m_out += QLatin1Char(']');
}

void TJsonWriter::key(const QString &name)
{
    beforeValue();
    m_out += quote(name);
    m_out += m_pretty ? QLatin1String(": ") : QLatin1String(":");
    m_afterKey = true;
}

void TJsonWriter::value(const QString &s)
{
    beforeValue();
    m_out += quote(s);
}

void TJsonWriter::value(bool b)
{
    beforeValue();
    m_out += b ? QLatin1String("true") : QLatin1String("false");
}

void TJsonWriter::value(qint64 n)
{
    beforeValue();
    m_out += QString::number(n);
}

void TJsonWriter::value(float f)
{
    beforeValue();
    m_out += floatText(f);
}

void TJsonWriter::null()
{
    beforeValue();
    m_out += QLatin1String("null");
}

QString TJsonWriter::floatText(float f)
{
    // JSON has no NaN or infinity; a damaged file may still hold them.
    if (std::isnan(f))
        return QStringLiteral("\"NaN\"");
    // Written as quoted strings, since a bare Infinity would make the JSON invalid.
    if (std::isinf(f))
        return f > 0 ? QStringLiteral("\"Infinity\"") : QStringLiteral("\"-Infinity\"");
    char buf[64];
    // Given a float, to_chars writes the shortest text that reads back the same: 0.1f gives "0.1",
    // not the longer digits of its double. It adds no closing zero, so the length comes from
    // res.ptr.
    const auto res = std::to_chars(buf, buf + sizeof buf, f);
    return QString::fromLatin1(buf, int(res.ptr - buf));
}

QString TJsonWriter::quote(const QString &s)
{
    QString out;
    out.reserve(s.size() + 2);
    out += QLatin1Char('"');
    for (QChar c : s) {
        switch (c.unicode()) {
        case '"': out += QLatin1String("\\\""); break;
        case '\\': out += QLatin1String("\\\\"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case '\b': out += QLatin1String("\\b"); break;
        case '\f': out += QLatin1String("\\f"); break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}
