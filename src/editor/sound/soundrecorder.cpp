#include "soundrecorder.h"

#include <QAudioSource>
#include <QCoreApplication>
#include <QIODevice>
#include <QMediaDevices>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int SampleRate = 44100;

} // namespace

// Where the input pushes what it captured.
class TRecordingSink : public QIODevice
{
public:
    explicit TRecordingSink(TSoundRecorder *recorder)
        : m_recorder(recorder)
    {}

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 bytes) override
    {
        m_recorder->take(data, bytes);
        return bytes;
    }

private:
    TSoundRecorder *m_recorder;
};

TSoundRecorder::TSoundRecorder(QObject *parent)
    : TSoundRecorder(QMediaDevices::audioInputs(), parent)
{}

TSoundRecorder::TSoundRecorder(const QList<QAudioDevice> &inputs, QObject *parent)
    : QObject(parent)
    , m_devices(inputs)
{
    if (!m_devices.isEmpty())
        m_selected = 0;
}

TSoundRecorder::~TSoundRecorder()
{
    if (m_source)
        m_source->stop();
    // An unfinished recording is dropped, never left half-written.
    m_writer.cancel();
}

int TSoundRecorder::deviceCount() const
{
    return int(m_devices.size());
}

QString TSoundRecorder::deviceName(int index) const
{
    return index >= 0 && index < m_devices.size() ? m_devices.at(index).description() : QString();
}

bool TSoundRecorder::selectDevice(int index)
{
    if (index < 0 || index >= m_devices.size() || m_state != TState::Idle)
        return false;
    m_selected = index;
    return true;
}

int TSoundRecorder::selectedDevice() const
{
    return m_selected;
}

void TSoundRecorder::setVolume(int volume)
{
    m_volume = std::clamp(volume, 0, 100);
    if (m_source)
        m_source->setVolume(m_volume / 100.0);
}

bool TSoundRecorder::start(const QString &path)
{
    m_error.clear();
    if (m_state != TState::Idle)
        return false;
    // A null input would quietly record from whatever the system picks.
    if (m_selected < 0 || m_devices.at(m_selected).isNull()) {
        m_error = QCoreApplication::translate("TSoundFrm", "No microphone found");
        return false;
    }
    const QAudioDevice device = m_devices.at(m_selected);
    QAudioFormat format;
    format.setSampleRate(SampleRate);
    format.setSampleFormat(QAudioFormat::Int16);
    format.setChannelCount(std::clamp(device.maximumChannelCount(), 1, 2));
    if (!device.isFormatSupported(format))
        format.setChannelCount(1);
    m_channels = format.channelCount();

    if (!m_writer.open(path, SampleRate, m_channels)) {
        m_error = m_writer.errorString();
        return false;
    }
    m_sink = std::make_unique<TRecordingSink>(this);
    m_sink->open(QIODevice::WriteOnly);
    m_source = std::make_unique<QAudioSource>(device, format);
    m_source->setVolume(m_volume / 100.0);
    connect(m_source.get(), &QAudioSource::stateChanged, this, [this](QAudio::State state) {
        if (state == QAudio::StoppedState && m_source && m_source->error() != QAudio::NoError
            && m_state != TState::Idle)
            abandon(QCoreApplication::translate("TSoundFrm", "The recording stopped: the microphone could not be read"));
    });
    m_left = m_right = 0;
    m_state = TState::Recording;
    m_source->start(m_sink.get());
    if (m_source->error() != QAudio::NoError) {
        abandon(QCoreApplication::translate("TSoundFrm", "No microphone found"));
        return false;
    }
    return true;
}

void TSoundRecorder::pause()
{
    if (m_state != TState::Recording)
        return;
    m_source->suspend();
    m_state = TState::Paused;
}

void TSoundRecorder::resume()
{
    if (m_state != TState::Paused)
        return;
    m_source->resume();
    m_state = TState::Recording;
}

bool TSoundRecorder::stop()
{
    if (m_state == TState::Idle)
        return false;
    // Take what the input still holds, then let go of it before finishing.
    m_state = TState::Idle;
    m_source->disconnect(this);
    m_source->stop();
    m_source.reset();
    m_sink.reset();
    m_left = m_right = 0;
    if (!m_writer.finish()) {
        m_error = m_writer.errorString();
        return false;
    }
    return true;
}

qint64 TSoundRecorder::framesRecorded() const
{
    return m_writer.framesWritten();
}

void TSoundRecorder::take(const char *data, qint64 bytes)
{
    if (m_state == TState::Idle || m_channels <= 0)
        return;
    const qint64 frames = bytes / qint64(sizeof(std::int16_t) * m_channels);
    if (frames <= 0)
        return;
    std::vector<std::int16_t> samples(std::size_t(frames) * m_channels);
    std::memcpy(samples.data(), data, samples.size() * sizeof(std::int16_t));
    int peaks[2] = {0, 0};
    for (std::size_t i = 0; i < samples.size(); ++i) {
        int &peak = peaks[i % m_channels];
        peak = std::max(peak, std::abs(int(samples[i])));
    }
    m_left = peaks[0];
    m_right = m_channels > 1 ? peaks[1] : peaks[0];
    if (!m_writer.write(samples))
        abandon(m_writer.errorString());
}

void TSoundRecorder::abandon(const QString &message)
{
    m_state = TState::Idle;
    if (m_source) {
        m_source->disconnect(this);
        m_source->stop();
    }
    m_writer.cancel();
    m_error = message;
    m_left = m_right = 0;
    emit failed(message);
}
