// The limit a program's start-up is measured against: a bare main window of
// the given size with one GL widget that only clears. It reports on standard
// error the time from process start to its first frame on screen (when the
// window's composed frame has been swapped, not when the widget drew into its
// own buffer) and, unless told to stay, quits then.
// With --animate it draws one frame after another, as a running program
// does, for the cost of clearing a frame.
// Usage: kivo1_floor [--samples N] [--size WxH] [--stay] [--animate]
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <unistd.h>

static long long sinceStartMs()
{
    QFile f(QStringLiteral("/proc/self/stat"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = f.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const long long start = fields.value(19).toLongLong() * 1000 / sysconf(_SC_CLK_TCK);
    timespec now{};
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

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    int samples = 0;
    QSize size(1152, 811);
    bool stay = false;
    bool animate = false;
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
        }
    }
    QMainWindow window;
    auto *view = new ClearWidget;
    QSurfaceFormat f = view->format();
    f.setSamples(samples > 1 ? samples : 0);
    f.setDepthBufferSize(24);
    view->setFormat(f);
    window.setCentralWidget(view);
    window.resize(size);
    bool done = false;
    QObject::connect(view, &QOpenGLWidget::frameSwapped, &app, [&]() {
        if (animate)
            view->update();
        if (done)
            return;
        done = true;
        std::fprintf(stderr, "first frame after %lld ms (window %dx%d)\n", sinceStartMs(), window.width(),
                     window.height());
        if (!stay)
            QTimer::singleShot(0, &app, &QApplication::quit);
    });
    window.show();
    return app.exec();
}
