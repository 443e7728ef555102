/*
 * Checks JSON text output in two ways: floats must survive a round trip through text unchanged,
 * and a nested document must parse with Qt's own reader and keep its keys in the order written.
 */
#include "jsonwriter.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cstring>
#include <gtest/gtest.h>

TEST(JsonWriter, FloatsReadBackAsTheSameFloat)
{
    const float cases[] = {0.0f, -0.0f, 0.1f, 70.15f, 1.76f, -10.5f, 3.35f, 1e-30f, 3.4028235e38f,
                           1.0f / 3.0f, 16777217.0f};
    for (float f : cases) {
        const QByteArray text = TJsonWriter::floatText(f).toLatin1();
        const float back = std::strtof(text.constData(), nullptr);
        // Comparing bytes tells -0.0f from 0.0f, which == would call equal.
        EXPECT_EQ(std::memcmp(&f, &back, sizeof f), 0) << text.constData();
    }
    EXPECT_EQ(TJsonWriter::floatText(0.1f), QStringLiteral("0.1"));
}

TEST(JsonWriter, OutputIsValidJsonWithKeysInOrder)
{
    TJsonWriter w;
    w.beginObject();
    w.key("zeta");
    w.value(QStringLiteral("quote \" back\\slash\nline\x01"));
    w.key("alpha");
    w.beginArray();
    w.value(1);
    w.value(true);
    w.null();
    w.beginObject();
    w.endObject();
    w.endArray();
    w.endObject();

    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(w.text().toUtf8(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << w.text().toStdString();
    EXPECT_EQ(doc.object().value("zeta").toString(), QStringLiteral("quote \" back\\slash\nline\x01"));
    // Order is looked up in the raw text, since QJsonObject sorts its keys and would lose it.
    EXPECT_LT(w.text().indexOf("zeta"), w.text().indexOf("alpha"));
}
