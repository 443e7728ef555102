#include "largebuttons.h"

#include <QAction>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

// What a widget looked like before it was made large, kept on the widget so
// that turning the option off restores exactly that.
constexpr const char *NormalIconSize = "kivoNormalIconSize";
constexpr const char *NormalFont = "kivoNormalFont";
constexpr const char *NormalMinimumSize = "kivoNormalMinimumSize";
constexpr const char *NormalSizeHint = "kivoNormalSizeHint";

int scaled(int value)
{
    return int(std::ceil(value * TLargeButtons::Scale));
}

QSize scaled(const QSize &size)
{
    return QSize(scaled(size.width()), scaled(size.height()));
}

QFont scaledFont(const QFont &font)
{
    QFont f = font;
    if (font.pixelSize() > 0)
        f.setPixelSize(scaled(font.pixelSize()));
    else
        f.setPointSizeF(font.pointSizeF() * TLargeButtons::Scale);
    return f;
}

template<class T>
T remembered(QWidget *w, const char *name, const T &now)
{
    const QVariant v = w->property(name);
    if (v.isValid())
        return v.value<T>();
    w->setProperty(name, QVariant::fromValue(now));
    return now;
}

// Rows, tabs, choice boxes, menus and the panels' title buttons, for a finger.
QString largeStyleSheet()
{
    const QString side = QString::number(TLargeButtons::MinimumSide);
    return QStringLiteral("QListView::item { min-height: %1px; }"
                          "QTabBar::tab { min-height: %1px; min-width: %1px; }"
                          "QComboBox { min-height: %1px; }"
                          "QMenuBar::item { padding: 17px 12px; }"
                          "QMenu::item { padding: 17px 28px 17px 28px; }")
        .arg(side);
}

// Rows of the command list at least MinimumSide high, for a finger; the row's
// own drawing is the list's usual one.
class TTallRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QSize hint = QStyledItemDelegate::sizeHint(option, index);
        return QSize(hint.width(), std::max(hint.height(), TLargeButtons::MinimumSide));
    }
};

} // namespace

TLargeButtons::TLargeButtons(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    m_action = new QAction(tr("Large buttons (whiteboard)"), this);
    m_action->setObjectName(QStringLiteral("actLargeButtons"));
    m_action->setCheckable(true);
    m_action->setStatusTip(tr("Bigger buttons and text for a finger on a whiteboard"));
    connect(m_action, &QAction::toggled, this, &TLargeButtons::apply);
}

void TLargeButtons::apply(bool on)
{
    m_action->setChecked(on);
    if (on == m_on)
        return;
    m_on = on;
    // The sheet first: the buttons' usual sizes are measured without it.
    for (QToolButton *button : m_window->findChildren<QToolButton *>())
        button->ensurePolished();
    for (QToolButton *button : m_window->findChildren<QToolButton *>())
        remembered(button, NormalSizeHint, button->sizeHint());
    m_window->setStyleSheet(on ? largeStyleSheet() : QString());
    // A panel's own close button is drawn by the style at a fixed small size:
    // a closable panel gets a title of its own with a button that grows.
    for (QDockWidget *dock : m_window->findChildren<QDockWidget *>()) {
        if (!(dock->features() & QDockWidget::DockWidgetClosable))
            continue;
        if (on && !dock->titleBarWidget())
            dock->setTitleBarWidget(largeTitle(dock));
        else if (!on && dock->titleBarWidget()
                 && dock->titleBarWidget()->objectName() == QLatin1String("LargeDockTitle")) {
            QWidget *title = dock->titleBarWidget();
            dock->setTitleBarWidget(nullptr);
            delete title;
        }
    }
    for (QToolBar *bar : m_window->findChildren<QToolBar *>()) {
        const QSize normal = remembered(bar, NormalIconSize, bar->iconSize());
        bar->setIconSize(on ? scaled(normal) : normal);
    }
    for (QToolButton *button : m_window->findChildren<QToolButton *>())
        applyTo(button);
    if (auto *list = m_window->findChild<QListWidget *>(QStringLiteral("CommandList"))) {
        const QFont font = remembered(list, NormalFont, list->font());
        const QSize icon = remembered(list, NormalIconSize, list->iconSize());
        list->setFont(on ? scaledFont(font) : font);
        list->setIconSize(on ? scaled(icon) : icon);
        if (on && !m_rowDelegate) {
            m_normalDelegate = list->itemDelegate();
            m_rowDelegate = new TTallRowDelegate(list);
            list->setItemDelegate(m_rowDelegate);
        } else if (!on && m_rowDelegate) {
            list->setItemDelegate(m_normalDelegate);
            delete m_rowDelegate.data();
        }
        list->doItemsLayout();
    }
    // A toolbar inside a panel gets the room for all its buttons: the panel
    // grows rather than hiding the last ones behind an overflow arrow.
    for (QToolBar *bar : m_window->findChildren<QToolBar *>()) {
        if (bar->parentWidget() == m_window)
            continue;
        const int normal = remembered(bar, NormalMinimumSize, bar->minimumSize()).width();
        bar->setMinimumWidth(on ? std::max(normal, bar->sizeHint().width()) : normal);
    }
    m_window->updateGeometry();
}

QWidget *TLargeButtons::largeTitle(QDockWidget *dock)
{
    auto *title = new QWidget(dock);
    title->setObjectName(QStringLiteral("LargeDockTitle"));
    auto *row = new QHBoxLayout(title);
    row->setContentsMargins(4, 0, 0, 0);
    auto *caption = new QLabel(dock->windowTitle(), title);
    connect(dock, &QDockWidget::windowTitleChanged, caption, &QLabel::setText);
    row->addWidget(caption, 1);
    auto *close = new QToolButton(title);
    close->setObjectName(QStringLiteral("LargeDockClose"));
    close->setIcon(dock->style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, dock));
    close->setIconSize(QSize(24, 24));
    close->setAutoRaise(true);
    close->setToolTip(tr("Close"));
    close->setAccessibleName(tr("Close %1").arg(dock->windowTitle()));
    close->setMinimumSize(MinimumSide, MinimumSide);
    connect(close, &QToolButton::clicked, dock, &QDockWidget::close);
    row->addWidget(close);
    return title;
}

void TLargeButtons::applyTo(QWidget *widget)
{
    auto *button = qobject_cast<QToolButton *>(widget);
    const QVariant hint = button ? button->property(NormalSizeHint) : QVariant();
    if (!hint.isValid())
        return;
    const QSize normalMinimum = remembered(widget, NormalMinimumSize, widget->minimumSize());
    const QFont normalFont = remembered(widget, NormalFont, widget->font());
    // A button in a toolbar takes the toolbar's picture size.
    if (!qobject_cast<QToolBar *>(button->parentWidget())) {
        const QSize icon = remembered(widget, NormalIconSize, button->iconSize());
        button->setIconSize(m_on ? scaled(icon) : icon);
    }
    const bool showsText = button->toolButtonStyle() != Qt::ToolButtonIconOnly || button->icon().isNull();
    button->setFont(m_on && showsText ? scaledFont(normalFont) : normalFont);
    if (m_on) {
        const QSize normal = hint.toSize().expandedTo(normalMinimum);
        button->setMinimumSize(scaled(normal).expandedTo(QSize(MinimumSide, MinimumSide)));
    } else {
        button->setMinimumSize(normalMinimum);
    }
}
