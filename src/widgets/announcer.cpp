#include "announcer.h"

#include "accessiblefactory.h"

#include <QAccessibleWidget>

TKVAnnouncer *TKVAnnouncer::of(QWidget *window)
{
    if (!window)
        return nullptr;
    if (auto *announcer = window->findChild<TKVAnnouncer *>(QString(), Qt::FindDirectChildrenOnly))
        return announcer;
    return new TKVAnnouncer(window);
}

namespace {

class TAnnouncerAccessible : public QAccessibleWidget
{
public:
    explicit TAnnouncerAccessible(QWidget *w)
        : QAccessibleWidget(w, QAccessible::Notification)
    {}
};

} // namespace

TKVAnnouncer::TKVAnnouncer(QWidget *window)
    : QWidget(window)
{
    InstallAccessibleInterface<TKVAnnouncer, TAnnouncerAccessible>();
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Nothing to see: one pixel in the corner, under the window's own widgets.
    setGeometry(0, 0, 1, 1);
    lower();
    hide();
}

void TKVAnnouncer::announce(const QString &sentence)
{
    if (sentence.isEmpty())
        return;
    // Within a moment of the last one (the robot put on a new activity's
    // start and its instructions shown): both together.
    // A sentence that repeats the last one with more ("Well done!" before
    // the square just said) is said alone.
    const bool together = m_lastSaid.isValid() && m_lastSaid.elapsed() < 500 && !spoken().isEmpty()
                          && !spoken().endsWith(sentence) && !sentence.contains(m_sentence);
    QString said = sentence;
    if (together) {
        const QChar last = spoken().back();
        const bool ended = last == QLatin1Char('.') || last == QLatin1Char('!') || last == QLatin1Char('?');
        said = spoken() + (ended ? QStringLiteral(" ") : QStringLiteral(". ")) + sentence;
    }
    m_sentence = sentence;
    ++m_count;
    m_lastSaid.start();
    setAccessibleName(said);
    // Appearing is what a reader speaks: hide first so that every sentence,
    // the same one again too, appears anew.
    hide();
    show();
    lower();
}

