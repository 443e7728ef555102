// The limit a program's start-up is measured against: a bare main window of
// the given size with one GL widget that only clears. It reports on standard
// error the time from process start to its first frame on screen (when the
// window's composed frame has been swapped, not when the widget drew into its
// own buffer) and, unless told to stay, quits then.
// With --animate it draws one frame after another, as a running program
// does, for the cost of clearing a frame.
// --view WxH makes the GL part only that big, in the middle of an otherwise
// plain window (as the programs' 3D view is), and --gl-window draws it in a
// QOpenGLWindow inside a window container instead of a QOpenGLWidget: the
// two together show what composing the whole window through GL costs.
// Usage: kivo1_floor [--samples N] [--size WxH] [--stay] [--animate] [--view WxH] [--gl-window]
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QOpenGLWindow>
#include <QGridLayout>
#include <QLabel>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <unistd.h>

// Milliseconds since this process started, or -1 when its stat file cannot be opened; as coarse as
// the kernel's clock tick.
static long long sinceStartMs()
{
    QFile f(QStringLiteral("/proc/self/stat"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = f.readAll();
    // The program name, in parentheses, may itself hold spaces, so splitting begins after the last
    // ')'; index 0 is then field 3, and index 19 is field 22, the start time.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // Ticks since boot become milliseconds: at 100 ticks a second, 12345 ticks give 123450.
    const long long start = fields.value(19).toLongLong() * 1000 / sysconf(_SC_CLK_TCK);
    timespec now{};
    // The start time counts suspended time too, which CLOCK_MONOTONIC would miss.
    clock_gettime(CLOCK_BOOTTIME, &now);
    return (long long)now.tv_sec * 1000 + now.tv_nsec / 1000000 - start;
}

class ClearWidget : public QOpenGLWidget, protected QOpenGLFunctions
{
protected:
    void initializeGL() override { initializeOpenGLFunctions(); }
    void paintGL() override
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
};

class ClearWindow : public QOpenGLWindow, protected QOpenGLFunctions
{
protected:
    void initializeGL() override { initializeOpenGLFunctions(); }
    void paintGL() override
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
};

static QSize parseSize(const QString &text)
{
    const QStringList wh = text.split(QLatin1Char('x'));
    return wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize();
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    int samples = 0;
    QSize size(1152, 811);
    bool stay = false;
    bool animate = false;
    bool glWindow = false;
    QSize viewSize;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--samples") && i + 1 < args.size()) {
            samples = args[++i].toInt();
        } else if (args[i] == QLatin1String("--size") && i + 1 < args.size()) {
            const QStringList wh = args[++i].split(QLatin1Char('x'));
            if (wh.size() == 2)
                size = QSize(wh[0].toInt(), wh[1].toInt());
        } else if (args[i] == QLatin1String("--stay")) {
            stay = true;
        } else if (args[i] == QLatin1String("--animate")) {
            stay = animate = true;
        } else if (args[i] == QLatin1String("--view") && i + 1 < args.size()) {
            viewSize = parseSize(args[++i]);
        } else if (args[i] == QLatin1String("--gl-window")) {
            glWindow = true;
        }
    }
    QMainWindow window;
    QSurfaceFormat f;
    f.setSamples(samples > 1 ? samples : 0);
    f.setDepthBufferSize(24);
    bool done = false;
    const auto report = [&]() {
        if (done)
            return;
        done = true;
        std::fprintf(stderr, "first frame after %lld ms (window %dx%d)\n", sinceStartMs(), window.width(),
                     window.height());
        if (!stay)
            QTimer::singleShot(0, &app, &QApplication::quit);
    };
    QWidget *gl = nullptr;
    if (glWindow) {
        auto *view = new ClearWindow;
        view->setFormat(f);
        QObject::connect(view, &QOpenGLWindow::frameSwapped, &app, [&, view]() {
            if (animate)
                view->update();
            report();
        });
        gl = QWidget::createWindowContainer(view);
    } else {
        auto *view = new ClearWidget;
        view->setFormat(f);
        QObject::connect(view, &QOpenGLWidget::frameSwapped, &app, [&, view]() {
            if (animate)
                view->update();
            report();
        });
        gl = view;
    }
    if (viewSize.isValid()) {
        // Plain widgets around the GL part, as the programs' panels are.
        auto *centre = new QWidget;
        auto *grid = new QGridLayout(centre);
        grid->addWidget(new QLabel(QStringLiteral("panel")), 0, 0);
        grid->addWidget(gl, 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("panel")), 0, 2);
        gl->setFixedSize(viewSize);
        window.setCentralWidget(centre);
    } else {
        window.setCentralWidget(gl);
    }
    window.resize(size);
    window.show();
    return app.exec();
}
