#pragma once

#include "kvdialog.h"
#include "kvgallery.h"

#include <QStringList>
#include <memory>

class QPushButton;
class QTabWidget;
class TThumbGrid;

// "Choose a shell for Kivo": the shipped shells ("Kivo Shells") and the
// user's own ("My Kivo shells") as thumbnails, six to a row. A double click
// or "OK" ends with OK; the caller then takes SelectedShell(). The user's
// shells can be deleted (button or Delete key, after a question), which
// rewrites the user's gallery file.
class TGalleryFrm : public TKVDialog
{
    Q_OBJECT
public:
    // Reads each gallery whose file exists; one that cannot be read shows
    // as an empty tab and its reason is in LoadErrors().
    TGalleryFrm(const QString &shippedGalleryPath, const QString &userGalleryPath,
                QWidget *parent = nullptr);
    ~TGalleryFrm() override;

    // The shells of both galleries together.
    int TotalCount() const;
    // The selected shell of the active tab; nullptr when no cell holds one.
    // It belongs to the dialog.
    const TKVColorScheme *SelectedShell() const;
    // A line for each gallery file that could not be read (the file, then why).
    QStringList LoadErrors() const { return m_errors; }

    const TKVGallery &ShippedGallery() const { return m_shipped; }
    const TKVGallery &UserGallery() const { return m_user; }
    bool UserTabActive() const;

    QTabWidget *Tabs = nullptr;
    TThumbGrid *Grid = nullptr;
    TThumbGrid *UserGrid = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QPushButton *DeleteBtn = nullptr;

    void DeleteBtnClick();

private:
    void fill(TThumbGrid *grid, const TKVGallery &gallery);
    void updateButtons();

    TKVGallery m_shipped;
    TKVGallery m_user;
    QString m_userPath;
    QStringList m_errors;
};

// The text shown instead of the gallery when neither gallery holds a shell.
QString NoColourSchemesText();

// The gallery command as the caller runs it: reports galleries that could not
// be read; with no shell in either gallery shows "No colour schemes
// available" instead of the dialog; otherwise shows the dialog and, after
// OK, returns a copy of the chosen shell (nullptr when nothing was chosen).
std::unique_ptr<TKVColorScheme> ChooseShellFromGallery(QWidget *parent,
                                                       const QString &shippedGalleryPath,
                                                       const QString &userGalleryPath);
