/*
 * Builds the About dialog from top to bottom: the framed picture, then a panel with links and
 * contact text on the left and the version and OK button on the right. The static functions supply
 * the version text, the framed picture and the link addresses; they use no dialog state, so they
 * can be called without a dialog.
 */
#include "aboutfrm.h"

#include "kvutils.h"
#include "startupfolders.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVersionNumber>

#include <algorithm>

namespace {

// Address and text are escaped, so a quote or "&" in them cannot break the markup. Both go into
// one arg() call, which leaves a "%2" inside the address alone. The label belongs to `parent`.
QLabel *makeLink(const QString &address, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setText(
        QStringLiteral("<a href=\"%1\" style=\"color:#0000ff; text-decoration:underline\">%2</a>")
            .arg(address.toHtmlEscaped(), text.toHtmlEscaped()));
    label->setTextFormat(Qt::RichText);
    // Without this the label would only emit linkActivated and no browser would open.
    label->setOpenExternalLinks(true);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

} // namespace

TAboutFrm::TAboutFrm(QWidget *parent, const QString &programFolder)
    : TKVDialog(parent,
                Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                    | Qt::WindowCloseButtonHint)
{
    m_placement = TPlacement::Parent;
    setWindowTitle(tr("About"));
    // The height of 415 is the picture's 333 plus the panel's 82, so change the three together.
    QVBoxLayout *layout = SetUpWhitePage(QSize(500, 415));

    PictureLabel = new QLabel(this);
    PictureLabel->setFixedSize(500, 333);
    PictureLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(PictureLabel);

    const QString splash = FindFileNoCase(ShippedImagesFolder(programFolder), QStringLiteral("splash.png"));
    // When the picture is missing or cannot be decoded, the label stays blank but keeps its fixed
    // size, and the layout does not move.
    if (!splash.isEmpty()) {
        const QImage picture(splash);
        if (!picture.isNull())
            PictureLabel->setPixmap(QPixmap::fromImage(FramedPicture(picture)));
    }

    auto *panel = new QWidget(this);
    panel->setFixedHeight(82);
    auto *grid = new QHBoxLayout(panel);
    grid->setContentsMargins(12, 6, 12, 8);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    SiteLink = makeLink(MakerSite(), tr("www.lumo-learning.example"), panel);
    SupportLink = makeLink(MakerSupportSite(), tr("Kivo support and downloads"), panel);
    ContactLabel = new QLabel(
        tr("Lumo Learning, Unit 4, The Old School\nemail: kivo@lumo-learning.example"), panel);
    texts->addWidget(SiteLink);
    texts->addWidget(SupportLink);
    texts->addWidget(ContactLabel);
    // The stretch gives spare width to the texts, so the column with the button keeps to the right
    // edge.
    grid->addLayout(texts, 1);

    auto *right = new QVBoxLayout;
    VersionLabel = new QLabel(VersionText(QCoreApplication::applicationVersion()), panel);
    VersionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    OKBtn = MakeButton(tr("OK"), panel);
    OKBtn->setFixedSize(93, 33);
    SetDefaultButton(OKBtn);
    OKBtn->setFocus(Qt::OtherFocusReason);
    right->addWidget(VersionLabel);
    right->addStretch(1);
    right->addWidget(OKBtn, 0, Qt::AlignRight);
    grid->addLayout(right);
    layout->addWidget(panel);

    connect(OKBtn, &QPushButton::clicked, this, [this] { done(mrOk); });
}

QString TAboutFrm::VersionText(const QString &version)
{
    const QString prefix = tr("version ");
    const QVersionNumber number = QVersionNumber::fromString(version.trimmed());
    if (number.isNull())
        return prefix;
    return prefix
           + QStringLiteral("%1.%2.%3.%4")
                 .arg(number.segmentAt(0))
                 .arg(number.segmentAt(1))
                 .arg(number.segmentAt(2))
                 .arg(number.segmentAt(3));
}

// Paints on a converted copy, so `picture` is unchanged. A null picture comes back null.
QImage TAboutFrm::FramedPicture(const QImage &picture)
{
    QImage framed = picture.convertToFormat(QImage::Format_ARGB32);
    if (framed.isNull())
        return framed;
    const int w = framed.width();
    const int h = framed.height();
    QPainter painter(&framed);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const int band = 10;
    painter.fillRect(0, 0, w, std::min(band, h), Qt::white);
    // The limits keep the bands inside a picture smaller than 10 pixels: at a height of 6 this one
    // starts at 0 and is 6 high.
    painter.fillRect(0, std::max(0, h - band), w, std::min(band, h), Qt::white);
    painter.fillRect(0, 0, std::min(band, w), h, Qt::white);
    painter.fillRect(std::max(0, w - band), 0, std::min(band, w), h, Qt::white);
    // Drawn last, since the white bands would cover it. In a picture 333 high the bottom band
    // takes rows 323 to 332 and the line replaces row 332.
    painter.fillRect(0, h - 1, w, 1, QColor(127, 127, 127));
    return framed;
}

// The addresses stay outside tr(), so a translation can change a link's text but not where it
// leads.
QString TAboutFrm::MakerSite()
{
    return QStringLiteral("https://www.lumo-learning.example/");
}

QString TAboutFrm::MakerSupportSite()
{
    return QStringLiteral("https://www.lumo-learning.example/kivo/");
}
