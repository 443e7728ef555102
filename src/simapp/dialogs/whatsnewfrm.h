#pragma once

#include "kvdialog.h"

class QCheckBox;
class QPushButton;
class QTextBrowser;
class QUrl;

// The page about what is new, shown once after start until the user ticks
// "Don't show this again". Links to anything but the page itself open in the
// user's own browser. "OK" gives 1; the caller reads the check box whatever
// the result.
class TWhatsNewFrm : public TKVDialog
{
    Q_OBJECT
public:
    // The page "HTML/whatsnew.html" and the size (the settings file's
    // "wndialog" keys) come from `programFolder`.
    TWhatsNewFrm(QWidget *parent, const QString &programFolder);

    bool DontShowAgain() const;
    // The window's size: the settings file's wndialog width and height
    // (defaults 700 x 600), or 600 x 600 without a settings file.
    static QSize WindowSize(const QString &programFolder);
    // Whether a link stays in the window: only the page itself does.
    static bool StaysInWindow(const QUrl &target);

    QTextBrowser *Browser = nullptr;
    QCheckBox *DontShowChk = nullptr;
    QPushButton *OKBtn = nullptr;

signals:
    // A link was handed to the user's browser (tests watch this).
    void externalLinkOpened(const QUrl &target);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followLink(const QUrl &target);

    QWidget *m_panel = nullptr;
};
