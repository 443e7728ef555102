#pragma once

#include "kvdialog.h"

#include <optional>

class QLineEdit;
class QPushButton;

// The text of the number box as a 32-bit signed integer (spaces round it and
// one sign allowed, decimal digits only), or nothing when it is not one: empty,
// not a number, or too large for 32 bits.
std::optional<qint32> ParseInt32(const QString &text);

// Asks for a whole number (a sum's answer, a square's value). Only digits and
// Backspace can be typed; "OK" is enabled while the box holds text. The caller
// sets the caption and the number and converts the text after OK.
class TNumberInputFrm : public TKVDialog
{
    Q_OBJECT
public:
    explicit TNumberInputFrm(QWidget *parent = nullptr);

    QLineEdit *NumEdit = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

    // Shows the dialog titled `caption` holding `value`. On OK with a text that
    // converts, returns true with the number in `value` and the text as typed
    // in `typed` (when given). A text that does not convert (pasted letters, a
    // number too large for 32 bits) is reported in a message box and `value`
    // is left as it was.
    static bool AskNumber(QWidget *parent, const QString &caption, qint32 &value,
                          QString *typed = nullptr);

    // The message for a text that is not a 32-bit whole number.
    static QString ConversionError(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void UpdateOK();
};
