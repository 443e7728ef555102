/*
 * Values are written to a memory buffer and compared with fixed bytes, or fixed bytes are read
 * back through TKVReader. Lengths and counts stand before their data and are checked against what
 * is left in the stream, so a damaged one gives EBadFile. The Windows-1252 conversions are checked
 * without a stream.
 */
#include "kvstream.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

QByteArray bytesOf(const std::function<void(TKVWriter &)> &write)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TKVWriter w(&buffer);
    write(w);
    return buffer.data();
}

} // namespace

TEST(KVStream, ValuesAreLittleEndianAndComeBackExactly)
{
    const QByteArray data = bytesOf([](TKVWriter &w) {
        w.writeInt32(-2);
        w.writeFloat(0.1f);
        w.writeString(QStringLiteral("Zoë"));
        w.writeBool(true);
    });
    // The integer takes bytes 0 to 3 and the float 4 to 7. The string's length follows at 8,
    // counted in UTF-16 units, and its three units start at 12.
    EXPECT_EQ(data.left(4), QByteArray::fromHex("feffffff"));
    EXPECT_EQ(data.mid(8, 4), QByteArray::fromHex("03000000"));
    EXPECT_EQ(data.mid(12, 6), QByteArray::fromHex("5a006f00eb00"));

    QBuffer in;
    in.setData(data);
    in.open(QIODevice::ReadOnly);
    TKVReader r(&in);
    EXPECT_EQ(r.readInt32(), -2);
    EXPECT_EQ(r.readFloat(), 0.1f);
    EXPECT_EQ(r.readString(), QStringLiteral("Zoë"));
    EXPECT_TRUE(r.readBool());
    EXPECT_TRUE(r.atEnd());
    // Running out of data gives EReadError, while an impossible length gives EBadFile.
    EXPECT_THROW(r.readUInt8(), EReadError);
}

TEST(KVStream, AbsurdSizesAreRefusedBeforeAllocating)
{
    struct Case {
        const char *name;
        QByteArray data;
    };
    // The last count is 0x000f4240 = 1000000. At 56 bytes a record it can't fit into the 10 bytes
    // left.
    const Case cases[] = {
        {"string longer than the file", QByteArray::fromHex("ffffff7f6100")},
        {"negative string length", QByteArray::fromHex("feffffff")},
        {"count larger than what is left", QByteArray::fromHex("40420f00") + QByteArray(10, 0)},
    };
    for (const Case &c : cases) {
        QBuffer in;
        in.setData(c.data);
        in.open(QIODevice::ReadOnly);
        TKVReader r(&in);
        if (QByteArray(c.name).startsWith("count"))
            EXPECT_THROW(r.readCount(56, "objects"), EBadFile) << c.name;
        else
            EXPECT_THROW(r.readString(), EBadFile) << c.name;
    }
}

TEST(KVStream, NonPositiveCountsMeanEmptyLists)
{
    QBuffer in;
    // The second count is -10 in two's complement; like 0 it gives an empty list and no exception.
    in.setData(QByteArray::fromHex("00000000f6ffffff"));
    in.open(QIODevice::ReadOnly);
    TKVReader r(&in);
    EXPECT_EQ(r.readCount(1, "commands"), 0);
    EXPECT_EQ(r.readCount(1, "commands"), 0);
}

TEST(KVStream, Windows1252TextDecodesItsOwnPunctuation)
{
    // 0x80 is the euro sign, 0x93/0x94 curly quotes, 0xE9 Latin-1 e-acute.
    EXPECT_EQ(decodeWindows1252(QByteArray::fromHex("809394e9")),
              QString::fromUtf8("€“”é"));
    EXPECT_EQ(encodeWindows1252(QString::fromUtf8("€“”é")), QByteArray::fromHex("809394e9"));
}
