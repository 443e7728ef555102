/*
 * Runs a recording across two threads. start opens the writer and has a TRecorderInput open the
 * source on m_thread; the blocks pushed into TRecordingSink come back as captured signals to the
 * recorder's own thread, where take measures and writes them. Calls to the input go the other way
 * through invokeMethod, so the source is worked on m_thread and the state and the writer on the
 * recorder's. stop and abandon both shut the input down before they finish or cancel the file.
 */
#include "soundrecorder.h"

#include <QAudioSource>
#include <QCoreApplication>
#include <QIODevice>
#include <QMediaDevices>

#include <algorithm>
#include <functional>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int SampleRate = 44100;

} // namespace

// Where the input pushes what it captured: handed on to the recorder.
class TRecordingSink : public QIODevice
{
public:
    explicit TRecordingSink(std::function<void(const QByteArray &)> deliver)
        : m_deliver(std::move(deliver))
    {}

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 bytes) override
    {
        // The bytes are copied, since the block is handled later on another thread, when the
        // source's buffer may hold other data.
        m_deliver(QByteArray(data, bytes));
        return bytes;
    }

private:
    std::function<void(const QByteArray &)> m_deliver;
};

// The audio input, on the recorder's thread: opening a source may block
// for as long as the sound server takes to start it.
class TRecorderInput : public QObject
{
    Q_OBJECT
public:
    // Called on the recorder's thread, so that the source and the sink are created on the thread
    // that uses them.
    void open(const QAudioDevice &device, const QAudioFormat &format, qreal volume)
    {
        m_sink = std::make_unique<TRecordingSink>([this](const QByteArray &data) { emit captured(data); });
        m_sink->open(QIODevice::WriteOnly);
        m_source = std::make_unique<QAudioSource>(device, format);
        m_source->setVolume(volume);
        connect(m_source.get(), &QAudioSource::stateChanged, this, [this](QAudio::State state) {
            if (state == QAudio::StoppedState && m_source && m_source->error() != QAudio::NoError)
                emit broken(QCoreApplication::translate(
                    "TSoundFrm", "The recording stopped: the microphone could not be read"));
        });
        m_source->start(m_sink.get());
        if (m_source->error() != QAudio::NoError)
            emit broken(QCoreApplication::translate("TSoundFrm", "No microphone found"));
    }
    void setVolume(qreal volume)
    {
        if (m_source)
            m_source->setVolume(volume);
    }
    void suspend()
    {
        if (m_source)
            m_source->suspend();
    }
    void resume()
    {
        if (m_source)
            m_source->resume();
    }
    // Stops the source; what it hands over while stopping is still captured.
    void close()
    {
        if (m_source) {
            // Cut off before stop(), so that the state change caused by closing is not reported as
            // a broken recording.
            m_source->disconnect(this);
            m_source->stop();
        }
        // The source goes before the sink, as it holds a plain pointer to it.
        m_source.reset();
        m_sink.reset();
    }

signals:
    void captured(const QByteArray &data);
    void broken(const QString &message);

private:
    std::unique_ptr<QAudioSource> m_source;
    std::unique_ptr<TRecordingSink> m_sink;
};

TSoundRecorder::TSoundRecorder(QObject *parent)
    : TSoundRecorder(QMediaDevices::audioInputs(), parent)
{}

TSoundRecorder::TSoundRecorder(const QList<QAudioDevice> &inputs, QObject *parent)
    : QObject(parent)
    , m_devices(inputs)
{
    // The first input is preselected; with an empty list m_selected stays -1 and start refuses.
    if (!m_devices.isEmpty())
        m_selected = 0;
    m_thread.setObjectName(QStringLiteral("RecorderInput"));
}

TSoundRecorder::~TSoundRecorder()
{
    // Has to come before quit(): the blocking call inside needs the thread's event loop still
    // running.
    stopInput();
    m_thread.quit();
    m_thread.wait();
    // An unfinished recording is dropped, never left half-written.
    m_writer.cancel();
}

void TSoundRecorder::stopInput()
{
    if (!m_input)
        return;
    TRecorderInput *input = m_input;
    // Cleared at once, so a nested call, as from abandon while stop takes the last blocks, returns
    // at the top.
    m_input = nullptr;
    disconnect(input, &TRecorderInput::broken, this, nullptr);
    // The input hands over what it still holds while it stops; those blocks
    // wait here as queued calls, and a stop takes them before it finishes.
    QMetaObject::invokeMethod(input, [input]() { input->close(); }, Qt::BlockingQueuedConnection);
    input->disconnect(this);
    input->deleteLater();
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
    // Without an input the value is just kept for the next start; the source takes a fraction, so
    // 50 is passed as 0.5.
    m_volume = std::clamp(volume, 0, 100);
    if (m_input)
        QMetaObject::invokeMethod(m_input, [input = m_input, v = m_volume / 100.0]() { input->setVolume(v); });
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
    // A device that reports 8 channels is recorded with 2, one that reports 0 with 1.
    format.setChannelCount(std::clamp(device.maximumChannelCount(), 1, 2));
    if (!device.isFormatSupported(format))
        format.setChannelCount(1);
    m_channels = format.channelCount();

    if (!m_writer.open(path, SampleRate, m_channels)) {
        m_error = m_writer.errorString();
        return false;
    }
    if (!m_thread.isRunning())
        m_thread.start();
    m_input = new TRecorderInput;
    m_input->moveToThread(&m_thread);
    connect(m_input, &TRecorderInput::captured, this, &TSoundRecorder::take);
    connect(m_input, &TRecorderInput::broken, this, [this](const QString &message) {
        if (m_state != TState::Idle)
            abandon(message);
    });
    m_left = m_right = 0;
    m_state = TState::Starting;
    // Everything is captured by value, because the call may run after start has returned.
    QMetaObject::invokeMethod(m_input, [input = m_input, device, format, v = m_volume / 100.0]() {
        input->open(device, format, v);
    });
    return true;
}

void TSoundRecorder::pause()
{
    if (m_state != TState::Recording)
        return;
    // The suspend is queued, so blocks may still arrive once the state is Paused; take writes them
    // too, as it turns data away only when Idle.
    QMetaObject::invokeMethod(m_input, [input = m_input]() { input->suspend(); });
    m_state = TState::Paused;
}

void TSoundRecorder::resume()
{
    if (m_state != TState::Paused)
        return;
    QMetaObject::invokeMethod(m_input, [input = m_input]() { input->resume(); });
    m_state = TState::Recording;
}

bool TSoundRecorder::stop()
{
    if (m_state == TState::Idle)
        return false;
    const bool heard = m_state != TState::Starting;
    // Take what the input still delivers, then let go of it before finishing.
    stopInput();
    // Delivers the queued blocks to take now. The state must not be Idle yet, or take would drop
    // them.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    m_state = TState::Idle;
    m_left = m_right = 0;
    // The first blocks may have arrived only in the call above, so the frames are asked as well: a
    // recording that caught some audio at the last moment is finished, not dropped.
    if (!heard && m_writer.framesWritten() == 0) {
        // Stopped before the microphone listened: there is nothing to keep.
        m_writer.cancel();
        return true;
    }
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

void TSoundRecorder::take(const QByteArray &data)
{
    if (m_state == TState::Idle || m_channels <= 0)
        return;
    // Whole frames only: 4098 bytes of two-channel sound are 4098 / 4 = 1024 frames, and the last
    // 2 bytes are left out.
    const qint64 frames = data.size() / qint64(sizeof(std::int16_t) * m_channels);
    if (frames <= 0)
        return;
    if (m_state == TState::Starting) {
        m_state = TState::Recording;
        emit listening();
    }
    std::vector<std::int16_t> samples(std::size_t(frames) * m_channels);
    std::memcpy(samples.data(), data.constData(), samples.size() * sizeof(std::int16_t));
    int peaks[2] = {0, 0};
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Channels alternate in the block, so with two of them even positions are left and odd
        // ones right.
        int &peak = peaks[i % m_channels];
        // Widened to int before abs, as -32768 has no positive counterpart in 16 bits.
        peak = std::max(peak, std::abs(int(samples[i])));
    }
    m_left = peaks[0];
    m_right = m_channels > 1 ? peaks[1] : peaks[0];
    if (!m_writer.write(samples))
        abandon(m_writer.errorString());
}

void TSoundRecorder::abandon(const QString &message)
{
    // Idle comes first, so that blocks and failure messages still queued from the input are
    // ignored. failed() goes out last, when the file is dropped and the error text is set.
    m_state = TState::Idle;
    stopInput();
    m_writer.cancel();
    m_error = message;
    m_left = m_right = 0;
    emit failed(message);
}

#include "soundrecorder.moc"
