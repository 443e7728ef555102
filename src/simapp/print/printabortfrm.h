#pragma once

#include <QDialog>

class QPushButton;

// The small window shown while a picture is printed: its caption tells the
// page and how much of it is done, its one button "&Cancel" asks for the
// print to stop after the band being printed.
class TPrintAbortFrm : public QDialog
{
    Q_OBJECT
public:
    explicit TPrintAbortFrm(QWidget *over);

    // Page `column`:`row`, `percent` done.
    void ShowProgress(int column, int row, int percent);
    bool Cancelled() const { return m_cancelled; }

    QPushButton *CancelBtn = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_cancelled = false;
};
