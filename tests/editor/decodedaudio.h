#pragma once

// Sounds for tests of recording: a tone played into the test's output, and
// what a player gets out of a sound file.

#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QString>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace kivotest {

// What a player gets out of a file: its codec and every decoded sample.
struct TDecoded
{
    AVCodecID codec = AV_CODEC_ID_NONE;
    QString container;
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::vector<float>> samples; // per channel
};

inline TDecoded decode(const QString &path)
{
    TDecoded out;
    AVFormatContext *format = nullptr;
    // On failure FFmpeg frees the context itself, so returning here leaks nothing. The caller sees
    // AV_CODEC_ID_NONE and no samples.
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
        // One packet may yield no frame or several, so this drains the decoder until it has
        // nothing ready. Samples are read as 32-bit floats, one plane per channel, with no
        // conversion.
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
            // Each packet read holds a reference to its data, which must be dropped before the
            // next read, including for packets of other streams.
            av_packet_unref(packet);
        }
        // A null packet tells the decoder that the input has ended. It then releases the frames it
        // was holding back, without which the end of the sound would be missing.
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
inline double pitch(const std::vector<float> &s, int sampleRate)
{
    // Skipping the first and last quarter keeps silence or fades at the ends out of the count. For
    // 44100 samples at 44100 Hz the window is 22050 long, so 220 crossings give 440 Hz. At least
    // two samples are needed for a window.
    const std::size_t from = s.size() / 4, to = 3 * s.size() / 4;
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        crossings += s[i - 1] < 0.0f && s[i] >= 0.0f;
    return crossings * double(sampleRate) / double(to - from);
}

inline double loudness(const std::vector<float> &s, std::size_t from, std::size_t to)
{
    // Root mean square over from up to but not including to. Positions past the end add nothing to
    // the sum but still count in the divisor.
    double sum = 0;
    for (std::size_t i = from; i < to && i < s.size(); ++i)
        sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(std::max<std::size_t>(1, to - from)));
}

// Plays a steady tone into the default output for as long as it lives (eight
// seconds at most).
struct TTone
{
    QByteArray pcm;
    QBuffer buffer;
    // Declared last so that it is destroyed first, before the buffer it reads from.
    std::unique_ptr<QAudioSink> sink;

    explicit TTone(double hertz)
    {
        QAudioFormat format;
        format.setSampleRate(44100);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        // Eight seconds of mono sound: 352800 samples of two bytes each. The peak of 16000 is
        // about half of the 16-bit range, so nothing clips.
        const int samples = 44100 * 8;
        pcm.resize(samples * 2);
        auto *out = reinterpret_cast<qint16 *>(pcm.data());
        for (int i = 0; i < samples; ++i)
            out[i] = qint16(16000 * std::sin(2 * std::numbers::pi * hertz * i / 44100.0));
        buffer.setData(pcm);
        buffer.open(QIODevice::ReadOnly);
        sink = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format);
        // The sink pulls from the buffer by itself after this call and does not own it, so the
        // buffer must stay open and alive until stop().
        sink->start(&buffer);
    }
    ~TTone() { sink->stop(); }
};

} // namespace kivotest
