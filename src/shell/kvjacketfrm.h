#pragma once

#include "jacket.h"
#include "kvdialog.h"

#include <functional>

class QPrinter;
class QPushButton;
class QScrollBar;
class QSlider;

// The jacket as it will come out of the printer, small.
class TKVJacketPreview : public QWidget
{
    Q_OBJECT
public:
    explicit TKVJacketPreview(const TJacketDesign *design, QWidget *parent = nullptr);
    // The preview as it is drawn on the screen.
    QImage Render() const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    const TJacketDesign *m_design;
};

// "Print a shell for Kivo": the paper jacket for the real robot with the
// designer's drawing repeated across it. The caller hands over the drawing,
// sets the repeat and offset it kept from the last use, execs the dialog and
// reads them back afterwards, whichever way it ended.
class TKVJacketFrm : public TKVDialog
{
    Q_OBJECT
public:
    TKVJacketFrm(QWidget *parent, const QImage &drawing);

    int Repeat() const { return m_design.Repeat; }
    int YOffset() const { return m_design.YOffset; }
    void SetRepeat(int repeat);
    void SetYOffset(int offset);
    const TJacketDesign &Design() const { return m_design; }

    // Asks where and how to print; false prints nothing. The system's print
    // dialog unless set (tests hand a PDF printer over instead).
    void SetPrintChooser(std::function<bool(QPrinter &printer)> chooser);

    // Prints one jacket a copy onto `printer`, in millimetres, at the left of
    // the printable area and centred vertically. False when the printer
    // could not be started.
    static bool PrintJacket(QPrinter &printer, const TJacketDesign &design);

    // The controls, by their names.
    TKVJacketPreview *pic = nullptr;
    QScrollBar *YOffsetHsb = nullptr;
    QSlider *RepeatTB = nullptr;
    QPushButton *btnPrint = nullptr;
    QPushButton *btnCancel = nullptr;

    void btnPrintClick();

private:
    TJacketDesign m_design;
    std::function<bool(QPrinter &)> m_chooser;
};
