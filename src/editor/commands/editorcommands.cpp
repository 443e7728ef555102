// The editor window's commands on the set: files, mats, activities and their
// sounds. The rules live in TKVEditorDocument; these pass on what the user
// chose and show the result.
#include "kveditfrm.h"

#include "aboutfrm.h"
#include "editactivityfrm.h"
#include "edithomefrm.h"
#include "editorboard.h"
#include "editorquestions.h"
#include "glinfofrm.h"
#include "glview.h"
#include "importfrm.h"
#include "introfrm.h"
#include "kivoaction.h"
#include "kivoscene.h"
#include "kvhelpwindow.h"
#include "kvrecovery.h"
#include "matset.h"
#include "kvskins.h"
#include "kvsoundplayer.h"
#include "kvstream.h"
#include "nameedit.h"
#include "newlumomatfrm.h"
#include "newmatfrm.h"
#include "newtaskfrm.h"
#include "objectlibrarypanel.h"
#include "rightclicktoolbutton.h"
#include "mainwindowplacement.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

// ---------------------------------------------------------------- files

void TKVEditFrm::openFile()
{
    // Another file replaces the whole set: unsaved changes are offered a save first.
    if (m_document->modified()) {
        // Yes and No both go on to the file choice, Cancel leaves the set as it is. If the save
        // throws, the exception leaves this method before a file is chosen, so the unsaved set is
        // not replaced.
        switch (m_questions->askYesNoCancel(TKVEditorDocument::SaveChangesQuestion())) {
        case TKVAnswer::Yes:
            saveFile();
            break;
        case TKVAnswer::No:
            break;
        case TKVAnswer::Cancel:
            return;
        }
    }
    const QString path = m_questions->chooseMatSetToOpen();
    if (path.isEmpty())
        return;
    readMatSet(path);
}

void TKVEditFrm::OpenMatSetFile(const QString &path)
{
    // Nothing is asked here about unsaved changes; the path goes straight to the reading that
    // openFile() reaches after its question.
    guarded([&]() { readMatSet(path); });
}

void TKVEditFrm::readMatSet(const QString &path)
{
    m_board->controller().setNotReady();
    // Read first: a refused or damaged file leaves the open set on show.
    m_document->Open(path);
    // Another file replaced the work: there is nothing left to recover.
    m_recovery->discard();
    showWholeSet();
}

void TKVEditFrm::showWholeSet()
{
    // m_filling brackets list changes made by the code itself, since clearing and filling the list
    // can move its current row and send signals.
    m_filling = true;
    MatsList->clear();
    MatsList->addItems(m_document->matNames());
    m_filling = false;
    // The old index means nothing in the new set: row 0 may have been on show before, but it is
    // now another mat. It is dropped before selectMat(0).
    m_shownMat = -1;
    if (m_document->matCount() > 0)
        selectMat(0);
    else
        showNoMat();
    refreshStates();
    refreshTitle();
}

void TKVEditFrm::saveFile()
{
    // Both outcomes refresh the states and the title. The exception is passed on so that callers
    // such as openFile() stop as well.
    try {
        m_document->Save();
    } catch (...) {
        // The mark stays: the work is not on disk.
        refreshStates();
        refreshTitle();
        throw;
    }
    // A set without a file of its own is not written by Save.
    if (!m_document->modified())
        m_recovery->discard();
    refreshStates();
    refreshTitle();
}

void TKVEditFrm::saveFileAs()
{
    const QString path = m_questions->chooseMatSetToSave();
    if (path.isEmpty())
        return;
    m_document->SaveAs(path);
    // Reached only when SaveAs() did not throw, so a failed write keeps the recovery copy.
    m_recovery->discard();
    refreshStates();
    refreshTitle();
}

void TKVEditFrm::importMat()
{
    const QString path = m_questions->chooseMatSetToOpen();
    if (path.isEmpty())
        return;
    // The names are listed in the order of the incoming set, so the row chosen in the dialog is
    // also the index into it.
    TMatSet incoming = m_document->ReadImportList(path);
    TImportFrm dialog(this);
    QStringList names;
    for (const auto &m : incoming)
        names << m->Name;
    dialog.SetNames(names);
    const int result = dialog.exec();
    const int chosen = dialog.SelectedIndex();
    // An accepted dialog may still have no usable row, so the index is checked at both ends before
    // it is used.
    if (result == mrOk && chosen >= 0 && chosen < int(incoming.size())) {
        // The entry shows the name of the mat that Import() returns, not that of the incoming one.
        // The mat on show stays selected.
        const TKVMat *mat = m_document->Import(*incoming[size_t(chosen)]);
        MatsList->addItem(mat->Name);
        markModified();
    }
}

// ---------------------------------------------------------------- mats

void TKVEditFrm::newMat()
{
    MatSoundButton->setEnabled(true);
    TNewMatOptions options;
    options.EditorCopy = true;
    options.ExistingNames = m_document->matNames();
    options.ChoosePicture = m_options.ChoosePicture;
    options.ShowMessage = [this](const QString &text) { m_questions->information(text); };
    TNewMatFrm wizard(this, options);
    if (wizard.exec() != QDialog::Accepted)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QImage picture = wizard.MakeMatPicture();
    // screen() can be null, in which case the reference height stands in.
    const int screenHeight = screen() ? screen()->geometry().height() : ScreenHeightRef;
    // The mat is made apart from the set and held by the unique_ptr; it joins the set only when
    // AddNewMat() takes it over.
    std::unique_ptr<TKVMat> made = m_document->MakeNewMat(wizard.MatName, wizard.XSquares, wizard.YSquares,
                                                          wizard.PictureFileName, m_board->viewRect(),
                                                          screenHeight);
    QApplication::restoreOverrideCursor();
    TKVMat *mat = m_document->AddNewMat(std::move(made), picture);
    MatsList->addItem(mat->Name);
    // The new mat is the last one: with 4 mats its index is 3. Its list row is added first, so
    // that the row exists when it is selected.
    selectMat(m_document->matCount() - 1);
    markModified();
}

void TKVEditFrm::addMakersMat()
{
    TNewLumoMatFrm dialog(this);
    if (dialog.exec() != mrOk)
        return;
    // The dialog's fields are read after it has closed; it is a local object, so they live until
    // this method returns.
    TKVMat *mat = m_document->AddMakersMat(dialog.MatEdit->text(), dialog.FileEdit->text(),
                                           dialog.XSqSE->value(), dialog.YSqSE->value());
    MatsList->addItem(mat->Name);
    selectMat(m_document->matCount() - 1);
    markModified();
}

void TKVEditFrm::renameMat()
{
    TKVMat *mat = currentMat();
    if (!mat)
        return;
    TNameEdit dialog(this);
    dialog.SetName(mat->Name);
    if (dialog.exec() != mrOk)
        return;
    // A refused name changes neither the list nor the modified mark. The row takes mat->Name, the
    // name as stored, rather than the text typed.
    if (m_document->RenameMat(m_shownMat, dialog.Name())) {
        MatsList->item(m_shownMat)->setText(mat->Name);
        markModified();
    }
}

void TKVEditFrm::deleteMat()
{
    // Copied because m_shownMat is set to -1 before the document and the list are told which mat
    // goes.
    const int index = m_shownMat;
    if (!currentMat())
        return;
    if (!m_document->CanDeleteMat(index)) {
        m_questions->information(tr("Can't delete defaults mats"));
        return;
    }
    if (!m_questions->confirmYesNo(tr("Delete selected mat")))
        return;
    // The board lets go of the mat's objects before the mat goes.
    m_board->showEmptyBoard();
    m_shownMat = -1;
    const int next = m_document->DeleteMat(index);
    m_filling = true;
    // takeItem() hands the item over to the caller, so it must be deleted here. Removing a row can
    // also move the current one, hence the flag around it.
    delete MatsList->takeItem(index);
    m_filling = false;
    // A negative result means that no mat is left to show; otherwise it is the index of the mat to
    // select.
    if (next < 0)
        showNoMat();
    else
        selectMat(next);
    markModified();
}

void TKVEditFrm::moveMat(int delta)
{
    // A negative result means nothing moved. With mat 2 on show and delta -1, a result of 1 takes
    // the item from row 2 and puts it back at row 1.
    const int to = m_document->MoveMat(m_shownMat, delta);
    if (to < 0)
        return;
    m_filling = true;
    QListWidgetItem *item = MatsList->takeItem(m_shownMat);
    MatsList->insertItem(to, item);
    m_filling = false;
    // The old index now belongs to a different mat, so it is dropped before the moved one is
    // selected.
    m_shownMat = -1;
    selectMat(to);
    markModified();
}

void TKVEditFrm::matHome()
{
    TKVMat *mat = currentMat();
    if (!mat || !m_document->HasPicture(*mat))
        return;
    TEditHomeOptions options;
    options.EditorCopy = true;
    // The -1 stands in place of an activity index: the dialog sets the square of the mat itself.
    TEditHomeFrm dialog(this, m_folders, -1, mat, options);
    dialog.setWindowTitle(tr("Click on the picture to set the start square"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_board->putRobotHome(*mat);
    markModified();
}

void TKVEditFrm::matID()
{
    TKVMat *mat = currentMat();
    if (!mat)
        return;
    const std::optional<QString> answer = m_questions->askText(tr("ID"), QString::number(mat->ID));
    // No answer leaves the mat alone, and so does a text that SetMatID() refuses; neither marks
    // the set as modified.
    if (answer && m_document->SetMatID(m_shownMat, *answer))
        markModified();
}

// ---------------------------------------------------------------- activities

void TKVEditFrm::activityHome()
{
    TKVMat *mat = currentMat();
    if (!mat || !mat->CurrentActivity() || !m_document->HasPicture(*mat))
        return;
    TEditHomeOptions options;
    options.EditorCopy = true;
    TEditHomeFrm dialog(this, m_folders, mat->ActivityIndex, mat, options);
    dialog.setWindowTitle(tr("Click on the picture to set the start square"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    showCurrentActivity();
    markModified();
}

void TKVEditFrm::newActivity()
{
    TKVMat *mat = currentMat();
    if (!mat || !m_document->HasPicture(*mat))
        return;
    TNewTaskFrm dialog(this, m_folders, mat, m_player);
    dialog.RecorderOptions = m_options.Recorder;
    dialog.ChooseSoundFile = [this]() { return m_questions->chooseSoundFile(); };
    if (dialog.RunModal() != mrOk)
        return;
    // The new activity becomes the chosen one, with its own (empty) objects.
    m_board->controller().clearSelection();
    // The dialog adds the activity at the end. With 3 activities afterwards its index is 2, while
    // its list row is 3, because row 0 is not an activity; that is why the list is given the count
    // itself.
    mat->ActivityIndex = mat->ActivityCount() - 1;
    rebuildActivityList(mat->ActivityCount());
    showCurrentActivity();
    m_board->showCurrentActivity(*mat);
    markModified();
}

void TKVEditFrm::editActivity()
{
    TKVMat *mat = currentMat();
    const int entry = selectedEntry();
    // Entry n of the list is activity n - 1. Entry 0 and no selection are both turned away before
    // the subtraction.
    if (!mat || entry <= 0 || !mat->GetActivity(entry - 1))
        return;
    TEditActivityFrm dialog(this, m_folders, mat, entry - 1, m_player);
    dialog.RecorderOptions = m_options.Recorder;
    dialog.ChooseSoundFile = [this]() { return m_questions->chooseSoundFile(); };
    if (dialog.RunModal() != mrOk)
        return;
    // The captions are built again in case the dialog changed them, and the same row stays chosen.
    rebuildActivityList(entry);
    showCurrentActivity();
    m_board->showCurrentActivity(*mat);
    markModified();
}

void TKVEditFrm::deleteActivity()
{
    TKVMat *mat = currentMat();
    const int entry = selectedEntry();
    if (!mat || entry <= 0 || !mat->CurrentActivity())
        return;
    const QString question
        = tr("Delete ") + ActivitiesList->item(entry)->text() + tr(" from ") + mat->Name + QStringLiteral("?");
    if (!m_questions->confirmOkCancel(question))
        return;
    // The view lets go of the activity's objects before they go.
    m_board->controller().clearSelection();
    // With -1 the board shows the mat without any activity, which makes it drop the objects about
    // to be deleted.
    mat->ActivityIndex = -1;
    m_board->showCurrentActivity(*mat);
    // DeleteCurrentActivity() works on the mat's own index, so it is put back first: entry 3 gives
    // 2. What it returns is used as a list row, not as an activity index.
    mat->ActivityIndex = entry - 1;
    const int next = m_document->DeleteCurrentActivity(*mat);
    rebuildActivityList(next);
    showCurrentActivity();
    m_board->showCurrentActivity(*mat);
    markModified();
}

void TKVEditFrm::moveActivity(int delta)
{
    TKVMat *mat = currentMat();
    const int entry = selectedEntry();
    if (!mat || entry <= 0)
        return;
    // Activity indexes go in and come out, while the list rows are one higher. Entry 3 with delta
    // -1 asks to move activity 2; a result of 1 puts the item at row 2.
    const int to = m_document->MoveActivity(*mat, entry - 1, delta);
    if (to < 0)
        return;
    // The captions travel with their entries until the list is built again.
    m_filling = true;
    QListWidgetItem *item = ActivitiesList->takeItem(entry);
    ActivitiesList->insertItem(to + 1, item);
    ActivitiesList->setCurrentRow(to + 1);
    m_filling = false;
    // The index must follow the moved activity before the two calls below, which show whatever is
    // current.
    mat->ActivityIndex = to;
    showCurrentActivity();
    m_board->showCurrentActivity(*mat);
    markModified();
}

// ---------------------------------------------------------------- sounds

QString TKVEditFrm::soundPath(bool activity) const
{
    const TKVMat *mat = currentMat();
    // An empty path stands for no mat or no chosen activity; the callers test for it before they
    // look for a file.
    if (!mat)
        return QString();
    if (activity) {
        const TActivity *a = mat->CurrentActivity();
        return a ? a->SoundPath(m_folders) : QString();
    }
    return mat->SoundPath(m_folders);
}

void TKVEditFrm::refreshSoundMenu(bool activity)
{
    const QString path = soundPath(activity);
    // A stored name is not enough: the file must exist, or both menu entries below are disabled.
    const bool there = !path.isEmpty() && QFileInfo(path).isFile();
    QAction **a = activity ? act.activitySound : act.matSound;
    a[2]->setEnabled(there);
    a[3]->setEnabled(there);
}

void TKVEditFrm::addSound(bool activity)
{
    TKVMat *mat = currentMat();
    TActivity *target = mat ? mat->CurrentActivity() : nullptr;
    // The target may be null when the sound is for the mat, as it is then never used.
    if (!mat || (activity && !target))
        return;
    const QString chosen = m_questions->chooseSoundFile();
    if (chosen.isEmpty())
        return;
    // The name returned by TakeSoundFile() is stored, not the path the user chose.
    const QString name = m_document->TakeSoundFile(chosen);
    if (activity) {
        target->SoundFile = name;
        // The label shows the activity's sound, so the branch for the mat leaves it alone.
        SoundLabel->setText(name);
    } else {
        mat->SoundFile = name;
    }
    markModified();
}

void TKVEditFrm::recordSound(bool activity)
{
    TKVMat *mat = currentMat();
    TActivity *target = mat ? mat->CurrentActivity() : nullptr;
    if (!mat || (activity && !target))
        return;
    // The recording is written straight into the mode's sound folder.
    if (!QDir().mkpath(m_mode.SoundFolder)) {
        m_questions->error(tr("The folder %1 could not be made").arg(QDir::toNativeSeparators(m_mode.SoundFolder)));
        return;
    }
    TSoundFrm recorder(m_mode.SoundFolder, m_player, this, m_options.Recorder);
    if (recorder.exec() != mrOk)
        return;
    // Only the file name is kept, without its folder: a path ending in "sounds/a.wav" is stored as
    // "a.wav". soundPath() finds the file again through the folders.
    const QString name = QFileInfo(recorder.OutputPath()).fileName();
    if (activity) {
        target->SoundFile = name;
        SoundLabel->setText(name);
    } else {
        mat->SoundFile = name;
    }
    markModified();
}

void TKVEditFrm::playSound(bool activity)
{
    const QString path = soundPath(activity);
    // Checked again at the time of playing, since the file may have gone after the menu was last
    // refreshed.
    if (!path.isEmpty() && QFileInfo(path).isFile())
        m_player->Play(path);
}

void TKVEditFrm::removeSound(bool activity)
{
    TKVMat *mat = currentMat();
    TActivity *target = mat ? mat->CurrentActivity() : nullptr;
    if (!mat || (activity && !target))
        return;
    // The player is closed before the name is cleared. Only the reference goes; the sound file
    // itself is not deleted here.
    m_player->Close();
    if (activity) {
        target->SoundFile.clear();
        SoundLabel->clear();
    } else {
        mat->SoundFile.clear();
    }
    markModified();
}
