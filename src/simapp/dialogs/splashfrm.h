#pragma once

#include <QImage>
#include <QWidget>

// The picture shown while the program starts. It sits on top without a
// border until the main window is first shown.
class TSplashFrm : public QWidget
{
    Q_OBJECT
public:
    // The picture "html/images/splash.png" of `programFolder`; without it an
    // empty 340 x 197 area.
    explicit TSplashFrm(const QString &programFolder);

    // Makes the splash, shows it centred on the screen with the busy cursor
    // and paints it at once.
    static TSplashFrm *ShowSplash(const QString &programFolder);
    // Hides the splash, restores the normal cursor and frees the window.
    void Finish();

    QImage Picture() const { return m_picture; }
    // The window's size: the picture's, or 340 x 197 without one.
    QSize PictureSize() const;

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
    bool m_cursorSet = false;
};
