#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QAction;
class QTextDocument;
class QWidget;

// "Larger text": the pages and lists a child reads (the activity and index
// pages, the command list, the lists of mats, activities and 3D objects) drawn
// `Factor` times as large. One setting for the whole run, kept per user in the
// store both programs share, applied at once to every widget added.
class TLargerText : public QObject
{
    Q_OBJECT
public:
    static constexpr double Factor = 1.5;

    static TLargerText &instance();

    // `widget` follows the setting from now on; a text view's page too, also
    // each page it is given later. Its font as it is now is its normal size.
    void add(QWidget *widget);
    bool isOn() const { return m_on; }
    void setOn(bool on);
    // The stored choice, applied (at the start of either program).
    void applyStored();

    // The checkable menu entry, on while the setting is; choosing it changes
    // and stores the setting.
    QAction *makeAction(QObject *parent);

signals:
    void changed(bool on);

private:
    TLargerText() = default;
    void apply(QWidget *widget, double factor);
    void scalePage(QTextDocument *document, double factor);

    bool m_on = false;
    bool m_scaling = false;
    std::vector<QPointer<QWidget>> m_widgets;
};
