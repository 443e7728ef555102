#include "viewaccessible.h"

#include "accessiblefactory.h"
#include "announcer.h"
#include "glview.h"

#include <QAccessible>
#include <QWidget>

TViewWords *TViewWords::of(QWidget *view)
{
    if (TViewWords *words = find(view))
        return words;
    return new TViewWords(view);
}

TViewWords *TViewWords::find(const QWidget *view)
{
    return view ? view->findChild<TViewWords *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

TViewWords::TViewWords(QWidget *view)
    : QObject(view)
    , m_view(view)
{}

void TViewWords::setWords(const QString &name, const QString &description)
{
    const bool nameChanged = name != m_name;
    const bool hadName = !m_name.isEmpty();
    const bool descriptionChanged = description != m_description;
    m_name = name;
    m_description = description;
    // Sent whether or not a reader listens; without one Qt drops them.
    // The description first: a reader that speaks on the name change then
    // finds what is ahead already up to date.
    if (descriptionChanged) {
        QAccessibleEvent event(m_view, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    if (nameChanged) {
        QAccessibleEvent event(m_view, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    // A reader speaks a change of the focused element's name only if it can
    // read the new name from the event; say it aloud in any case, except the
    // first words, which the reader finds when it comes to the view.
    if (nameChanged && hadName && !name.isEmpty())
        TKVAnnouncer::of(m_view->window())->announce(name);
    if (nameChanged || descriptionChanged)
        emit changed();
}

TViewAccessible::TViewAccessible(QWidget *view)
    : QAccessibleWidget(view, QAccessible::Canvas)
{}

QString TViewAccessible::text(QAccessible::Text t) const
{
    const TViewWords *words = TViewWords::find(widget());
    if (words && t == QAccessible::Name && !words->name().isEmpty())
        return words->name();
    if (words && t == QAccessible::Description && !words->description().isEmpty())
        return words->description();
    return QAccessibleWidget::text(t);
}

QAccessible::State TViewAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.focusable = true;
    return s;
}

QList<QWidget *> TViewAccessible::parts() const
{
    QList<QWidget *> shown;
    for (QObject *child : widget()->children()) {
        auto *part = qobject_cast<QWidget *>(child);
        if (part && !part->isWindow() && !part->inherits("QWindowContainer"))
            shown.append(part);
    }
    return shown;
}

int TViewAccessible::childCount() const
{
    return int(parts().size());
}

QAccessibleInterface *TViewAccessible::child(int index) const
{
    const QList<QWidget *> shown = parts();
    return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown.at(index)) : nullptr;
}

int TViewAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child || !child->object() || !child->object()->isWidgetType())
        return -1;
    return int(parts().indexOf(static_cast<QWidget *>(child->object())));
}

QAccessibleInterface *TViewAccessible::childAt(int x, int y) const
{
    const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
    const QList<QWidget *> shown = parts();
    // The topmost first, as they are stacked; the focus frame lets the
    // pointer through, and so does this.
    for (auto part = shown.crbegin(); part != shown.crend(); ++part) {
        if ((*part)->isVisible() && !(*part)->testAttribute(Qt::WA_TransparentForMouseEvents)
            && (*part)->geometry().contains(local))
            return QAccessible::queryAccessibleInterface(*part);
    }
    return nullptr;
}

void InstallViewAccessibility()
{
    InstallAccessibleInterface<TGLView, TViewAccessible>();
}
