/*
 * Runs a modal warning box and turns the button pressed into a TKVOnDiskAnswer.
 */
#include "ondiskquestion.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

TKVOnDiskAnswer AskChangedOnDiskBox(QWidget *parent, const QString &title, const QString &question)
{
    QMessageBox box(QMessageBox::Warning, title, question, QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("ChangedOnDiskBox"));
    // Looked up in the TKVDocument translation context, so that is where a translation of these
    // labels must stand.
    QPushButton *overwrite
        = box.addButton(QCoreApplication::translate("TKVDocument", "Overwrite"), QMessageBox::DestructiveRole);
    overwrite->setObjectName(QStringLiteral("OverwriteButton"));
    QPushButton *saveAs
        = box.addButton(QCoreApplication::translate("TKVDocument", "Save as..."), QMessageBox::AcceptRole);
    saveAs->setObjectName(QStringLiteral("SaveAsButton"));
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    // Enter and Escape both land on Cancel, so a hasty key press cannot overwrite the file.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == overwrite)
        return TKVOnDiskAnswer::Overwrite;
    if (box.clickedButton() == saveAs)
        return TKVOnDiskAnswer::SaveAs;
    // Closing the box without pressing a button also ends here.
    return TKVOnDiskAnswer::Cancel;
}
