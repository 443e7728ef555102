#pragma once

#include <QLocale>
#include <QObject>
#include <QString>

#include <optional>

class QTextToSpeech;
class QThread;
class QTimer;

// What the speaker is doing. Unavailable: the system has no speech service
// (no engine, the engine would not start, or it has no voice), so nothing can
// be read aloud.
enum class TSpeechState { Ready, Speaking, Paused, Unavailable };

// Reads a text aloud with the system's offline speech, in the interface's
// language and at a slow, clear pace for young children. HTML is read as the
// text it shows. Nothing waits on it: the engine lives on a thread of its
// own (starting speech-dispatcher's engine takes about a second, listing its
// voices), texts are handed to it and the state follows its answers; an
// engine that never says it finished is given up on after a generous time
// for the text's length, so a child's button is never held greyed for good.
// Without a speech service noSpeechService() is emitted, and the caller
// tells the user as for a missing sound.
class TKVSpeaker : public QObject
{
    Q_OBJECT
public:
    // `engine` names a text-to-speech engine; empty takes the system's
    // (speech-dispatcher where there is one). The engine is started on first
    // use, or by WarmUp().
    explicit TKVSpeaker(QObject *parent = nullptr, const QString &engine = QString());
    ~TKVSpeaker() override;

    // Reads with `engine` from now on (empty: the system's); what was being
    // read stops.
    void UseEngine(const QString &engine);

    // The language to read in; the interface's language unless set.
    void SetLanguage(const QLocale &language);
    QLocale Language() const { return m_language; }

    // Starts reading `textOrHtml` from its start (whatever was being read
    // stops). False when there is nothing to read, or when it is known at
    // once that there is no speech service.
    bool Say(const QString &textOrHtml);
    // Holds the reading; Resume() reads the text again from its start, since
    // the engine's own pause does not reliably go on.
    void Pause();
    void Resume();
    // Stops; no finished() follows.
    void Stop();

    TSpeechState State() const { return m_state; }
    // Starts the engine without reading anything, so the first text is read
    // without the engine's start-up delay.
    void WarmUp();
    // Whether a speech service is there; none while its engine is starting.
    std::optional<bool> Availability() const { return m_available; }
    // The voice's locale once the engine has started.
    QLocale VoiceLocale() const { return m_voiceLocale; }

    // The words that are read for `textOrHtml`: an HTML text's shown text,
    // its lines joined into sentences.
    static QString SpokenText(const QString &textOrHtml);
    // The pace, on the engine's scale from -1 (slowest) to 1 (fastest).
    static constexpr double ChildRate = -0.35;
    // The longest the engine may take for `text` before it is given up on.
    static int SpeakingLimitMs(const QString &text);

signals:
    void stateChanged(TSpeechState state);
    // The engine began to speak the text handed to it.
    void engineSpeaking();
    // A text was read to its end (or given up on).
    void finished();
    // A text was to be read, and there is no speech service to read it.
    void noSpeechService();
    // The engine has started (or could not): Availability() is known.
    void availabilityKnown(bool available);

private:
    void ensureEngine();
    void engineStarted(bool available, const QLocale &voice);
    void engineStateChanged(int state);
    void handOver(const QString &text);
    void setState(TSpeechState state);
    void giveUp();
    void endEngine();

    QString m_engineName;
    QLocale m_language;
    QLocale m_voiceLocale;
    std::optional<bool> m_available;
    bool m_engineAsked = false;
    // Answers of an engine that was since replaced are dropped.
    int m_generation = 0;
    // The engine and its thread; the engine is used only on that thread.
    QThread *m_thread = nullptr;
    QObject *m_context = nullptr;
    QTextToSpeech *m_engine = nullptr;
    // The text being read, and one asked for while the engine was starting
    // or held by a pause.
    QString m_text;
    QString m_pending;
    bool m_engineStarted = false;
    TSpeechState m_state = TSpeechState::Ready;
    QTimer *m_limit;
    int m_limitMs = 0;
};
