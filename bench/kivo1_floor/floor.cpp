// A bare window with one 4x multisampled GL widget: clears, reports the time
// from process start to its first frame on standard error, and quits.
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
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
        if (!m_done) {
            m_done = true;
            std::fprintf(stderr, "first frame after %lld ms\n", sinceStartMs());
            // Quits from the event loop, once this paint has returned.
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
    }

private:
    bool m_done = false;
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto *view = new ClearWidget;
    QSurfaceFormat f = view->format();
    f.setSamples(4);
    // Must come before the widget is shown, when its context and framebuffer are made.
    view->setFormat(f);
    window.setCentralWidget(view);
    window.resize(1152, 811);
    window.show();
    return app.exec();
}
