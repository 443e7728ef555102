#pragma once

#include <QLocale>
#include <QObject>
#include <optional>
#include <QString>

class QTextToSpeech;
class QTimer;

// What the speaker is doing. Unavailable: the system has no speech service
// (no engine, the engine would not start, or it has no voice), so nothing can
// be read aloud.
enum class TSpeechState { Ready, Speaking, Paused, Unavailable };

// Reads a text aloud with the system's offline speech, in the interface's
// language and at a slow, clear pace for young children. HTML is read as the
// text it shows. Nothing waits on it: a text is handed to the engine and the
// state follows; an engine that never says it finished is given up on after
// a generous time for the text's length, so a child's button is never held
// greyed for good. Without a speech service Say() does nothing but emit
// noSpeechService(), and the caller tells the user as for a missing sound.
class TKVSpeaker : public QObject
{
    Q_OBJECT
public:
    // `engine` names a text-to-speech engine; empty takes the system's
    // (speech-dispatcher where there is one). The engine is started on first
    // use, so a program that never reads aloud never waits for it.
    explicit TKVSpeaker(QObject *parent = nullptr, const QString &engine = QString());
    ~TKVSpeaker() override;

    // Reads with `engine` from now on (empty: the system's); what was being
    // read stops.
    void UseEngine(const QString &engine);

    // The language to read in; the interface's language unless set.
    void SetLanguage(const QLocale &language);
    QLocale Language() const { return m_language; }

    // Starts reading `textOrHtml` from its start (whatever was being read
    // stops). False when there is nothing to read or no speech service.
    bool Say(const QString &textOrHtml);
    void Pause();
    void Resume();
    // Stops; no finished() follows.
    void Stop();

    TSpeechState State() const;
    // Whether a speech service is there (starts the engine when needed).
    bool IsAvailable();

    // The words that are read for `textOrHtml`: an HTML text's shown text,
    // its lines joined into sentences.
    static QString SpokenText(const QString &textOrHtml);
    // The pace, on the engine's scale from -1 (slowest) to 1 (fastest).
    static constexpr double ChildRate = -0.35;
    // The longest the engine may take for `text` before it is given up on.
    static int SpeakingLimitMs(const QString &text);

signals:
    void stateChanged(TSpeechState state);
    // A text was read to its end (or given up on).
    void finished();
    // A text was to be read, and there is no speech service to read it.
    void noSpeechService();

private:
    void ensureEngine();
    void engineStateChanged();
    void setState(TSpeechState state);
    void giveUp();

    QString m_engineName;
    QTextToSpeech *m_engine = nullptr;
    bool m_engineTried = false;
    bool m_engineStarted = false;
    QLocale m_language;
    TSpeechState m_state = TSpeechState::Ready;
    QTimer *m_limit;
    int m_limitMs = 0;
};
