#include "wmawriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// What a player gets out of a file: its codec and every decoded sample.
struct TDecoded
{
    AVCodecID codec = AV_CODEC_ID_NONE;
    QString container;
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::vector<float>> samples; // per channel
};

TDecoded decode(const QString &path)
{
    TDecoded out;
    AVFormatContext *format = nullptr;
    if (avformat_open_input(&format, path.toUtf8().constData(), nullptr, nullptr) < 0)
        return out;
    avformat_find_stream_info(format, nullptr);
    const int index = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (index >= 0) {
        const AVCodecParameters *par = format->streams[index]->codecpar;
        out.codec = par->codec_id;
        out.container = QString::fromUtf8(format->iformat->name);
        out.sampleRate = par->sample_rate;
        out.channels = par->ch_layout.nb_channels;
        out.samples.resize(out.channels);
        const AVCodec *decoder = avcodec_find_decoder(par->codec_id);
        AVCodecContext *ctx = avcodec_alloc_context3(decoder);
        avcodec_parameters_to_context(ctx, par);
        avcodec_open2(ctx, decoder, nullptr);
        AVPacket *packet = av_packet_alloc();
        AVFrame *frame = av_frame_alloc();
        auto take = [&] {
            while (avcodec_receive_frame(ctx, frame) == 0) {
                for (int c = 0; c < out.channels; ++c) {
                    const auto *data = reinterpret_cast<const float *>(frame->extended_data[c]);
                    out.samples[c].insert(out.samples[c].end(), data, data + frame->nb_samples);
                }
            }
        };
        while (av_read_frame(format, packet) >= 0) {
            if (packet->stream_index == index && avcodec_send_packet(ctx, packet) >= 0)
                take();
            av_packet_unref(packet);
        }
        avcodec_send_packet(ctx, nullptr);
        take();
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&ctx);
    }
    avformat_close_input(&format);
    return out;
}

// Upward zero crossings a second in the middle half of a signal: its pitch.
double pitch(const std::vector<float> &s, int sampleRate)
{
    const std::size_t from = s.size() / 4, to = 3 * s.size() / 4;
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        crossings += s[i - 1] < 0.0f && s[i] >= 0.0f;
    return crossings * double(sampleRate) / double(to - from);
}

double loudness(const std::vector<float> &s, std::size_t from, std::size_t to)
{
    double sum = 0;
    for (std::size_t i = from; i < to && i < s.size(); ++i)
        sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(std::max<std::size_t>(1, to - from)));
}

} // namespace

TEST(WmaWriter, WritesAFileAPlayerDecodesToTheSoundRecorded)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tom's voice.wma"));
    constexpr int rate = 44100;
    // One second, in odd-sized pieces as a microphone hands them over:
    // 440 Hz on the left, 880 Hz on the right.
    std::vector<std::int16_t> second(2 * rate);
    for (int i = 0; i < rate; ++i) {
        const double t = double(i) / rate;
        second[2 * i] = std::int16_t(12000 * std::sin(2 * std::numbers::pi * 440 * t));
        second[2 * i + 1] = std::int16_t(12000 * std::sin(2 * std::numbers::pi * 880 * t));
    }
    TWmaWriter writer;
    ASSERT_TRUE(writer.open(path, rate, 2)) << writer.errorString().toStdString();
    // Not there under its name until the recording is finished.
    EXPECT_FALSE(QFile::exists(path));
    for (std::size_t at = 0; at < second.size();) {
        const std::size_t piece = std::min<std::size_t>(2 * 1777, second.size() - at);
        ASSERT_TRUE(writer.write(std::span(second).subspan(at, piece)));
        at += piece;
    }
    EXPECT_EQ(writer.framesWritten(), rate);
    ASSERT_TRUE(writer.finish()) << writer.errorString().toStdString();

    const TDecoded decoded = decode(path);
    EXPECT_EQ(decoded.codec, AV_CODEC_ID_WMAV2);
    EXPECT_EQ(decoded.container, QStringLiteral("asf"));
    EXPECT_EQ(decoded.sampleRate, rate);
    ASSERT_EQ(decoded.channels, 2);
    // The whole second comes back (with at most one frame of padding), and
    // the start of the recording is kept.
    const auto length = std::ptrdiff_t(decoded.samples[0].size());
    EXPECT_GE(length, rate);
    EXPECT_LE(length, rate + 2 * 2048);
    EXPECT_NEAR(pitch(decoded.samples[0], rate), 440.0, 10.0);
    EXPECT_NEAR(pitch(decoded.samples[1], rate), 880.0, 15.0);
    EXPECT_GT(loudness(decoded.samples[0], 0, 2048), 0.1);
    // Nothing else in the folder: no temporary file stays behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Tom's voice.wma")});
}

TEST(WmaWriter, AFailedOrAbandonedRecordingLeavesNothingBehind)
{
    QTemporaryDir dir;
    const std::vector<std::int16_t> hum(4410, 1000);

    TWmaWriter nowhere;
    EXPECT_FALSE(nowhere.open(dir.filePath(QStringLiteral("missing/folder/a.wma")), 44100, 1));
    EXPECT_FALSE(nowhere.errorString().isEmpty());
    EXPECT_FALSE(nowhere.write(hum));

    {
        TWmaWriter dropped;
        ASSERT_TRUE(dropped.open(dir.filePath(QStringLiteral("dropped.wma")), 44100, 1));
        ASSERT_TRUE(dropped.write(hum));
        dropped.cancel();
        EXPECT_FALSE(dropped.finish());
        TWmaWriter leftOpen;
        ASSERT_TRUE(leftOpen.open(dir.filePath(QStringLiteral("left-open.wma")), 44100, 1));
        ASSERT_TRUE(leftOpen.write(hum));
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty())
        << QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(' ')).toStdString();
}
