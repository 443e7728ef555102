#include "kvspeaker.h"

#include "kivotranslations.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QTextToSpeech>
#include <QThread>
#include <QTimer>
#include <QVoice>

namespace {

// speech-dispatcher reads in every language espeak-ng knows, offline; the
// other engines of a Linux desktop know English only.
const char *const PreferredEngine = "speechd";
// A test engine that Qt may ship: it speaks nothing.
const char *const MockEngine = "mock";
// Starting the engine may take a few seconds on a busy machine; a text asked
// for meanwhile gets that time on top of its own.
const int StartAllowanceMs = 15000;

// The locale of `available` that reads `wanted` best: the same language and
// country, else the same language. None when the engine lacks the language.
std::optional<QLocale> bestLocale(const QList<QLocale> &available, const QLocale &wanted)
{
    std::optional<QLocale> sameLanguage;
    for (const QLocale &locale : available) {
        if (locale.language() != wanted.language())
            continue;
        if (locale.territory() == wanted.territory())
            return locale;
        if (!sameLanguage)
            sameLanguage = locale;
    }
    return sameLanguage;
}

} // namespace

TKVSpeaker::TKVSpeaker(QObject *parent, const QString &engine)
    : QObject(parent)
    , m_engineName(engine)
    , m_language(InterfaceLanguage())
    , m_limit(new QTimer(this))
{
    m_limit->setSingleShot(true);
    connect(m_limit, &QTimer::timeout, this, &TKVSpeaker::giveUp);
}

TKVSpeaker::~TKVSpeaker()
{
    endEngine();
}

void TKVSpeaker::UseEngine(const QString &engine)
{
    Stop();
    endEngine();
    ++m_generation;
    m_engineAsked = false;
    m_available.reset();
    m_engineName = engine;
    setState(TSpeechState::Ready);
}

void TKVSpeaker::SetLanguage(const QLocale &language)
{
    m_language = language;
    if (!m_context)
        return;
    const int generation = m_generation;
    QMetaObject::invokeMethod(m_context, [this, language, generation]() {
        if (!m_engine)
            return;
        if (const auto locale = bestLocale(m_engine->availableLocales(), language))
            m_engine->setLocale(*locale);
        const QLocale voice = m_engine->locale();
        QMetaObject::invokeMethod(this, [this, voice, generation]() {
            if (generation == m_generation)
                m_voiceLocale = voice;
        });
    });
}

void TKVSpeaker::WarmUp()
{
    ensureEngine();
}

void TKVSpeaker::ensureEngine()
{
    if (m_engineAsked)
        return;
    m_engineAsked = true;
    const QStringList engines = QTextToSpeech::availableEngines();
    QString name = m_engineName;
    if (name.isEmpty()) {
        if (engines.contains(QLatin1String(PreferredEngine)))
            name = QLatin1String(PreferredEngine);
        for (const QString &other : engines) {
            if (name.isEmpty() && other != QLatin1String(MockEngine))
                name = other;
        }
    }
    if (name.isEmpty() || !engines.contains(name)) {
        m_available = false;
        emit availabilityKnown(false);
        return;
    }
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("Speech"));
    m_context = new QObject;
    m_context->moveToThread(m_thread);
    m_thread->start();
    const QLocale wanted = m_language;
    const int generation = m_generation;
    QMetaObject::invokeMethod(m_context, [this, name, wanted, generation]() {
        auto *engine = new QTextToSpeech(name);
        // An engine whose service did not start, or that has no voice, reads nothing.
        const bool ok = engine->state() != QTextToSpeech::Error && !engine->availableVoices().isEmpty();
        QLocale voice;
        if (ok) {
            engine->setRate(ChildRate);
            if (const auto locale = bestLocale(engine->availableLocales(), wanted))
                engine->setLocale(*locale);
            voice = engine->locale();
            connect(engine, &QTextToSpeech::stateChanged, this,
                    [this, generation](QTextToSpeech::State state) {
                        if (generation == m_generation)
                            engineStateChanged(int(state));
                    });
            m_engine = engine;
        } else {
            delete engine;
        }
        QMetaObject::invokeMethod(this, [this, ok, voice, generation]() {
            if (generation == m_generation)
                engineStarted(ok, voice);
        });
    });
}

void TKVSpeaker::engineStarted(bool available, const QLocale &voice)
{
    m_available = available;
    m_voiceLocale = voice;
    emit availabilityKnown(available);
    if (available) {
        // A text paused before the engine was there waits for Resume().
        if (!m_pending.isEmpty() && m_state == TSpeechState::Speaking) {
            handOver(m_pending);
            m_pending.clear();
        }
        return;
    }
    const bool wanted = !m_pending.isEmpty();
    m_pending.clear();
    m_limit->stop();
    setState(TSpeechState::Unavailable);
    if (wanted)
        emit noSpeechService();
}

void TKVSpeaker::handOver(const QString &text)
{
    QMetaObject::invokeMethod(m_context, [this, text]() {
        if (!m_engine)
            return;
        if (m_engine->state() != QTextToSpeech::Ready)
            m_engine->stop();
        m_engine->say(text);
    });
}

void TKVSpeaker::endEngine()
{
    if (!m_thread)
        return;
    // Waits at most for an engine that is still starting.
    QMetaObject::invokeMethod(
        m_context,
        [this]() {
            if (m_engine && m_engine->state() != QTextToSpeech::Ready)
                m_engine->stop();
            delete m_engine;
            m_engine = nullptr;
        },
        Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_context;
    m_context = nullptr;
    delete m_thread;
    m_thread = nullptr;
}

QString TKVSpeaker::SpokenText(const QString &textOrHtml)
{
    QString text = Qt::mightBeRichText(textOrHtml)
                       ? QTextDocumentFragment::fromHtml(textOrHtml).toPlainText()
                       : textOrHtml;
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    // A line without its own full stop still ends a thought: the engine
    // pauses there instead of running the lines into one.
    QStringList sentences;
    static const QRegularExpression lineEnd(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]"));
    for (const QString &raw : text.split(lineEnd)) {
        const QString line = raw.simplified();
        if (line.isEmpty())
            continue;
        const QChar last = line.back();
        sentences << (last.isPunct() ? line : line + QLatin1Char('.'));
    }
    return sentences.join(QLatin1Char(' '));
}

int TKVSpeaker::SpeakingLimitMs(const QString &text)
{
    // Slow speech reads about ten letters a second; twice that time and a
    // start-up allowance is far more than any engine needs.
    return 8000 + 200 * int(text.size());
}

bool TKVSpeaker::Say(const QString &textOrHtml)
{
    const QString text = SpokenText(textOrHtml);
    if (text.isEmpty())
        return false;
    ensureEngine();
    if (m_available == false) {
        setState(TSpeechState::Unavailable);
        emit noSpeechService();
        return false;
    }
    m_engineStarted = false;
    m_text = text;
    m_limitMs = SpeakingLimitMs(text);
    if (m_available) {
        m_pending.clear();
        handOver(text);
        m_limit->start(m_limitMs);
    } else {
        // Read as soon as the engine has started.
        m_pending = text;
        m_limit->start(m_limitMs + StartAllowanceMs);
    }
    setState(TSpeechState::Speaking);
    return true;
}

void TKVSpeaker::Pause()
{
    if (m_state != TSpeechState::Speaking)
        return;
    // speech-dispatcher's pause holds the text and then never says it ended,
    // so a pause stops it and going on reads it again from its start: a
    // short instruction heard whole again is what a child needs anyway.
    if (m_pending.isEmpty()) {
        QMetaObject::invokeMethod(m_context, [this]() {
            if (m_engine && m_engine->state() != QTextToSpeech::Ready)
                m_engine->stop();
        });
    }
    m_pending = m_text;
    m_limit->stop();
    setState(TSpeechState::Paused);
}

void TKVSpeaker::Resume()
{
    if (m_state != TSpeechState::Paused)
        return;
    m_engineStarted = false;
    if (m_available == true) {
        handOver(m_pending);
        m_pending.clear();
        m_limit->start(m_limitMs);
    } else {
        m_limit->start(m_limitMs + StartAllowanceMs);
    }
    setState(TSpeechState::Speaking);
}

void TKVSpeaker::Stop()
{
    m_limit->stop();
    m_pending.clear();
    if (m_context) {
        QMetaObject::invokeMethod(m_context, [this]() {
            if (m_engine && m_engine->state() != QTextToSpeech::Ready)
                m_engine->stop();
        });
    }
    if (m_state == TSpeechState::Speaking || m_state == TSpeechState::Paused)
        setState(TSpeechState::Ready);
}

void TKVSpeaker::engineStateChanged(int state)
{
    switch (QTextToSpeech::State(state)) {
    case QTextToSpeech::Speaking:
        if (m_state == TSpeechState::Speaking && !m_engineStarted) {
            m_engineStarted = true;
            emit engineSpeaking();
        }
        break;
    case QTextToSpeech::Paused:
        // Our own state follows the calls; the engine only confirms them.
        break;
    case QTextToSpeech::Ready:
        // The end of a text stopped for a new one comes after the new one
        // was handed over: only an end after the new start counts.
        if (m_state == TSpeechState::Speaking && m_engineStarted) {
            m_limit->stop();
            setState(TSpeechState::Ready);
            emit finished();
        }
        break;
    case QTextToSpeech::Error:
        // The service went away or could not play: said once, like a missing sound.
        m_limit->stop();
        if (m_state == TSpeechState::Speaking || m_state == TSpeechState::Paused) {
            setState(TSpeechState::Ready);
            emit noSpeechService();
        }
        break;
    }
}

void TKVSpeaker::giveUp()
{
    if (m_state != TSpeechState::Speaking)
        return;
    Stop();
    emit finished();
}

void TKVSpeaker::setState(TSpeechState state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}
