#include "printabortfrm.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>

TPrintAbortFrm::TPrintAbortFrm(QWidget *over)
    // A window of its own: the main window is disabled while it prints, and
    // this one must still take the click on "&Cancel".
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setWindowTitle(tr("Printing"));
    setWindowModality(Qt::ApplicationModal);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(40, 20, 40, 20);
    CancelBtn = new QPushButton(tr("&Cancel"), this);
    CancelBtn->setMinimumWidth(100);
    layout->addWidget(CancelBtn);
    connect(CancelBtn, &QPushButton::clicked, this, [this]() { m_cancelled = true; });
    resize(300, 90);
    if (over)
        move(over->frameGeometry().center() - QPoint(width() / 2, height() / 2));
}

void TPrintAbortFrm::ShowProgress(int column, int row, int percent)
{
    setWindowTitle(tr("Printing Page %1:%2 - %3%").arg(column).arg(row).arg(percent));
}

void TPrintAbortFrm::closeEvent(QCloseEvent *event)
{
    // Closing it would leave the print going with nothing to stop it.
    event->ignore();
}
