/*
 * Shows the entry texts in a list box and lets the user move the chosen one by buttons or by
 * dragging. The texts themselves stay where they are; moves change only Order, which holds indexes
 * into them. Both ways of moving end in ShowMove, which rebuilds the list from Order and selects
 * the moved item again. Execute returns the final order, and applying it is left to the caller.
 */
#include "inf_editor/forms/I_order.h"

#include "platform/desktop/DragDrop.h"
#include "platform/desktop/Hints.h"
#include "platform/desktop/Messages.h"
#include "platform/desktop/Widgets.h"

namespace kelvor {

TINFReorder::TINFReorder(QWidget* owner)
    : Dialog(owner, "INFReorder", "INF Reordering"), OKBtn(MakeOkButton("OKBtn")),
      SEColumns(Named<SpinEdit>("SEColumns", 1, 4, 2)),
      LBOrderItems(Named<ListBox>("LBOrderItems", ListBox::SingleSelection))
{
    SEColumns->DisableTyping();
    SetHint(SEColumns, "Change the number of columns displayed in the window");
    Connect(SEColumns, &QSpinBox::valueChanged, this, &TINFReorder::SEColumnsChange);

    LBOrderItems->setFont(FixedFont("Courier New", 11));
    SetHint(LBOrderItems, "Use the buttons or drag and drop to reorder the items as you like");
    LBOrderItems->DragAutomatically();
    AcceptDrags(
        LBOrderItems,
        [this](QWidget* source, QPoint position) { return LBOrderItemsDragOver(source, position); },
        [this](QPoint position) { LBOrderItemsDragDrop(position); });
    // Applies the starting value of 2, since the handler otherwise runs only when the value
    // changes.
    SEColumnsChange();

    auto* const statusLine = Named<StatusLine>("SP_Text");
    SetHint(statusLine, "Shows status or context sensitive help");
    setLayout(
        Column({MakeSpeedBar(), {LBOrderItems, 1}, MakeStatusBar("StatusBar", {statusLine})}, 0));
    MakeMaximizable();
    resize(720, 400);
}

std::optional<EntryOrder> TINFReorder::Execute(std::vector<std::string> entryTexts)
{
    EntryTexts = std::move(entryTexts);
    // Each run starts with a new order sized to its entries, so moves from an earlier run, even a
    // cancelled one, are dropped.
    Order = EntryOrder(EntryTexts.size());
    ShowOrder();
    OKBtn->setFocus();
    return ShowModal() ? std::optional(Order) : std::nullopt;
}

QWidget* TINFReorder::MakeSpeedBar()
{
    return MakeToolBar(
        "SpeedBar",
        {OKBtn, MakeCancelButton("CancelBtn"), LayoutPart::Gap(12),
         MakeStepButton("SpeedButtonTop", "move-top",
                        "Top|Bring this item: to the top of the INF file", ReorderStep::Top),
         MakeStepButton("SpeedButtonUp", "move-up", "Up|Bring this item: one up in the INF file",
                        ReorderStep::Up),
         MakeStepButton("SpeedButtonDown", "move-down",
                        "Down|Bring this item: one down in the INF file", ReorderStep::Down),
         MakeStepButton("SpeedButtonBottom", "move-bottom",
                        "Bottom|Bring this item: to the bottom of the INF file",
                        ReorderStep::Bottom),
         LayoutPart::Gap(12), Named<QLabel>("Label1", "Columns"), LayoutPart::Gap(4), SEColumns,
         LayoutPart::Spring()});
}

QWidget* TINFReorder::MakeStepButton(const char* name, const QString& icon, const QString& hint,
                                     ReorderStep step)
{
    QToolButton* const button = MakeSpeedButton(name, icon, hint);
    connect(button, &QToolButton::clicked, this, [=, this] {
        // The step is captured by value because the click comes long after this function has
        // returned.
        RunCommand(this, [&] { ShowMove(Order.Step(LBOrderItems->ItemIndex(), step)); });
    });
    return button;
}

void TINFReorder::SEColumnsChange()
{
    LBOrderItems->SetColumns(SEColumns->value());
}

bool TINFReorder::LBOrderItemsDragOver(const QWidget* source, QPoint position) const
{
    // Drags from other widgets are refused, as a drop is read as a move of this list's chosen
    // item.
    return source == LBOrderItems &&
           EntryOrder::AcceptsDrop(LBOrderItems->ItemIndex(), LBOrderItems->ItemAt(position));
}

void TINFReorder::LBOrderItemsDragDrop(QPoint position)
{
    ShowMove(Order.Drop(LBOrderItems->ItemIndex(), LBOrderItems->ItemAt(position)));
}

void TINFReorder::ShowOrder()
{
    // With texts A, B, C and indexes 2, 0, 1, the list shows C, A, B.
    std::vector<std::string> texts;
    for (const std::size_t index : Order.Indexes())
        texts.push_back(EntryTexts[index]);
    LBOrderItems->SetItems(std::move(texts));
}

void TINFReorder::ShowMove(std::optional<int> newPlace)
{
    // An empty place means there is no move to show, so the list and its selection stay as they
    // are.
    if (!newPlace)
        return;
    // The list is refilled before the selection is set, because the new place refers to the new
    // order.
    ShowOrder();
    LBOrderItems->SetItemIndex(*newPlace);
}

} // namespace kelvor
