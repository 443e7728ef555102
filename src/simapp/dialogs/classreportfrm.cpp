#include "classreportfrm.h"

#include <QImage>
#include <QUrl>
#include <QVBoxLayout>

QVariant TReportBrowser::loadResource(int type, const QUrl &name)
{
    if (type == QTextDocument::ImageResource && name.scheme() == QLatin1String("data")) {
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
    m_browser->setOpenLinks(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(1100, 700);
}

void TClassReportFrm::showReport(const QByteArray &html)
{
    m_browser->setHtml(QString::fromUtf8(html));
    show();
    raise();
    activateWindow();
}
