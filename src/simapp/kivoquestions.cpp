/*
 * Puts each question on the screen as a modal dialog and turns the outcome into a plain value: a
 * bool, an enum, an optional code or a file name. The boxes built here from QMessageBox first call
 * the BeforeBox hook if one is set, then show the text with its line breaks made uniform. The
 * command questions run a dialog on the stack and read the choice from it after it closes. The
 * exit questions are passed on to the exit prompts object made in the constructor.
 */
#include "kivoquestions.h"

#include "editfrm.h"
#include "insertcmdfrm.h"
#include "kvdialog.h"
#include "newmatfrm.h"
#include "ondiskquestion.h"
#include "warningfrm.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace {
// The texts of this file, under the context translators find them in.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(TKivoFrm)
};

// Message boxes show "\r" as the line break it stands for.
// Every box says whose it is: a box without a title looks like a fault.
QString boxTitle()
{
    return TKVDocument::ProductTitle();
}

QString boxText(QString text)
{
    // The pair must go first. Were single "\r" replaced before it, "a\r\nb" would become "a\n\nb",
    // with an empty line in between.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
} // namespace

QString ProgramFileFilter()
{
    // Qt reads the pattern from the brackets, so a translation must keep "(*.kv1)" as it is.
    return Text::tr("Kivo files (*.kv1)");
}

// The folders are copied, so the caller's need not outlive this object. BeforeBox starts empty,
// which is why it is tested before each call.
TMessageBoxQuestions::TMessageBoxQuestions(QWidget *parent, const TKVStartupFolders &folders)
    : m_parent(parent)
    , m_folders(folders)
    , m_exit(std::make_unique<TKVExitPrompts>(parent, folders))
{
}

TMessageBoxQuestions::~TMessageBoxQuestions() = default;

TLimitAnswer TMessageBoxQuestions::askCommandLimit()
{
    // On the stack, so the tick for not asking again can still be read after exec() returns. It is
    // handed back with either answer.
    TWarningFrm warning(m_parent, m_folders.ExeFolder);
    const int answer = warning.exec();
    // Closing the warning by its close box adds the command.
    return TLimitAnswer{answer != mrNo, warning.DontAskAgain()};
}

bool TMessageBoxQuestions::confirm(const QString &question)
{
    if (BeforeBox)
        BeforeBox();
    // Anything but Yes counts as a refusal, including closing the box with Escape.
    return QMessageBox::question(m_parent, boxTitle(), boxText(question),
                                 QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

std::optional<quint8> TMessageBoxQuestions::askChangedCommand(quint8 currentCode)
{
    TEditFrm dialog(m_parent, m_folders.HtmlImagesFolder);
    dialog.SetCommandCode(currentCode);
    // No command comes back when the dialog is cancelled or nothing was chosen. The test for a
    // negative code has to precede the cast: -1 as a quint8 would be 255 and pass for a real code.
    if (dialog.exec() != mrOk || dialog.ChosenCode() < 0)
        return std::nullopt;
    return quint8(dialog.ChosenCode());
}

std::optional<quint8> TMessageBoxQuestions::askInsertedCommand()
{
    // Unlike the change dialog, this one is given no code to start from; the answer is read by the
    // same rules.
    TInsertCmdFrm dialog(m_parent, m_folders.HtmlImagesFolder);
    if (dialog.exec() != mrOk || dialog.ChosenCode() < 0)
        return std::nullopt;
    return quint8(dialog.ChosenCode());
}

TKVAnswer TMessageBoxQuestions::AskYesNoCancel(const QString &text)
{
    // Return answers Cancel: a key pressed without reading must neither
    // save over a file nor throw work away.
    if (BeforeBox)
        BeforeBox();
    const auto answer = QMessageBox::information(m_parent, boxTitle(), boxText(text),
                                                 QMessageBox::Yes | QMessageBox::No
                                                     | QMessageBox::Cancel,
                                                 QMessageBox::Cancel);
    // Only an explicit Yes or No is passed on. Everything else, such as Escape or the close box,
    // ends as Cancel below.
    if (answer == QMessageBox::Yes)
        return TKVAnswer::Yes;
    if (answer == QMessageBox::No)
        return TKVAnswer::No;
    return TKVAnswer::Cancel;
}

void TMessageBoxQuestions::information(const QString &text)
{
    if (BeforeBox)
        BeforeBox();
    QMessageBox::information(m_parent, boxTitle(), boxText(text));
}

void TMessageBoxQuestions::error(const QString &text)
{
    if (BeforeBox)
        BeforeBox();
    QMessageBox::critical(m_parent, boxTitle(), boxText(text));
}

TKVOnDiskAnswer TMessageBoxQuestions::askChangedOnDisk(const QString &question)
{
    return AskChangedOnDiskBox(m_parent, QString(), boxText(question));
}

QString TMessageBoxQuestions::chooseOpenFile(const QString &folder)
{
    return QFileDialog::getOpenFileName(m_parent, QString(), folder, ProgramFileFilter());
}

QString TMessageBoxQuestions::chooseSaveFile(const QString &folder)
{
    // Qt's save dialog itself asks before an existing file is chosen, so no question of that kind
    // is needed here.
    return QFileDialog::getSaveFileName(m_parent, QString(), folder, ProgramFileFilter());
}

QStringList TMessageBoxQuestions::chooseClassFiles(const QString &folder)
{
    return QFileDialog::getOpenFileNames(m_parent, QString(), folder, ProgramFileFilter());
}

QString TMessageBoxQuestions::choosePictureFile()
{
    // Over the wizard that asks, which is the modal window then.
    QWidget *over = QApplication::activeModalWidget();
    // With no modal window open activeModalWidget() gives null, and the main parent is used.
    return ChooseMatPictureFile(over ? over : m_parent);
}

TExitChoice TMessageBoxQuestions::ShowExitDialog(bool fileRowWanted, const TKVDesignerState &designer, bool &saveFile)
{
    // saveFile is handed on by reference, so what the exit dialog sets there reaches the caller's
    // variable.
    return m_exit->ShowExitDialog(fileRowWanted, designer, saveFile);
}

TKVAnswer TMessageBoxQuestions::AskSaveWork()
{
    return m_exit->AskSaveWork();
}

bool TMessageBoxQuestions::AskExitProgram()
{
    return m_exit->AskExitProgram();
}

void TMessageBoxQuestions::ShowError(const QString &message)
{
    // A separate way from error() above: the exit prompts show this message, and BeforeBox is not
    // called here.
    m_exit->ShowError(message);
}
