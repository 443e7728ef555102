#pragma once

#include <QTextBrowser>
#include <QWidget>

// A browser that also shows pictures written into the page itself
// ("data:image/png;base64,..."), as the class report carries them.
class TReportBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int type, const QUrl &name) override;
};

// The teacher's view of a class report, in a window of its own beside the
// simulator, as the help is shown.
class TClassReportFrm : public QWidget
{
    Q_OBJECT
public:
    explicit TClassReportFrm(QWidget *parent = nullptr);

    // Shows the page and brings the window to the front.
    void showReport(const QByteArray &html);

    TReportBrowser *Browser() const { return m_browser; }

private:
    TReportBrowser *m_browser = nullptr;
};
