/*
 * Asks for a 32-bit whole number, with AskNumber as the usual way in. Input passes three checks:
 * eventFilter holds back keys that aren't digits, UpdateOK keeps OK off while the field is empty,
 * and TryAccept ends the dialog only when ParseInt32 accepts the text. The last one is needed
 * because pasted text doesn't pass the key filter.
 */
#include "numberinputfrm.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int MinimumWidth = 295;
} // namespace

// " -12 " gives -12 and "+7" gives 7; "1 2" gives nothing because of the inner space, and
// "2147483648" because it is one above the limit.
std::optional<qint32> ParseInt32(const QString &text)
{
    const QString t = text.trimmed();
    int i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        ++i;
    // Empty text and a lone sign end here, as no digit follows.
    if (i == t.size())
        return std::nullopt;
    // Compared with '0' and '9' because QChar::isDigit would also accept the digits of other
    // scripts.
    for (int k = i; k < t.size(); ++k)
        if (t[k] < QLatin1Char('0') || t[k] > QLatin1Char('9'))
            return std::nullopt;
    bool ok = false;
    // Parsed wide, so "00000000000000000007" and the 32-bit limits are judged
    // by their value, not their length.
    const qlonglong v = t.toLongLong(&ok);
    // ok is false when the number doesn't fit even 64 bits.
    if (!ok || v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(v);
}

TNumberInputFrm::TNumberInputFrm(QWidget *parent)
    : TKVDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setFixedSize(MinimumWidth, 137);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(13);
    setFont(tahoma);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *top = new QHBoxLayout;
    top->setContentsMargins(16, 20, 16, 16);
    PromptLabel = new QLabel(tr("Number:"), this);
    NumEdit = new QLineEdit(this);
    NumEdit->setObjectName(QStringLiteral("NumEdit"));
    NumEdit->setAccessibleName(tr("Number"));
    // Lets eventFilter see the field's key presses before the field handles them.
    NumEdit->installEventFilter(this);
    PromptLabel->setBuddy(NumEdit);
    top->addWidget(PromptLabel);
    top->addWidget(NumEdit, 1);
    layout->addLayout(top);
    layout->addStretch(1);

    const TOkCancel strip = AddOkCancelStrip(layout, QSize(90, 27));
    OKBtn = strip.Ok;
    CancelBtn = strip.Cancel;
    OKBtn->setEnabled(false);
    // OK ends the dialog only with a number in the box.
    disconnect(OKBtn, &QPushButton::clicked, this, nullptr);
    connect(OKBtn, &QPushButton::clicked, this, &TNumberInputFrm::TryAccept);

    connect(NumEdit, &QLineEdit::textChanged, this, &TNumberInputFrm::UpdateOK);
    NumEdit->setFocus();
}

void TNumberInputFrm::SetCaption(const QString &caption)
{
    setWindowTitle(caption);
    // The title bar's font is the window manager's: the dialog's own, a
    // little larger and bold, stands in for it, with room for the buttons.
    QFont titleFont = font();
    titleFont.setBold(true);
    // pixelSize is -1 for a font sized in points; 15 is this dialog's 13 plus the same 2.
    titleFont.setPixelSize(titleFont.pixelSize() > 0 ? titleFont.pixelSize() + 2 : 15);
    const int width = QFontMetrics(titleFont).horizontalAdvance(caption) + 140;
    // A title 120 pixels wide needs 260 and the width stays at 295; one of 200 gives 340.
    setFixedSize(std::max(MinimumWidth, width), height());
}

void TNumberInputFrm::TryAccept()
{
    // Return gets here through eventFilter even while OK is disabled.
    if (!OKBtn->isEnabled())
        return;
    if (ParseInt32(NumEdit->text())) {
        done(mrOk);
        return;
    }
    QMessageBox::critical(this, windowTitle(), ConversionError(NumEdit->text()));
    NumEdit->setFocus();
    NumEdit->selectAll();
}

void TNumberInputFrm::UpdateOK()
{
    OKBtn->setEnabled(!NumEdit->text().isEmpty());
}

bool TNumberInputFrm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == NumEdit && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        const bool command = key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
        // Characters other than digits are swallowed (no sign, no letters);
        // Return presses OK; editing keys, moving keys and the shortcuts
        // (copy, paste, undo) work as in any box.
        bool swallow = false;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            TryAccept();
            // Consumed, so the same key press doesn't also reach the dialog and its default
            // button.
            return true;
        }
        // "5" passes, "a" and "-" are swallowed. Backspace carries an unprintable character and
        // the arrow keys carry no text, so they pass too.
        if (!command && !text.isEmpty() && text.at(0).isPrint()
                 && !(text.size() == 1 && text.at(0) >= QLatin1Char('0')
                      && text.at(0) <= QLatin1Char('9')))
            swallow = true;
        // The key hasn't changed the text yet at this point; textChanged refreshes the button once
        // it has.
        UpdateOK();
        if (swallow)
            return true;
    }
    return TKVDialog::eventFilter(watched, event);
}

QString TNumberInputFrm::ConversionError(const QString &text)
{
    return tr("'%1' is not a valid integer value").arg(text);
}

bool TNumberInputFrm::AskNumber(QWidget *parent, const QString &caption, qint32 &value,
                                QString *typed)
{
    TNumberInputFrm frm(parent);
    frm.SetCaption(caption);
    // Only keys are filtered, so a negative start value such as -5 can be shown and confirmed.
    frm.NumEdit->setText(QString::number(value));
    if (frm.exec() != mrOk)
        return false;
    const QString text = frm.NumEdit->text();
    const std::optional<qint32> number = ParseInt32(text);
    // Neither value nor typed is written before this test, so a false result leaves both as they
    // were.
    if (!number)
        return false;
    value = *number;
    if (typed)
        *typed = text;
    return true;
}
