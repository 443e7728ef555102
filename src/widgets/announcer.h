#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QWidget>

// Speaks a sentence through a screen reader without moving the focus: a
// one-pixel notification element of the window that is shown anew with the
// sentence as its name, which readers present when a notification appears.
// Qt 6.4 has no announcement event, and the name change it sends for the
// focused element carries no text that a reader can speak, so a change of
// the 3D view's words would otherwise go unheard.
class TKVAnnouncer : public QWidget
{
    Q_OBJECT

public:
    // The announcer of `window` (a top-level widget), made on first use.
    static TKVAnnouncer *of(QWidget *window);

    // Says `sentence`; one that follows another within a moment is said
    // together with it, since a reader cuts off what it was saying.
    void announce(const QString &sentence);
    // The last sentence given, and what was said with it.
    QString sentence() const { return m_sentence; }
    QString spoken() const { return accessibleName(); }
    int count() const { return m_count; }

private:
    explicit TKVAnnouncer(QWidget *window);
    QString m_sentence;
    int m_count = 0;
    QElapsedTimer m_lastSaid;
};
