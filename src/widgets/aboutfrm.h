#pragma once

#include "kvdialog.h"

#include <QImage>

class QLabel;
class QPushButton;

// The About box of both programs: the product picture, the maker's web sites,
// the contact text and the program's version.
class TAboutFrm : public TKVDialog
{
    Q_OBJECT
public:
    // Pictures are looked up in `programFolder`.
    TAboutFrm(QWidget *parent, const QString &programFolder);

    // "version " followed by the four numbers of `version` ("1.2" shows as
    // "1.2.0.0"); "version " alone when there is no version.
    static QString VersionText(const QString &version);
    // The picture with a 10-pixel white border over its edges and a grey line
    // along its bottom row.
    static QImage FramedPicture(const QImage &picture);
    // The maker's web sites the two links open.
    static QString MakerSite();
    static QString MakerSupportSite();

    QLabel *PictureLabel = nullptr;
    QLabel *SiteLink = nullptr;
    QLabel *SupportLink = nullptr;
    QLabel *ContactLabel = nullptr;
    QLabel *VersionLabel = nullptr;
    QPushButton *OKBtn = nullptr;
};
