/*
 * Puts the operations on mats behind actions that run through the guard, gathers what each one
 * needs from a dialog or question, and hands the result to the document. The document owns the
 * mats and the current index, so no copy of either is kept here. Its signals come back to
 * refreshStates, which sets the enabled state of the actions that depend on the current mat.
 * Handlers that read the current mat still test it for null themselves.
 */
#include "editormatcommands.h"

#include "editorboard.h"
#include "editordocument.h"
#include "editorguard.h"
#include "editorquestions.h"
#include "editorcommandparts.h"
#include "kivoaction.h"
#include "kvdialog.h"
#include "nameedit.h"
#include "newlumomatfrm.h"
#include "newmatfrm.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSpinBox>
#include <QWidget>

TKVEditorMatCommands::TKVEditorMatCommands(QWidget *window,
                                           TKVEditorDocument &document,
                                           TKVEditorBoard &board,
                                           const TKVEditorGuard &guard,
                                           std::function<QString()> choosePicture)
    : TKVEditorCommandGroup(window, document, guard)
    , m_board(board)
    , m_choosePicture(std::move(choosePicture))
{
    addMakersMatAction = makeAction("actAddLumoMat", tr("Add new Lumo mat"));
    newMatAction = makeAction("actNewMat", tr("Add a new mat"), tr("Add a new mat"), QStringLiteral("new-mat"));
    newMatAction->setIconText(tr("New mat"));
    newMatAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    deleteMatAction = makeAction("actDeleteMat", tr("Delete selected mat"), tr("Delete the current mat"),
                           QStringLiteral("delete"));
    matHomeAction = makeAction("actMatHome", tr("Home"), tr("Set the home square for the mat"), QStringLiteral("home"));
    renameMatAction = makeAction("actRenameMat", tr("Rename"), tr("Re-name the selected mat"), QStringLiteral("edit"));
    matUpAction = makeAction("actMatUp", tr("Up"), tr("Move the selected mat up the list"));
    matDownAction = makeAction("actMatDown", tr("Down"), tr("Move the selected mat down the list"));
    // Up and Down have no pictures of their own: the previous and next icons get the same quarter
    // turn.
    matUpAction->setIcon(TurnedIcon(m_icons.Icon(QStringLiteral("previous")), 90));
    matDownAction->setIcon(TurnedIcon(m_icons.Icon(QStringLiteral("next")), 90));
    matIDAction = makeAction("actMatID", tr("Mat ID"));
    // Teachers do not number their mats.
    matIDAction->setVisible(!document.mode().HideFileCommands);

    guard.onTriggered(addMakersMatAction, [this]() { addMakersMat(); });
    guard.onTriggered(newMatAction, [this]() { newMat(); });
    guard.onTriggered(deleteMatAction, [this]() { deleteMat(); });
    guard.onTriggered(matHomeAction, [this]() { matHome(); });
    guard.onTriggered(renameMatAction, [this]() { renameMat(); });
    guard.onTriggered(matUpAction, [this]() { moveMat(-1); });
    guard.onTriggered(matDownAction, [this]() { moveMat(1); });
    guard.onTriggered(matIDAction, [this]() { matID(); });

    // The braced list compiles only while both signals have the same member pointer type; a signal
    // with other parameters needs a connect of its own.
    for (auto signal : {&TKVEditorDocument::matsChanged, &TKVEditorDocument::currentActivityChanged})
        connect(&document, signal, this, &TKVEditorMatCommands::refreshStates);
    connect(&document, &TKVEditorDocument::currentMatChanged, this, &TKVEditorMatCommands::refreshStates);
    // No signal has reached this object yet, so the first states are set by hand.
    refreshStates();
}

// The document works out what is possible; this only copies it to the actions. The two adding
// actions are left out because they need no current mat.
void TKVEditorMatCommands::refreshStates()
{
    const TKVEditorCommandStates s = m_document.CommandStates();
    matHomeAction->setEnabled(s.MatHome);
    deleteMatAction->setEnabled(s.MatSelected);
    renameMatAction->setEnabled(s.MatSelected);
    matIDAction->setEnabled(s.MatSelected);
    matUpAction->setEnabled(s.MoveMatUp);
    matDownAction->setEnabled(s.MoveMatDown);
}

void TKVEditorMatCommands::newMat()
{
    // The wizard knows neither the document nor the guard: it gets the names in use as a list, and
    // picks pictures and shows messages through the two callbacks.
    TNewMatOptions options;
    options.EditorCopy = true;
    options.ExistingNames = m_document.matNames();
    options.ChoosePicture = m_choosePicture;
    options.ShowMessage = [this](const QString &text) { m_guard.questions().information(text); };
    TNewMatFrm wizard(m_window, options);
    if (wizard.exec() != QDialog::Accepted)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QImage picture = wizard.MakeMatPicture();
    // A window without a screen falls back to the reference height.
    const int screenHeight = m_window->screen() ? m_window->screen()->geometry().height() : ScreenHeightRef;
    std::unique_ptr<TKVMat> made = m_document.MakeNewMat(wizard.MatName, wizard.XSquares, wizard.YSquares,
                                                         wizard.PictureFileName, m_board.viewRect(), screenHeight);
    QApplication::restoreOverrideCursor();
    // Ownership of the finished mat moves to the document here, so `made` is empty afterwards. A
    // cancelled wizard never gets this far.
    m_document.AddNewMat(std::move(made), picture);
}

void TKVEditorMatCommands::addMakersMat()
{
    TNewLumoMatFrm dialog(m_window);
    if (dialog.exec() != mrOk)
        return;
    // The dialog is closed but still in scope, so its fields can be read directly. They are passed
    // on as entered.
    m_document.AddMakersMat(dialog.MatEdit->text(), dialog.FileEdit->text(), dialog.XSqSE->value(),
                            dialog.YSqSE->value());
}

void TKVEditorMatCommands::renameMat()
{
    const TKVMat *mat = m_document.currentMat();
    if (!mat)
        return;
    TNameEdit dialog(m_window);
    // The dialog starts from the present name. On OK the name is passed on even if it was not
    // altered.
    dialog.SetName(mat->Name);
    if (dialog.exec() == mrOk)
        m_document.RenameMat(m_document.currentMatIndex(), dialog.Name());
}

void TKVEditorMatCommands::deleteMat()
{
    const int index = m_document.currentMatIndex();
    const TKVMat *mat = m_document.currentMat();
    if (!mat)
        return;
    // The refusal comes before the question, so nobody is asked to confirm a deletion that cannot
    // happen.
    if (!m_document.CanDeleteMat(index)) {
        m_guard.questions().information(tr("Can't delete defaults mats"));
        return;
    }
    if (m_guard.questions().confirmYesNo(tr("Delete selected mat [%1]").arg(mat->Name)))
        m_document.DeleteMat(index);
}

// `delta` is -1 for up and 1 for down: with mat 3 current, Up calls MoveMat(3, -1). No bounds are
// tested here; the document supplies the states that enable the two actions.
void TKVEditorMatCommands::moveMat(int delta)
{
    m_document.MoveMat(m_document.currentMatIndex(), delta);
}

void TKVEditorMatCommands::matHome()
{
    TKVMat *mat = m_document.currentMat();
    if (!mat || !m_document.HasPicture(*mat))
        return;
    // The dialog works on the mat through a plain pointer and not through a document setter, so
    // HomeChanged has to tell the document once it returns true.
    if (EditHomeSquare(m_window, m_document.folders(), mat, -1))
        m_document.HomeChanged();
}

void TKVEditorMatCommands::matID()
{
    const TKVMat *mat = m_document.currentMat();
    if (!mat)
        return;
    const std::optional<QString> answer = m_guard.questions().askText(tr("ID"), QString::number(mat->ID));
    // This tests whether there is an answer, not what it says: a cancelled question changes
    // nothing, while an empty text is still passed to SetMatID. The text is not parsed here.
    if (answer)
        m_document.SetMatID(m_document.currentMatIndex(), *answer);
}
