#pragma once

#include "kivoicons.h"
#include "kivoguard.h"

#include <QObject>
#include <QPointer>

class QAction;
class QWidget;
class TGLView;
class TKVHelpWindow;

// The Help menu and F1: the help window (made when first asked for), the
// makers' video tutorials, the About box and the OpenGL information.
class TKivoHelp : public QObject
{
    Q_OBJECT
public:
    TKivoHelp(QWidget *window,
              const QString &programFolder,
              TGLView *view,
              const TKivoGuard &guard, const TKivoIcons &icons);

    TKVHelpWindow *helpWindow();

    QAction *contentsAction = nullptr;
    QAction *indexAction = nullptr;
    QAction *shellAction = nullptr;
    QAction *tutorialsAction = nullptr;
    QAction *aboutAction = nullptr;
    QAction *glInfoAction = nullptr;
    // F1 anywhere in the window: the help on the window itself.
    QAction *screenAction = nullptr;

private:
    QWidget *m_window;
    QString m_programFolder;
    QString m_helpFolder;
    TGLView *m_view;
    QPointer<TKVHelpWindow> m_help;
    TKivoIcons m_icons;
};
