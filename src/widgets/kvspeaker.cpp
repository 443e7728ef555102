#include "kvspeaker.h"

#include "kivotranslations.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QTextToSpeech>
#include <QTimer>
#include <QVoice>

namespace {

// speech-dispatcher reads in every language espeak-ng knows, offline; the
// other engines of a Linux desktop know English only.
const char *const PreferredEngine = "speechd";
// A test engine that Qt may ship: it speaks nothing.
const char *const MockEngine = "mock";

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
    if (m_engine && m_engine->state() != QTextToSpeech::Ready)
        m_engine->stop();
}

void TKVSpeaker::UseEngine(const QString &engine)
{
    Stop();
    delete m_engine;
    m_engine = nullptr;
    m_engineTried = false;
    m_engineName = engine;
    setState(TSpeechState::Ready);
}

void TKVSpeaker::SetLanguage(const QLocale &language)
{
    m_language = language;
    if (!m_engine)
        return;
    if (const auto locale = bestLocale(m_engine->availableLocales(), m_language))
        m_engine->setLocale(*locale);
}

void TKVSpeaker::ensureEngine()
{
    if (m_engineTried)
        return;
    m_engineTried = true;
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
    if (name.isEmpty() || !engines.contains(name))
        return;
    auto *engine = new QTextToSpeech(name, this);
    // An engine whose service did not start, or that has no voice, reads nothing.
    if (engine->state() == QTextToSpeech::Error || engine->availableVoices().isEmpty()) {
        delete engine;
        return;
    }
    m_engine = engine;
    m_engine->setRate(ChildRate);
    if (const auto locale = bestLocale(m_engine->availableLocales(), m_language))
        m_engine->setLocale(*locale);
    connect(m_engine, &QTextToSpeech::stateChanged, this, &TKVSpeaker::engineStateChanged);
}

bool TKVSpeaker::IsAvailable()
{
    ensureEngine();
    return m_engine != nullptr;
}

TSpeechState TKVSpeaker::State() const
{
    return m_state;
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
    for (const QString &raw : text.split(QRegularExpression(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]")))) {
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
    if (!m_engine) {
        setState(TSpeechState::Unavailable);
        emit noSpeechService();
        return false;
    }
    if (m_engine->state() != QTextToSpeech::Ready)
        m_engine->stop();
    m_engineStarted = false;
    m_engine->say(text);
    m_limitMs = SpeakingLimitMs(text);
    m_limit->start(m_limitMs);
    setState(TSpeechState::Speaking);
    return true;
}

void TKVSpeaker::Pause()
{
    if (!m_engine || m_state != TSpeechState::Speaking)
        return;
    m_engine->pause();
    m_limit->stop();
    setState(TSpeechState::Paused);
}

void TKVSpeaker::Resume()
{
    if (!m_engine || m_state != TSpeechState::Paused)
        return;
    m_engine->resume();
    m_limit->start(m_limitMs);
    setState(TSpeechState::Speaking);
}

void TKVSpeaker::Stop()
{
    m_limit->stop();
    if (m_engine && m_engine->state() != QTextToSpeech::Ready)
        m_engine->stop();
    if (m_state == TSpeechState::Speaking || m_state == TSpeechState::Paused)
        setState(TSpeechState::Ready);
}

void TKVSpeaker::engineStateChanged()
{
    switch (m_engine->state()) {
    case QTextToSpeech::Speaking:
        m_engineStarted = true;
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
    if (m_engine)
        m_engine->stop();
    setState(TSpeechState::Ready);
    emit finished();
}

void TKVSpeaker::setState(TSpeechState state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}
