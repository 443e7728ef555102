#pragma once

#include "listpanel.h"

// The "Activities" panel: the activities' toolbar over the list of the shown
// mat's activities ("none" first). The list follows the document; choosing a
// row makes that activity current.
class TKVActivitiesPanel : public TKVListPanel
{
    Q_OBJECT
public:
    TKVActivitiesPanel(TKVEditorDocument &document, const TKVEditorGuard &guard, QWidget *parent);

    // The list's entry, -1 for none (0 is "none").
    int selectedEntry() const;

protected:
    void rowChosen(int row) override;

private:
    void refill();
};
