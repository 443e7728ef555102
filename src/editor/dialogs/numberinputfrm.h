#pragma once

#include "kvdialog.h"

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// The text of the number box as a 32-bit signed integer (spaces round it and
// one sign allowed, decimal digits only), or nothing when it is not one: empty,
// not a number, or too large for 32 bits.
std::optional<qint32> ParseInt32(const QString &text);

// Asks for a whole number (a sum's answer, a square's value) in a box labelled
// "Number:". Only digits and Backspace can be typed; "OK" (or Return) is
// enabled while the box holds text. A text that is not a 32-bit whole number
// (pasted letters, a number too large) is reported and the dialog stays open
// with the text selected, so it can be typed again.
class TNumberInputFrm : public TKVDialog
{
    Q_OBJECT
public:
    explicit TNumberInputFrm(QWidget *parent = nullptr);

    // Titles the dialog and makes it wide enough to show the whole title.
    void SetCaption(const QString &caption);

    QLabel *PromptLabel = nullptr;
    QLineEdit *NumEdit = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

    // Shows the dialog titled `caption` holding `value`. On OK returns true
    // with the number in `value` and the text as typed in `typed` (when
    // given); on Cancel `value` is left as it was.
    static bool AskNumber(QWidget *parent, const QString &caption, qint32 &value,
                          QString *typed = nullptr);

    // The message for a text that is not a 32-bit whole number.
    static QString ConversionError(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void UpdateOK();
    // OK: ends the dialog when the text is a number, else says why and stays.
    void TryAccept();
};
