/*
 * Puts the editor's questions to a person through modal Qt boxes and file dialogs over one parent
 * window, and turns the answers into plain values for the caller. Backing out takes the cautious
 * way: the confirmations default to the refusing button, and a cancelled file dialog gives an
 * empty string.
 */
#include "editorquestions.h"

#include "ondiskquestion.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {
// The texts of this file, under the context translators find them in.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(TKVEditFrm)
};

// The editor's own name, whichever program it runs in.
QString title()
{
    return Text::tr("Kivo mat editor");
}
} // namespace

QString TKVEditorMessageBoxes::MatSetFilter()
{
    // Qt takes the patterns from the last parentheses, so they are added outside the translated
    // text, where a translation cannot change them.
    return Text::tr("Kivo mat files(*.kvm)") + QStringLiteral(" (*.kvm)");
}

QString TKVEditorMessageBoxes::SoundFilter()
{
    // The translated part lists its patterns with a comma for reading; the added part separates
    // them with a space, as Qt expects.
    return Text::tr("Sound file(*.mp3, *.wma)") + QStringLiteral(" (*.mp3 *.wma)");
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
    // Escape and closing the box also end here, so neither counts as No.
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
    return QFileDialog::getOpenFileName(m_parent, Text::tr("Open"), QString(), MatSetFilter());
}

QString TKVEditorMessageBoxes::chooseMatSetToSave()
{
    QFileDialog dialog(m_parent, Text::tr("Save As"), QString(), MatSetFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets this one: farm comes back as farm.kvm.
    dialog.setDefaultSuffix(QStringLiteral("kvm"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

QString TKVEditorMessageBoxes::chooseSoundFile()
{
    return QFileDialog::getOpenFileName(m_parent, Text::tr("Add a pre-recorded sound file"),
                                        QString(), SoundFilter());
}

TKVOnDiskAnswer TKVEditorMessageBoxes::askChangedOnDisk(const QString &question)
{
    return AskChangedOnDiskBox(m_parent, title(), question);
}

std::optional<QString> TKVEditorMessageBoxes::askText(const QString &title, const QString &prompt)
{
    // Tells a cancelled box from an accepted empty field: the first gives nullopt, the second an
    // empty string.
    bool ok = false;
    const QString text = QInputDialog::getText(m_parent, title, prompt, QLineEdit::Normal, QString(), &ok);
    if (!ok)
        return std::nullopt;
    return text;
}
