#pragma once

#include <QDialog>
#include <QSet>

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
// window's close box or Escape ends it with Cancel, and Return presses its
// default button, as in any desktop program. It reacts only to keys pressed
// while it is shown: a key a child still holds down on the robot's keypad
// when a dialog opens (its repeats) does nothing there.
class QHBoxLayout;
class QVBoxLayout;

class TKVDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TKVDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // Ends the dialog with Cancel (the close box comes here too).
    void reject() override;

    // A button of a dialog: Return presses it while it has the focus; the
    // dialog's default button (SetDefaultButton) otherwise.
    static QPushButton *MakeButton(const QString &text, QWidget *parent);
    // The button Return presses wherever the focus is not on another button.
    static void SetDefaultButton(QPushButton *button);
    // Gives `widget` a background of its own colour.
    static void FillBackground(QWidget *widget, const QColor &colour);
    // The light grey of the button strips.
    static QColor StripColour() { return QColor(240, 240, 240); }

    // Centres the dialog on the screen its parent (or the primary screen) is on.
    void CentreOnScreen();
    // Centres the dialog over its parent window, or on the screen without one.
    void CentreOnParent();

protected:
    // A dialog of a fixed size on a white page: returns its column, without
    // margins or spacing, for the content and the button strip.
    QVBoxLayout *SetUpWhitePage(QSize size);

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

    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    enum class TPlacement { Screen, Parent, None };
    TPlacement m_placement = TPlacement::Screen;

private:
    // The keys first pressed while the dialog was shown; only their repeats count.
    QSet<int> m_keysPressedHere;
    bool m_watchingKeys = false;
};
