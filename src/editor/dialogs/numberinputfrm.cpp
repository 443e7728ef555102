#include "numberinputfrm.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

std::optional<qint32> ParseInt32(const QString &text)
{
    const QString t = text.trimmed();
    int i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        ++i;
    if (i == t.size())
        return std::nullopt;
    for (int k = i; k < t.size(); ++k)
        if (t[k] < QLatin1Char('0') || t[k] > QLatin1Char('9'))
            return std::nullopt;
    bool ok = false;
    // Parsed wide, so "00000000000000000007" and the 32-bit limits are judged
    // by their value, not their length.
    const qlonglong v = t.toLongLong(&ok);
    if (!ok || v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(v);
}

TNumberInputFrm::TNumberInputFrm(QWidget *parent)
    : TKVDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setFixedSize(295, 137);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(13);
    setFont(tahoma);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *top = new QHBoxLayout;
    top->setContentsMargins(16, 20, 16, 16);
    NumEdit = new QLineEdit(this);
    NumEdit->installEventFilter(this);
    top->addWidget(NumEdit);
    layout->addLayout(top);
    layout->addStretch(1);

    const TOkCancel strip = AddOkCancelStrip(layout, QSize(90, 27));
    OKBtn = strip.Ok;
    CancelBtn = strip.Cancel;
    OKBtn->setEnabled(false);

    connect(NumEdit, &QLineEdit::textChanged, this, &TNumberInputFrm::UpdateOK);
    NumEdit->setFocus();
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
        // Characters other than digits are swallowed (no sign, no letters, and
        // Enter does not end the dialog); editing keys, moving keys and the
        // shortcuts (copy, paste, undo) work as in any box.
        bool swallow = false;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            swallow = true;
        else if (!command && !text.isEmpty() && text.at(0).isPrint()
                 && !(text.size() == 1 && text.at(0) >= QLatin1Char('0')
                      && text.at(0) <= QLatin1Char('9')))
            swallow = true;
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
    frm.setWindowTitle(caption);
    frm.NumEdit->setText(QString::number(value));
    if (frm.exec() != mrOk)
        return false;
    const QString text = frm.NumEdit->text();
    const std::optional<qint32> number = ParseInt32(text);
    if (!number) {
        QMessageBox::critical(parent, caption, ConversionError(text));
        return false;
    }
    value = *number;
    if (typed)
        *typed = text;
    return true;
}
