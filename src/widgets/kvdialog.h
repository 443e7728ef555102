#pragma once

#include <QDialog>

class QPushButton;

// The results a dialog of ours ends with. Callers compare against these, so
// the numbers stay those every caller already knows.
enum TKVModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrYes = 6,
    mrNo = 7,
};

// A modal dialog that behaves the same way everywhere: closing it with the
// window's close box ends it with Cancel, and neither Enter nor Escape ends it
// (children press keys by accident; only a button they aimed at counts).
class QHBoxLayout;
class QVBoxLayout;

class TKVDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TKVDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // Ends the dialog with Cancel (the close box comes here too).
    void reject() override;

    // A button that never reacts to Enter as a default button would.
    static QPushButton *MakeButton(const QString &text, QWidget *parent);

    // Centres the dialog on the screen its parent (or the primary screen) is on.
    void CentreOnScreen();
    // Centres the dialog over its parent window, or on the screen without one.
    void CentreOnParent();

protected:
    // Adds a separator line and the light grey button strip at the bottom of
    // `layout`; the buttons go into the returned row.
    QHBoxLayout *AddButtonStrip(QVBoxLayout *layout);

    // The strip with "OK" and "Cancel" at its right, ending the dialog with
    // OK and Cancel; `buttonSize` fixes their size when given. More buttons
    // can go into the row (at its left: insert at 0).
    struct TOkCancel
    {
        QPushButton *Ok = nullptr;
        QPushButton *Cancel = nullptr;
        QHBoxLayout *Row = nullptr;
    };
    TOkCancel AddOkCancelStrip(QVBoxLayout *layout, QSize buttonSize = QSize());

    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

    enum class TPlacement { Screen, Parent, None };
    TPlacement m_placement = TPlacement::Screen;
};
