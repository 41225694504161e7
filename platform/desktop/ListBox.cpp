/*
 * Keeps the items twice: as bytes for the callers and as the strings that the Qt model shows.
 * `SetItems` fills both in the same order, so a row number means the same item in either.
 * Selections go in and out as one flag for each row and are translated to and from Qt's row
 * ranges. A left press, or a key that changes something, ends in `Clicked`, while `PressedAt`
 * decides whether later moves and releases count.
 */
#include "platform/desktop/ListBox.h"

#include "platform/desktop/DragDrop.h"
#include "platform/desktop/Text.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace kelvor {
namespace {

// In a list with columns an item fills its cell, so that all of the cell can be hit.
class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(QListView* list) : QStyledItemDelegate(list), List(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return List->gridSize().isValid() ? List->gridSize()
                                          : QStyledItemDelegate::sizeHint(option, index);
    }

private:
    QListView* List;
};

} // namespace

ListBox::ListBox(SelectionMode mode)
{
    setModel(&Model);
    setItemDelegate(new CellDelegate(this));
    setSelectionMode(mode);
    setEditTriggers(NoEditTriggers);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ListBox::SetItems(std::vector<std::string> items)
{
    Texts = std::move(items);
    QStringList shown;
    shown.reserve(std::ssize(Texts));
    for (const std::string& item : Texts)
        shown.append(ShownText(item));
    // This resets the model, and the view then drops its selection and its current item.
    Model.setStringList(shown);
}

std::vector<bool> ListBox::Selection() const
{
    // There is one text for each model row, so every selected range lies inside the flags.
    // `bottom()` belongs to the range: rows 2 to 4 fill flags 2, 3 and 4.
    std::vector<bool> flags(Texts.size());
    for (const QItemSelectionRange& range : selectionModel()->selection())
        std::fill(flags.begin() + range.top(), flags.begin() + range.bottom() + 1, true);
    return flags;
}

void ListBox::SetSelection(const std::vector<bool>& flags)
{
    QItemSelection ranges;
    const int count = static_cast<int>(flags.size());
    // Each run of set flags becomes one range: 0 1 1 0 1 gives rows 1 to 2 and 4 to 4. After a
    // run, `row` stands on the clear flag behind it, which the loop's own step may skip.
    for (int row = 0; row < count; ++row) {
        const int first = row;
        while (row < count && flags[row])
            ++row;
        if (row > first)
            ranges.append({Model.index(first), Model.index(row - 1)});
    }
    // In one step Qt would compare every old range with every new one.
    clearSelection();
    selectionModel()->select(ranges, QItemSelectionModel::Select);
}

int ListBox::ItemIndex() const
{
    // The current item can be unselected, for instance after `SetSelection`, which leaves it where
    // it was. An invalid index counts as not selected.
    return selectionModel()->isSelected(currentIndex()) ? currentIndex().row() : -1;
}

void ListBox::SetItemIndex(int index)
{
    selectionModel()->setCurrentIndex(Model.index(index), QItemSelectionModel::ClearAndSelect);
    scrollTo(currentIndex());
}

int ListBox::ItemAt(QPoint position) const
{
    // `indexAt` counts from the viewport's corner, inside the frame. With the viewport at (1, 1),
    // position (5, 20) becomes (4, 19). The frame and the scroll bars lie outside and give -1.
    const QRect rows = viewport()->geometry();
    return rows.contains(position) ? indexAt(position - rows.topLeft()).row() : -1;
}

void ListBox::SetColumns(int count)
{
    // Must be above zero: `FitColumns` divides by it, and `resizeEvent` refits only then.
    Columns = count;
    setWrapping(true);
    setResizeMode(Adjust);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FitColumns();
}

QString ListBox::ShownText(const std::string& item) const
{
    return FromBytes(item);
}

void ListBox::mousePressEvent(QMouseEvent* event)
{
    // The right button opens a menu that works on the selection, and must not change it first.
    if (event->button() != Qt::LeftButton)
        return;
    PressedAt = event->pos();
    QListView::mousePressEvent(event);
    // Comes after Qt's handling, so that a receiver finds the new selection.
    emit Clicked();
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press counts as a full press: it sets `PressedAt` and emits `Clicked` again.
    mousePressEvent(event);
}

void ListBox::mouseMoveEvent(QMouseEvent* event)
{
    if (!PressedAt || !event->buttons().testFlag(Qt::LeftButton))
        return;
    if (!StartsDrags)
        return QListView::mouseMoveEvent(event);

    const int distance = (event->pos() - *PressedAt).manhattanLength();
    if (distance >= QApplication::startDragDistance() && indexAt(*PressedAt).isValid()) {
        // Cleared first, so that the same press can't start a second drag and its release isn't
        // passed on to the list.
        PressedAt.reset();
        DragFrom(this);
    }
}

void ListBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && std::exchange(PressedAt, std::nullopt))
        QListView::mouseReleaseEvent(event);
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    // Comparing the state before and after covers every key without a list of them. Down on the
    // last row changes nothing and so emits nothing.
    const auto state = [this] { return std::pair(currentIndex(), Selection()); };
    const auto before = state();
    QListView::keyPressEvent(event);
    if (state() != before)
        emit Clicked();
}

void ListBox::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    if (Columns > 0)
        FitColumns();
}

// With 3 columns, a viewport of 301 pixels gives cells 100 wide.
void ListBox::FitColumns()
{
    // One pixel to spare keeps the scroll bar away while all columns fit.
    setGridSize({(viewport()->width() - 1) / Columns, fontMetrics().height() + 2});
}

} // namespace kelvor
