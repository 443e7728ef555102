/*
 * Builds a dock with a toolbar over a list and separates the user's row changes from the
 * program's. Both arrive through currentRowChanged; fill and selectRow raise m_filling around
 * their own changes, so a row reaches the subclass's rowChosen only while the flag is down.
 */
#include "listpanel.h"

#include <QListWidget>
#include <QToolBar>
#include <QVBoxLayout>

TKVListPanel::TKVListPanel(const QString &title,
                           const QString &name,
                           TKVEditorDocument &document,
                           const TKVEditorGuard &guard,
                           QWidget *parent)
    : QDockWidget(title, parent)
    , m_document(document)
    , m_guard(guard)
{
    setObjectName(name + QStringLiteral("Dock"));
    setFeatures(QDockWidget::DockWidgetMovable);
    auto *content = new QWidget(this);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(2, 2, 2, 2);
    m_toolBar = new QToolBar(title, content);
    m_toolBar->setObjectName(name + QStringLiteral("ToolBar"));
    m_toolBar->setIconSize(QSize(24, 24));
    layout->addWidget(m_toolBar);
    m_list = new QListWidget(content);
    m_list->setObjectName(name + QStringLiteral("List"));
    m_list->setAccessibleName(title);
    layout->addWidget(m_list, 1);
    setWidget(content);
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1 means that no row is current, which is not a choice.
        if (!m_filling && row >= 0)
            rowChosen(row);
    });
}

void TKVListPanel::fill(const QStringList &entries, int row)
{
    // Clearing and selecting can both move the current row; without the flag that would call
    // rowChosen and write to the document while it is being shown.
    m_filling = true;
    m_list->clear();
    m_list->addItems(entries);
    m_list->setCurrentRow(row);
    m_filling = false;
}

void TKVListPanel::selectRow(int row)
{
    m_filling = true;
    m_list->setCurrentRow(row);
    m_filling = false;
}
