#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QToolButton;
class TKVSpeaker;

// "Listen": reads a text aloud as the simulator reads it to a child, so the
// one who writes it hears what the child will hear. Pressed while it reads,
// it stops. Without a speech service a line beside it says so, once, and
// nothing waits.
class TKVListenButton : public QWidget
{
    Q_OBJECT
public:
    // `text` gives the text (or HTML) to read at the moment of the press.
    TKVListenButton(QWidget *parent, std::function<QString()> text);

    QToolButton *button() const { return m_button; }
    QLabel *notice() const { return m_notice; }
    TKVSpeaker *speaker() const { return m_speaker; }

private:
    void clicked();

    std::function<QString()> m_text;
    TKVSpeaker *m_speaker;
    QToolButton *m_button;
    QLabel *m_notice;
};
