/*
 * Base behaviour for modal dialogs: every end goes through done() with a mr code, so the caller
 * reads the outcome from exec(). A subclass calls the protected strip builders while laying itself
 * out. On showing, showEvent picks the position from m_placement, which a subclass can change
 * beforehand. Enter and Escape stop in keyPressEvent before QDialog can act on them.
 */
#include "kvdialog.h"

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

// QDialog sends its close box here. The base version would end with 0, which is mrNone to callers,
// so mrCancel (2) is passed instead.
void TKVDialog::reject()
{
    done(mrCancel);
}

QHBoxLayout *TKVDialog::AddButtonStrip(QVBoxLayout *layout)
{
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);

    auto *strip = new QWidget(this);
    // A plain QWidget doesn't paint its palette's Window colour unless this is on; without it the
    // grey would not show.
    strip->setAutoFillBackground(true);
    QPalette grey = strip->palette();
    grey.setColor(QPalette::Window, QColor(240, 240, 240));
    strip->setPalette(grey);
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
    // The default QSize() is -1 by -1 and so invalid, which leaves the buttons at their natural
    // size.
    if (buttonSize.isValid()) {
        strip.Ok->setFixedSize(buttonSize);
        strip.Cancel->setFixedSize(buttonSize);
    }
    strip.Row->addStretch(1);
    strip.Row->addWidget(strip.Ok);
    strip.Row->addWidget(strip.Cancel);
    connect(strip.Ok, &QPushButton::clicked, this, [this]() { done(mrOk); });
    connect(strip.Cancel, &QPushButton::clicked, this, [this]() { done(mrCancel); });
    return strip;
}

QPushButton *TKVDialog::MakeButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    // Buttons inside a QDialog are auto-default from the start and would take Enter once focused.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

void TKVDialog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Swallowed: no button of ours is a default or cancel button.
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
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
    // Spontaneous shows come from the window system, such as restoring a minimised window;
    // centring then would undo the user's own move.
    if (event->spontaneous())
        return;
    if (m_placement == TPlacement::Screen)
        CentreOnScreen();
    else if (m_placement == TPlacement::Parent)
        CentreOnParent();
}
