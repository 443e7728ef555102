/*
 * Holds the shared pieces that the editor's command groups are built from: a toolbar button with a
 * menu, turned arrow icons, the home-square dialog and the base class. The base keeps references
 * to the document and guard, so both must outlive the group, and builds its icon source from the
 * document's folders before any action is made.
 */
#include "editorcommandparts.h"

#include "editordocument.h"
#include "edithomefrm.h"
#include "kivoaction.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>
#include <QTransform>

QToolButton *AddDropDownButton(QToolBar *bar,
                               QMenu *menu,
                               const char *name,
                               const QString &text,
                               const QString &hint,
                               const QIcon &icon)
{
    auto *button = new QToolButton(bar);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setAccessibleName(text);
    button->setToolTip(hint);
    button->setStatusTip(hint);
    if (!icon.isNull())
        button->setIcon(icon);
    // setMenu does not take ownership: the menu must be kept alive by its own parent. InstantPopup
    // opens it on a plain press, with no delay.
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setAutoRaise(true);
    button->setIconSize(bar->iconSize());
    bar->addWidget(button);
    return button;
}

QIcon TurnedIcon(const QIcon &icon, int degrees)
{
    QIcon result;
    // Each size is rendered and turned on its own, so small icons are not scaled down from a large
    // one. Quarter turns keep the pictures square.
    for (int size : {16, 24, 32, 48}) {
        const QPixmap p = icon.pixmap(size, size);
        result.addPixmap(p.transformed(QTransform().rotate(degrees), Qt::SmoothTransformation));
    }
    return result;
}

bool EditHomeSquare(QWidget *window, const TKVStartupFolders &folders, TKVMat *mat, int activity)
{
    TEditHomeOptions options;
    options.EditorCopy = true;
    TEditHomeFrm dialog(window, folders, activity, mat, options);
    dialog.setWindowTitle(QCoreApplication::translate("TKVEditFrm", "Click on the picture to set the start square"));
    return dialog.exec() == QDialog::Accepted;
}

// The window is the QObject parent, so the group is deleted with it.
TKVEditorCommandGroup::TKVEditorCommandGroup(QWidget *window, TKVEditorDocument &document, const TKVEditorGuard &guard)
    : QObject(window)
    , m_window(window)
    , m_document(document)
    , m_guard(guard)
    , m_icons(document.folders().HtmlImagesFolder)
{}

QAction *TKVEditorCommandGroup::makeAction(const char *name,
                                           const QString &text,
                                           const QString &hint,
                                           const QString &icon)
{
    return MakeKivoAction(this, m_icons, name, text, hint, icon);
}
