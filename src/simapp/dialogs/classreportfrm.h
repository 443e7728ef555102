#pragma once

#include "classreporthtml.h"

#include <QTextBrowser>
#include <QWidget>

#include <memory>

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

    ~TClassReportFrm() override;

    // Shows the report and brings the window to the front. A click on a
    // column's head sorts the rows by it.
    void showReport(std::unique_ptr<TClassReportPage> page);

    TReportBrowser *Browser() const { return m_browser; }

private:
    void BrowserAnchorClicked(const QUrl &link);

    TReportBrowser *m_browser = nullptr;
    std::unique_ptr<TClassReportPage> m_page;
};
