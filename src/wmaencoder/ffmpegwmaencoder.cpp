/*
 * Turns interleaved 16-bit samples into a WMA stream in an ASF container, held back from its final
 * name until all has worked. write() splits the samples by channel into `pending`; encodePending()
 * hands them to the encoder a frame at a time, drain() passes the finished packets to the muxer,
 * and the muxer's bytes reach the QSaveFile through writeToFile() and seekInFile(). The calls go
 * open(), write() as often as needed, then finish() or cancel(). They share one TState, made anew
 * by open(); once its `error` holds a text, isOpen() is false and write() refuses.
 */
#include "wmaencoder.h"

#include <QCoreApplication>
#include <QSaveFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The texts of this file, under the context translators find them in.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(TWmaWriter)
};

// Below this the wmav2 encoder refuses to open.
constexpr std::int64_t BitRate = 128000;
// Buffer through which the muxer hands its bytes to the file.
constexpr int IoBufferSize = 32 * 1024;

QString avError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

// FFmpeg 7 declares the muxer's buffer const; older versions do not.
#if LIBAVFORMAT_VERSION_MAJOR >= 61
using TMuxerBytes = const uint8_t *;
#else
using TMuxerBytes = uint8_t *;
#endif

// Takes a short write for a failure. The muxer's AVIOContext keeps the error, which is how
// finish() learns of a full disk after its last flush.
int writeToFile(void *opaque, TMuxerBytes data, int size)
{
    auto *file = static_cast<QSaveFile *>(opaque);
    const qint64 written = file->write(reinterpret_cast<const char *>(data), size);
    return written == size ? size : AVERROR(EIO);
}

// The muxer goes back to the header at the end to put the length and the
// packet count in.
int64_t seekInFile(void *opaque, int64_t offset, int whence)
{
    auto *file = static_cast<QSaveFile *>(opaque);
    switch (whence & ~AVSEEK_FORCE) {
    case AVSEEK_SIZE:
        return file->size();
    case SEEK_SET:
        break;
    case SEEK_CUR:
        offset += file->pos();
        break;
    case SEEK_END:
        // Made absolute, as seek() takes a position from the start: -10 in a file of 100 bytes
        // becomes 90.
        offset += file->size();
        break;
    default:
        return AVERROR(EINVAL);
    }
    return file->seek(offset) ? offset : AVERROR(EIO);
}

} // namespace

// Writes 16-bit PCM as a real WMA file, so that any player, the simulator's
// among them, plays a teacher's recording. The file appears under its name
// only when `finish` succeeds: a recording that fails or is abandoned leaves
// nothing behind, and never a half-written file.
class TFfmpegWmaEncoder final : public TWmaEncoder
{
public:
    TFfmpegWmaEncoder() = default;
    ~TFfmpegWmaEncoder() override;
    bool open(const QString &path, int sampleRate, int channels) override;
    bool isOpen() const override;
    bool write(std::span<const std::int16_t> interleaved) override;
    bool finish() override;
    void cancel() override;
    QString errorString() const override;
    std::int64_t framesWritten() const override;

private:
    struct TState;
    std::unique_ptr<TState> d;
};

// What one recording owns. The destructor's release() runs before the members go, so the
// AVIOContext is freed while the QSaveFile it points to still exists.
struct TFfmpegWmaEncoder::TState
{
    std::unique_ptr<QSaveFile> file;
    AVFormatContext *format = nullptr;
    AVIOContext *io = nullptr;
    AVCodecContext *codec = nullptr;
    AVStream *stream = nullptr;
    AVFrame *frame = nullptr;
    AVPacket *packet = nullptr;
    int channels = 0;
    int frameSize = 0;
    // Samples waiting for a whole encoder frame, one vector per channel.
    std::vector<std::vector<float>> pending;
    // Time of the next frame in samples. It counts the silence open() puts in front, which
    // `framesIn` does not.
    std::int64_t nextPts = 0;
    std::int64_t framesIn = 0;
    QString error;

    ~TState() { release(); }

    // Frees the FFmpeg objects and nulls their pointers, so a second call finds nothing to do.
    // `file`, `error` and `framesIn` stay.
    void release()
    {
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        if (io) {
            // FFmpeg may have replaced the buffer open() allocated, so the one the context holds
            // now is freed; avio_context_free does not do it.
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
        if (format) {
            format->pb = nullptr;
            avformat_free_context(format);
            format = nullptr;
        }
        stream = nullptr;
    }

    // Returns false so that callers can fail and return in one statement. With a code, FFmpeg's
    // own text follows `what` after a colon.
    bool fail(const QString &what, int code = 0)
    {
        error = code ? QStringLiteral("%1: %2").arg(what, avError(code)) : what;
        return false;
    }

    bool drain()
    {
        for (;;) {
            const int got = avcodec_receive_packet(codec, packet);
            // EAGAIN means the encoder wants more samples, EOF that it is emptied after finish()
            // sent its null frame; both end the round normally.
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF)
                return true;
            if (got < 0)
                return fail(Text::tr("encoding failed"), got);
            // avformat_write_header may have given the stream another time base. From 1/44100 to
            // 1/1000, a time of 44100 becomes 1000.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            const int written = av_interleaved_write_frame(format, packet);
            if (written < 0)
                return fail(file->errorString().isEmpty() ? Text::tr("writing failed")
                                                          : file->errorString(),
                            file->errorString().isEmpty() ? written : 0);
        }
    }

    // Encodes `count` pending samples of every channel as one frame.
    bool encodePending(int count)
    {
        // The encoder may still hold the buffer of the frame sent before; then the frame gets a
        // new one instead of overwriting it.
        if (av_frame_make_writable(frame) < 0)
            return fail(Text::tr("out of memory"));
        frame->nb_samples = count;
        for (int c = 0; c < channels; ++c) {
            auto *out = reinterpret_cast<float *>(frame->extended_data[c]);
            std::copy_n(pending[c].begin(), count, out);
            pending[c].erase(pending[c].begin(), pending[c].begin() + count);
        }
        frame->pts = nextPts;
        nextPts += count;
        const int sent = avcodec_send_frame(codec, frame);
        if (sent < 0)
            return fail(Text::tr("encoding failed"), sent);
        return drain();
    }

    bool encodeWholeFrames()
    {
        // The channels are filled and emptied alike, so the first speaks for both. With 5000
        // samples and frames of 2048, two frames go out and 904 samples wait.
        while (int(pending[0].size()) >= frameSize) {
            if (!encodePending(frameSize))
                return false;
        }
        return true;
    }
};

TFfmpegWmaEncoder::~TFfmpegWmaEncoder()
{
    cancel();
}

bool TFfmpegWmaEncoder::open(const QString &path, int sampleRate, int channels)
{
    cancel();
    d = std::make_unique<TState>();
    TState &s = *d;
    if (channels < 1 || channels > 2 || sampleRate <= 0)
        return s.fail(Text::tr("unsupported sound format"));
    s.channels = channels;

    const AVCodec *encoder = avcodec_find_encoder(AV_CODEC_ID_WMAV2);
    if (!encoder)
        return s.fail(Text::tr("this system has no WMA encoder"));
    const int made = avformat_alloc_output_context2(&s.format, nullptr, "asf", nullptr);
    if (made < 0 || !s.format)
        return s.fail(Text::tr("this system cannot write ASF files"), made);

    s.codec = avcodec_alloc_context3(encoder);
    if (!s.codec)
        return s.fail(Text::tr("out of memory"));
    // The encoder takes planar float samples only.
    s.codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
    s.codec->sample_rate = sampleRate;
    s.codec->bit_rate = BitRate;
    s.codec->time_base = AVRational{1, sampleRate};
    av_channel_layout_default(&s.codec->ch_layout, channels);
    // Has to be set before avcodec_open2, which then puts the codec's set-up data where the
    // container's header takes it from.
    if (s.format->oformat->flags & AVFMT_GLOBALHEADER)
        s.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    const int opened = avcodec_open2(s.codec, encoder, nullptr);
    if (opened < 0)
        return s.fail(Text::tr("the WMA encoder could not be opened"), opened);
    // Known only now that the encoder is open.
    s.frameSize = s.codec->frame_size > 0 ? s.codec->frame_size : 2048;

    s.stream = avformat_new_stream(s.format, nullptr);
    if (!s.stream)
        return s.fail(Text::tr("out of memory"));
    s.stream->time_base = AVRational{1, sampleRate};
    const int copied = avcodec_parameters_from_context(s.stream->codecpar, s.codec);
    if (copied < 0)
        return s.fail(Text::tr("the WMA encoder could not be set up"), copied);

    // Comes after the encoder's set-up, so a format it refuses touches no file.
    s.file = std::make_unique<QSaveFile>(path);
    if (!s.file->open(QIODevice::WriteOnly))
        return s.fail(s.file->errorString());
    auto *buffer = static_cast<unsigned char *>(av_malloc(IoBufferSize));
    if (!buffer)
        return s.fail(Text::tr("out of memory"));
    s.io = avio_alloc_context(buffer, IoBufferSize, 1, s.file.get(), nullptr, writeToFile, seekInFile);
    if (!s.io) {
        av_free(buffer);
        return s.fail(Text::tr("out of memory"));
    }
    s.format->pb = s.io;
    const int header = avformat_write_header(s.format, nullptr);
    if (header < 0)
        return s.fail(Text::tr("the file's header could not be written"), header);

    s.frame = av_frame_alloc();
    s.packet = av_packet_alloc();
    if (!s.frame || !s.packet)
        return s.fail(Text::tr("out of memory"));
    s.frame->format = s.codec->sample_fmt;
    s.frame->sample_rate = sampleRate;
    s.frame->nb_samples = s.frameSize;
    if (av_channel_layout_copy(&s.frame->ch_layout, &s.codec->ch_layout) < 0 || av_frame_get_buffer(s.frame, 0) < 0)
        return s.fail(Text::tr("out of memory"));

    // Decoders drop the first frame of a WMA stream: one frame of silence
    // keeps the first word of the recording.
    s.pending.assign(channels, std::vector<float>(s.frameSize, 0.0f));
    return true;
}

bool TFfmpegWmaEncoder::isOpen() const
{
    // open() makes the frame near its end and release() frees it, so it tells whether a recording
    // runs; the error check covers a failure in between or later.
    return d && d->frame && d->error.isEmpty();
}

bool TFfmpegWmaEncoder::write(std::span<const std::int16_t> interleaved)
{
    if (!isOpen())
        return false;
    TState &s = *d;
    // Samples that do not make a whole frame are dropped: 5 samples in stereo are 2 frames.
    const std::size_t frames = interleaved.size() / std::size_t(s.channels);
    for (int c = 0; c < s.channels; ++c) {
        std::vector<float> &channel = s.pending[c];
        channel.reserve(channel.size() + frames);
        // Dividing by 32768 maps -32768 to -1.0 and 16384 to 0.5. In stereo the second channel's
        // sample of frame 3 sits at 3 * 2 + 1 = 7.
        for (std::size_t i = 0; i < frames; ++i)
            channel.push_back(float(interleaved[i * s.channels + c]) / 32768.0f);
    }
    s.framesIn += std::int64_t(frames);
    return s.encodeWholeFrames();
}

bool TFfmpegWmaEncoder::finish()
{
    if (!isOpen()) {
        cancel();
        return false;
    }
    TState &s = *d;
    // Only the last frame may be short.
    bool ok = s.encodeWholeFrames();
    if (ok && !s.pending[0].empty())
        ok = s.encodePending(int(s.pending[0].size()));
    if (ok) {
        // A null frame ends the input: the encoder gives up what it still holds, and drain() runs
        // to EOF.
        const int flushed = avcodec_send_frame(s.codec, nullptr);
        ok = flushed >= 0 ? s.drain() : s.fail(Text::tr("encoding failed"), flushed);
    }
    if (ok) {
        const int trailer = av_write_trailer(s.format);
        if (trailer < 0)
            ok = s.fail(Text::tr("the file's index could not be written"), trailer);
    }
    if (ok) {
        avio_flush(s.io);
        if (s.io->error < 0)
            ok = s.fail(s.file->errorString().isEmpty() ? Text::tr("writing failed")
                                                        : s.file->errorString());
    }
    // The AVIOContext goes first, since it points to the file commit() closes.
    s.release();
    if (ok && !s.file->commit())
        ok = s.fail(s.file->errorString());
    if (!ok) {
        s.file->cancelWriting();
        // Copied before the state that holds it is destroyed. The fresh state carries nothing but
        // this text, so framesWritten() gives 0 after a failure here.
        const QString why = s.error;
        d.reset();
        d = std::make_unique<TState>();
        d->error = why;
        return false;
    }
    s.file.reset();
    return true;
}

// Keeps the state, and with it the error and the frame count; finish() relies on this when it is
// called on a recording that already failed. After a successful finish() there is no file left to
// drop.
void TFfmpegWmaEncoder::cancel()
{
    if (!d)
        return;
    d->release();
    if (d->file)
        d->file->cancelWriting();
    d->file.reset();
}

QString TFfmpegWmaEncoder::errorString() const
{
    return d ? d->error : QString();
}

std::int64_t TFfmpegWmaEncoder::framesWritten() const
{
    return d ? d->framesIn : 0;
}

// The name has to match KIVO_WMA_ENCODER_FACTORY and the signature TCreateWmaEncoder; C linkage
// keeps the name unmangled. The caller owns the encoder.
extern "C" Q_DECL_EXPORT TWmaEncoder *KivoCreateWmaEncoder()
{
    return new TFfmpegWmaEncoder;
}
