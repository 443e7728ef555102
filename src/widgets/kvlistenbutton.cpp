/*
 * Ties a checkable button to a speaker: a click starts or stops the reading, and the speaker's
 * state changes set whether the button looks pressed. The text is fetched through the callback at
 * each start, so later edits are heard. The notice stays hidden until the speaker reports that
 * there is no speech service.
 */
#include "kvlistenbutton.h"

#include "kvspeaker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

TKVListenButton::TKVListenButton(QWidget *parent, std::function<QString()> text)
    : QWidget(parent)
    , m_text(std::move(text))
    , m_speaker(new TKVSpeaker(this))
    , m_button(new QToolButton(this))
    , m_notice(new QLabel(this))
{
    setObjectName(QStringLiteral("ListenBox"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_button->setObjectName(QStringLiteral("ListenBtn"));
    m_button->setText(tr("Listen"));
    m_button->setToolTip(tr("Hear the instructions as a child will hear them"));
    m_button->setAccessibleName(tr("Listen"));
    m_button->setCheckable(true);
    m_notice->setObjectName(QStringLiteral("ListenNotice"));
    m_notice->setWordWrap(true);
    m_notice->hide();
    layout->addWidget(m_button);
    layout->addWidget(m_notice, 1);

    connect(m_button, &QToolButton::clicked, this, &TKVListenButton::clicked);
    connect(m_speaker, &TKVSpeaker::stateChanged, this, [this](TSpeechState state) {
        m_button->setChecked(state == TSpeechState::Speaking);
    });
    connect(m_speaker, &TKVSpeaker::noSpeechService, this, [this]() {
        m_notice->setText(tr("No speech service was found, so instructions cannot be read aloud."));
        m_notice->show();
    });
}

void TKVListenButton::clicked()
{
    if (m_speaker->State() == TSpeechState::Speaking) {
        m_speaker->Stop();
        return;
    }
    m_speaker->Say(m_text ? m_text() : QString());
    // The click has already checked the button. If Say() did not start speaking, no change of
    // state may follow to release it, so it is set from the real state here.
    m_button->setChecked(m_speaker->State() == TSpeechState::Speaking);
}
