/*
 * Shows a borderless start picture while the program loads. ShowSplash() creates the window, sets
 * the busy cursor and forces the first painting; Finish() must be called later to undo the cursor
 * and free the window.
 */
#include "splashfrm.h"

#include "kvutils.h"
#include "startupfolders.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

TSplashFrm::TSplashFrm(const QString &programFolder)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    // Closing the window must not free it, since the caller still holds the pointer and calls
    // Finish() on it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    const QString path = FindFileNoCase(ShippedImagesFolder(programFolder), QStringLiteral("splash.png"));
    if (!path.isEmpty())
        m_picture = QImage(path);
    setFixedSize(PictureSize());
}

QSize TSplashFrm::PictureSize() const
{
    return m_picture.isNull() ? QSize(340, 197) : m_picture.size();
}

TSplashFrm *TSplashFrm::ShowSplash(const QString &programFolder)
{
    auto *splash = new TSplashFrm(programFolder);
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    splash->m_cursorSet = true;
    splash->show();
    splash->repaint();
    // Lets the window system's events through so that the splash appears before the event loop
    // runs; clicks and key presses wait until later.
    QGuiApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return splash;
}

void TSplashFrm::Finish()
{
    hide();
    // Override cursors form a stack, so the flag makes sure that only the one set by ShowSplash()
    // is taken off, and only once.
    if (m_cursorSet) {
        QGuiApplication::restoreOverrideCursor();
        m_cursorSet = false;
    }
    deleteLater();
}

void TSplashFrm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    setFixedSize(PictureSize());
    if (QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TSplashFrm::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!m_picture.isNull())
        painter.drawImage(0, 0, m_picture);
}
