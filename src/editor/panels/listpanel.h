#pragma once

#include <QDockWidget>

class QListWidget;
class QToolBar;
class TKVEditorDocument;
class TKVEditorGuard;

// A panel of the editor's left side: its toolbar over a list that follows
// the document. The list is filled from the document only; while it is,
// its row changes are not taken for the user's choice.
class TKVListPanel : public QDockWidget
{
    Q_OBJECT
public:
    QListWidget *list() const { return m_list; }
    QToolBar *toolBar() const { return m_toolBar; }

protected:
    // `name` names the dock, its toolbar and its list ("Mats": "MatsDock",
    // "MatsToolBar", "MatsList").
    TKVListPanel(const QString &title,
                 const QString &name,
                 TKVEditorDocument &document,
                 const TKVEditorGuard &guard,
                 QWidget *parent);

    // Fills the list with `entries` and selects `row`, as the document says.
    void fill(const QStringList &entries, int row);
    void selectRow(int row);
    // The user chose `row` of the list.
    virtual void rowChosen(int row) = 0;

    TKVEditorDocument &m_document;
    const TKVEditorGuard &m_guard;

private:
    QToolBar *m_toolBar = nullptr;
    QListWidget *m_list = nullptr;
    bool m_filling = false;
};
