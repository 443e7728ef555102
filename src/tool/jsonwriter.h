#pragma once

#include <QString>

#include <array>
#include <utility>
#include <vector>

// A small JSON writer that keeps keys in the order they are written and prints
// 32-bit floats in their shortest form that reads back as the same float, so
// what a teacher's script reads is exactly what the file holds.
class TJsonWriter
{
public:
    explicit TJsonWriter(bool pretty = true);

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void key(const QString &name);

    void value(const QString &s);
    void value(const char *s) { value(QString::fromUtf8(s)); }
    void value(bool b);
    void value(qint64 n);
    void value(int n) { value(qint64(n)); }
    void value(unsigned n) { value(qint64(n)); }
    void value(float f);
    void null();

    QString text() const { return m_out; }
    // The text written since the last take(), which is then forgotten: a
    // long document can be written out piece by piece as it is made.
    QString take() { return std::exchange(m_out, QString()); }

    static QString quote(const QString &s);
    static QString floatText(float f);

private:
    void beforeValue();
    void newline();

    struct Level
    {
        bool isObject;
        int count;
    };
    QString m_out;
    std::vector<Level> m_stack;
    bool m_pretty;
    bool m_afterKey = false;
};

// One key of a record written as a JSON object: its name and how its value
// is written. A record's keys are one table of these, in their stored order.
template<class Record>
struct TJsonField
{
    const char *name;
    void (*write)(TJsonWriter &, const Record &);
};

template<class>
struct TJsonMemberOf;
template<class Record, class Value>
struct TJsonMemberOf<Value Record::*>
{
    using Type = Record;
};

// The field named `name` that writes the member `Member` as the plain value it is.
template<auto Member>
constexpr TJsonField<typename TJsonMemberOf<decltype(Member)>::Type> jsonValueField(const char *name)
{
    using Record = typename TJsonMemberOf<decltype(Member)>::Type;
    return {name, [](TJsonWriter &json, const Record &r) { json.value(r.*Member); }};
}

// `r` as one object with a key for each of `fields`, in their order.
template<class Record, std::size_t N>
void writeJsonRecord(TJsonWriter &json, const std::array<TJsonField<Record>, N> &fields, const Record &r)
{
    json.beginObject();
    for (const TJsonField<Record> &f : fields) {
        json.key(QString::fromLatin1(f.name));
        f.write(json, r);
    }
    json.endObject();
}
