#include "editorquestions.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("TKVEditFrm", text);
}

QString title()
{
    return QApplication::applicationDisplayName().isEmpty() ? tr("Kivo mat editor")
                                                            : QApplication::applicationDisplayName();
}
} // namespace

QString TKVEditorMessageBoxes::MatSetFilter()
{
    return tr("Kivo mat files(*.kvm)") + QStringLiteral(" (*.kvm)");
}

QString TKVEditorMessageBoxes::SoundFilter()
{
    return tr("Sound file(*.mp3, *.wma)") + QStringLiteral(" (*.mp3 *.wma)");
}

bool TKVEditorMessageBoxes::confirmYesNo(const QString &question)
{
    return QMessageBox::question(m_parent, title(), question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No)
           == QMessageBox::Yes;
}

bool TKVEditorMessageBoxes::confirmOkCancel(const QString &question)
{
    return QMessageBox::question(m_parent, title(), question, QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Cancel)
           == QMessageBox::Ok;
}

TKVAnswer TKVEditorMessageBoxes::askYesNoCancel(const QString &question)
{
    switch (QMessageBox::question(m_parent, title(), question,
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                  QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return TKVAnswer::Yes;
    case QMessageBox::No:
        return TKVAnswer::No;
    default:
        return TKVAnswer::Cancel;
    }
}

void TKVEditorMessageBoxes::information(const QString &text)
{
    QMessageBox::information(m_parent, title(), text);
}

void TKVEditorMessageBoxes::error(const QString &text)
{
    QMessageBox::critical(m_parent, title(), text);
}

QString TKVEditorMessageBoxes::chooseMatSetToOpen()
{
    return QFileDialog::getOpenFileName(m_parent, tr("Open"), QString(), MatSetFilter());
}

QString TKVEditorMessageBoxes::chooseMatSetToSave()
{
    QFileDialog dialog(m_parent, tr("Save As"), QString(), MatSetFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("kvm"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

QString TKVEditorMessageBoxes::chooseSoundFile()
{
    return QFileDialog::getOpenFileName(m_parent, tr("Add a pre-recorded sound file"), QString(),
                                        SoundFilter());
}

std::optional<QString> TKVEditorMessageBoxes::askText(const QString &title, const QString &prompt)
{
    bool ok = false;
    const QString text = QInputDialog::getText(m_parent, title, prompt, QLineEdit::Normal, QString(), &ok);
    if (!ok)
        return std::nullopt;
    return text;
}
