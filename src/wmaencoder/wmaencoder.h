#pragma once

#include <QString>

#include <cstdint>
#include <span>

// The WMA encoder (wmav2 in ASF, through FFmpeg) lives in a small library of
// its own that the editor opens only when a recording starts: FFmpeg's codec
// libraries are many and large, and every start of the editor would load
// them for a feature most starts never use. The library is built with the
// programs, by the same compiler, so the interface is a plain C++ class.
class TWmaEncoder
{
public:
    virtual ~TWmaEncoder() = default;
    // As TWmaWriter's functions of the same names.
    virtual bool open(const QString &path, int sampleRate, int channels) = 0;
    virtual bool isOpen() const = 0;
    virtual bool write(std::span<const std::int16_t> interleaved) = 0;
    virtual bool finish() = 0;
    virtual void cancel() = 0;
    virtual QString errorString() const = 0;
    virtual std::int64_t framesWritten() const = 0;
};

// The library's file name without its system's prefix and suffix, and the
// function it exports that makes an encoder.
#define KIVO_WMA_ENCODER_LIBRARY "kivo_wmaencoder"
#define KIVO_WMA_ENCODER_FACTORY "KivoCreateWmaEncoder"
using TCreateWmaEncoder = TWmaEncoder *(*)();
