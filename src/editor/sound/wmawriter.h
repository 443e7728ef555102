#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <span>

class TWmaEncoder;

// Writes 16-bit PCM as a real WMA file (wmav2 in ASF), so that any player,
// the simulator's among them, plays a teacher's recording. The file appears
// under its name only when `finish` succeeds: a recording that fails or is
// abandoned leaves nothing behind, and never a half-written file. The
// encoder is a library beside the program, opened by the first open(); when
// it is missing, open() fails and errorString() says so.
class TWmaWriter
{
public:
    TWmaWriter();
    ~TWmaWriter();
    TWmaWriter(const TWmaWriter &) = delete;
    TWmaWriter &operator=(const TWmaWriter &) = delete;

    // Opens the encoder and a temporary file beside `path`. False, with
    // errorString() set, when either cannot be made.
    bool open(const QString &path, int sampleRate, int channels);
    bool isOpen() const;
    // Interleaved samples, any number of whole sample frames.
    bool write(std::span<const std::int16_t> interleaved);
    // Encodes what is left, writes the file's index and puts the file in
    // place. False, with nothing left behind, when any of that fails.
    bool finish();
    // Drops the recording; nothing is left behind.
    void cancel();

    QString errorString() const;
    // Sample frames handed to write() since open().
    std::int64_t framesWritten() const;

    // The folder the encoder library is looked for in: the program's own
    // unless set (tests set the build's program folder, or an empty one).
    static void SetEncoderFolder(const QString &folder);

private:
    std::unique_ptr<TWmaEncoder> m_encoder;
    QString m_error;
};
