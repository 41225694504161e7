#include "platform/desktop/DropDownList.h"

#include "platform/desktop/Text.h"

#include <QListView>

namespace kelvor {

DropDownList::DropDownList(int visibleRows)
{
    setModel(&Model);
    setMaxVisibleItems(visibleRows);
    // Neither the box nor its list may measure every item: there can be thousands.
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(6);
    auto* const rows = new QListView;
    rows->setUniformItemSizes(true);
    setView(rows);
}

void DropDownList::SetItems(const std::vector<std::string>& items)
{
    Model.setStringList(FromBytes(items));
    setCurrentIndex(-1);
}

std::string DropDownList::ChosenText() const
{
    return ToBytes(currentText());
}

} // namespace kelvor
