/*
 * Shows a local HTML page above a panel with a check box and an OK button. The browser never
 * follows links itself: each click goes to followLink(), which scrolls within the page or hands
 * the address to the desktop. The panel has no layout, so eventFilter() places its children
 * whenever it is resized. The window's size comes from the settings file, and the caller reads
 * DontShowAgain() afterwards.
 */
#include "whatsnewfrm.h"

#include "kivocontent.h"
#include "kivoini.h"
#include "kvutils.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

TWhatsNewFrm::TWhatsNewFrm(QWidget *parent, const QString &programFolder)
    : TKVDialog(parent, Qt::Dialog)
{
    setWindowTitle(tr("What's new"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Browser = new QTextBrowser(this);
    Browser->setAccessibleName(tr("What's new in Kivo"));
    // Stops the browser from loading link targets itself; anchorClicked is still sent and brings
    // the click to followLink().
    Browser->setOpenLinks(false);
    Browser->setFrameShape(QFrame::NoFrame);
    layout->addWidget(Browser, 1);

    m_panel = new QWidget(this);
    m_panel->setFixedHeight(42);
    auto *line = new QFrame(m_panel);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setObjectName(QStringLiteral("divider"));
    DontShowChk = new QCheckBox(tr("Don't show this again"), m_panel);
    OKBtn = MakeButton(tr("OK"), m_panel);
    OKBtn->setFixedSize(111, 32);
    SetDefaultButton(OKBtn);
    layout->addWidget(m_panel);
    // Installed once the divider, check box and button exist, since the filter moves all three at
    // the panel's first resize.
    m_panel->installEventFilter(this);

    connect(OKBtn, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(Browser, &QTextBrowser::anchorClicked, this, &TWhatsNewFrm::followLink);

    const QString page = FindContentFile(ResolveFolderNoCase(programFolder, QStringLiteral("HTML")),
                                         QStringLiteral("whatsnew.html"));
    // Without the page the browser stays empty, but the window still opens and can be closed.
    if (!page.isEmpty())
        Browser->setSource(QUrl::fromLocalFile(page));
    resize(WindowSize(programFolder));
    // The page is read with the mouse or scrolled with the keys after a
    // click in it; Return and Space close the window.
    OKBtn->setFocus(Qt::OtherFocusReason);
}

QSize TWhatsNewFrm::WindowSize(const QString &programFolder)
{
    // Checked first because loading without a file would leave the settings' own defaults, which
    // differ from this size.
    if (TKivoIni::FindIniFile(programFolder).isEmpty())
        return QSize(600, 600);
    TKivoIni ini;
    // Only lower limits are applied to the loaded size: a width of 50 becomes 200, while a height
    // of 900 stays as it is.
    ini.LoadFromFolder(programFolder);
    // A teacher's typing error must not make the window unusable.
    return QSize(std::max(ini.WhatsNewWidth, 200), std::max(ini.WhatsNewHeight, 150));
}

bool TWhatsNewFrm::StaysInWindow(const QUrl &target)
{
    // Neither form of the path includes the fragment, so a link to "whatsnew.html#tips" is
    // compared as "whatsnew.html".
    QString path = target.isLocalFile() ? target.toLocalFile() : target.path();
    return LastURLSegment(path) == QLatin1String("whatsnew.html");
}

void TWhatsNewFrm::followLink(const QUrl &target)
{
    if (StaysInWindow(target)) {
        // A link to the page without a fragment does nothing, as the page is already shown.
        if (target.hasFragment())
            Browser->scrollToAnchor(target.fragment());
        return;
    }
    // A relative link has no meaning outside this page, so it is completed from the page's own
    // address before it leaves the window.
    QUrl address = target.isRelative() ? Browser->source().resolved(target) : target;
    emit externalLinkOpened(address);
    QDesktopServices::openUrl(address);
}

bool TWhatsNewFrm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_panel && event->type() == QEvent::Resize) {
        const int w = m_panel->width();
        // The divider has no member of its own and is found by the object name given in the
        // constructor.
        if (auto *line = m_panel->findChild<QFrame *>(QStringLiteral("divider")))
            line->setGeometry(0, 0, w, 2);
        DontShowChk->adjustSize();
        DontShowChk->move(12, (m_panel->height() - DontShowChk->height()) / 2);
        // Centres the button and sets it one pixel lower, below the divider: in a panel 600 wide
        // and 42 high it lands at x = (600 - 111) / 2 = 244 and y = (42 - 32) / 2 + 1 = 6.
        OKBtn->move((w - OKBtn->width()) / 2, (m_panel->height() - OKBtn->height()) / 2 + 1);
    }
    // The resize is passed on rather than swallowed, so the panel still handles it itself.
    return TKVDialog::eventFilter(watched, event);
}

bool TWhatsNewFrm::DontShowAgain() const
{
    return DontShowChk->isChecked();
}
