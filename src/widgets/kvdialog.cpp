/*
 * Gives dialogs a common frame: a white page with a grey button strip, numeric results and
 * placement on opening. SetUpWhitePage comes first and yields the column that the strip helpers
 * then add to. Showing the dialog installs an application-wide event filter that notes which keys
 * go down in its own widgets, and hiding it removes the filter. m_watchingKeys ties the two
 * together, so each opening starts with an empty set of keys.
 */
#include "kvdialog.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

TKVDialog::TKVDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setModal(true);
}

void TKVDialog::reject()
{
    // The base class would end with 0, which is mrNone here; 2 tells a cancelled dialog from one
    // without a result.
    done(mrCancel);
}

QHBoxLayout *TKVDialog::AddButtonStrip(QVBoxLayout *layout)
{
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);

    auto *strip = new QWidget(this);
    FillBackground(strip, StripColour());
    auto *buttons = new QHBoxLayout(strip);
    buttons->setContentsMargins(12, 8, 12, 8);
    layout->addWidget(strip);
    return buttons;
}

TKVDialog::TOkCancel TKVDialog::AddOkCancelStrip(QVBoxLayout *layout, QSize buttonSize)
{
    TOkCancel strip;
    strip.Row = AddButtonStrip(layout);
    strip.Ok = MakeButton(tr("OK"), this);
    strip.Ok->setObjectName(QStringLiteral("OKBtn"));
    strip.Cancel = MakeButton(tr("Cancel"), this);
    strip.Cancel->setObjectName(QStringLiteral("CancelBtn"));
    // The default QSize() is -1 by -1 and so not valid: the buttons then keep their natural size.
    if (buttonSize.isValid()) {
        strip.Ok->setFixedSize(buttonSize);
        strip.Cancel->setFixedSize(buttonSize);
    }
    strip.Row->addStretch(1);
    strip.Row->addWidget(strip.Ok);
    strip.Row->addWidget(strip.Cancel);
    SetDefaultButton(strip.Ok);
    connect(strip.Ok, &QPushButton::clicked, this, [this]() { done(mrOk); });
    connect(strip.Cancel, &QPushButton::clicked, this, [this]() { done(mrCancel); });
    return strip;
}

QVBoxLayout *TKVDialog::SetUpWhitePage(QSize size)
{
    setFixedSize(size);
    FillBackground(this, Qt::white);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

void TKVDialog::FillBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QPushButton *TKVDialog::MakeButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setAutoDefault(true);
    return button;
}

void TKVDialog::SetDefaultButton(QPushButton *button)
{
    button->setAutoDefault(true);
    button->setDefault(true);
}

bool TKVDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Every key press of the application passes here while the dialog is
    // shown; those meant for it are the ones that reach its widgets.
    if (m_watchingKeys
        && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->window() == this) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (!key->isAutoRepeat()) {
                // Only the KeyPress is noted, but repeats of ShortcutOverride are held back too.
                // Return held since before the opening arrives as a repeat, is not in the set and
                // goes no further.
                if (event->type() == QEvent::KeyPress)
                    m_keysPressedHere.insert(key->key());
            } else if (!m_keysPressedHere.contains(key->key())) {
                // The repeat of a key held down since before the dialog came.
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TKVDialog::CentreOnScreen()
{
    QScreen *screen = nullptr;
    if (parentWidget())
        screen = parentWidget()->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // move() places the outer frame, so the frame is what gets centred. A 400x300 frame on a
    // 1920x1040 area at (0, 0) has its centre put at (959, 519) and its corner at (760, 370).
    QRect frame = frameGeometry();
    frame.moveCenter(area.center());
    move(frame.topLeft());
}

void TKVDialog::CentreOnParent()
{
    QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (!owner || !owner->isVisible()) {
        CentreOnScreen();
        return;
    }
    QRect frame = frameGeometry();
    frame.moveCenter(owner->frameGeometry().center());
    move(frame.topLeft());
}

void TKVDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_watchingKeys) {
        m_keysPressedHere.clear();
        m_watchingKeys = true;
        qApp->installEventFilter(this);
    }
    // A spontaneous show comes from the window system, as when a minimised dialog is restored; it
    // must stay where the user left it.
    if (event->spontaneous())
        return;
    if (m_placement == TPlacement::Screen)
        CentreOnScreen();
    else if (m_placement == TPlacement::Parent)
        CentreOnParent();
}

void TKVDialog::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // Minimising can send a hide event while isVisible() stays true; the filter and the noted keys
    // are kept then.
    if (m_watchingKeys && !isVisible()) {
        m_watchingKeys = false;
        qApp->removeEventFilter(this);
    }
}
