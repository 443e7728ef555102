#pragma once

#include <QDockWidget>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class TKVEditorDocument;

// The "Activity information" panel: the current activity's instructions,
// its target squares and its sound, following the document.
class TKVInfoPanel : public QDockWidget
{
    Q_OBJECT
public:
    TKVInfoPanel(TKVEditorDocument &document, QWidget *parent);

    QPlainTextEdit *instructions() const { return m_instructions; }
    QListWidget *targets() const { return m_targets; }
    QLabel *soundLabel() const { return m_sound; }

private:
    void refresh();

    TKVEditorDocument &m_document;
    QPlainTextEdit *m_instructions = nullptr;
    QListWidget *m_targets = nullptr;
    QLabel *m_sound = nullptr;
};
