/*
 * Shows a report page as HTML in its own window and sorts it again when a column link is clicked.
 * The window keeps the page object, because each sort changes that object and then writes its HTML
 * into the browser anew.
 */
#include "classreportfrm.h"

#include "reportpage.h"

#include <QImage>
#include <QScrollBar>
#include <QUrl>
#include <QVBoxLayout>

QVariant TReportBrowser::loadResource(int type, const QUrl &name)
{
    if (type == QTextDocument::ImageResource && name.scheme() == QLatin1String("data")) {
        // For "data:image/png;base64,..." the comma is at 21: the part before it must end in
        // ";base64", the part after it is the picture. Other data addresses give an empty result.
        const QByteArray text = name.toString(QUrl::FullyEncoded).toLatin1();
        const qsizetype comma = text.indexOf(',');
        if (comma > 0 && text.left(comma).endsWith(";base64")) {
            const QImage picture = QImage::fromData(QByteArray::fromBase64(text.mid(comma + 1)));
            if (!picture.isNull())
                return picture;
        }
        return QVariant();
    }
    return QTextBrowser::loadResource(type, name);
}

TClassReportFrm::TClassReportFrm(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_browser(new TReportBrowser(this))
{
    setWindowTitle(tr("Class report"));
    setAccessibleName(tr("Class report"));
    m_browser->setAccessibleName(tr("The class's programs, activity by activity"));
    // Otherwise the browser would follow the link itself and leave the report.
    m_browser->setOpenLinks(false);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &TClassReportFrm::BrowserAnchorClicked);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(1100, 700);
}

TClassReportFrm::~TClassReportFrm() = default;

// Takes over the page, which must not be null.
void TClassReportFrm::showReport(std::unique_ptr<TClassReportPage> page)
{
    m_page = std::move(page);
    m_browser->setHtml(QString::fromUtf8(m_page->html()));
    show();
    raise();
    activateWindow();
}

void TClassReportFrm::BrowserAnchorClicked(const QUrl &link)
{
    const int column = ReportSortColumn(link);
    if (!m_page || column < -1)
        return;
    m_page->sortBy(column);
    // setHtml() goes back to the top, so the scroll position is kept across it.
    const int scrolled = m_browser->verticalScrollBar()->value();
    m_browser->setHtml(QString::fromUtf8(m_page->html()));
    m_browser->verticalScrollBar()->setValue(scrolled);
}
