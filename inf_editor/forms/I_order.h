// Lets the user put the entries into a new order, with buttons or by dragging.
#pragma once

#include "inf_editor/script/Reordering.h"
#include "platform/desktop/Dialog.h"
#include "platform/desktop/ListBox.h"
#include "platform/desktop/SpinEdit.h"

namespace kelvor {

class TINFReorder : public Dialog {
public:
    explicit TINFReorder(QWidget* owner);

    // Nothing when the user cancels.
    std::optional<EntryOrder> Execute(std::vector<std::string> entryTexts);

private:
    QWidget* MakeSpeedBar();
    QWidget* MakeStepButton(const char* name, const QString& icon, const QString& hint,
                            ReorderStep step);

    void SEColumnsChange();
    bool LBOrderItemsDragOver(const QWidget* source, QPoint position) const;
    void LBOrderItemsDragDrop(QPoint position);

    void ShowOrder();
    void ShowMove(std::optional<int> newPlace);

    std::vector<std::string> EntryTexts; // in the document's order
    EntryOrder Order;
    QPushButton* OKBtn;
    SpinEdit* SEColumns;
    ListBox* LBOrderItems;
};

} // namespace kelvor
