#include "platform/desktop/DropDownList.h"

#include "platform/desktop/Text.h"

#include <QKeyEvent>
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

void DropDownList::showPopup()
{
    const QStringList texts = Model.stringList();
    if (!texts.isEmpty()) {
        const int room = 2 * style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        const QString longest = std::ranges::max(texts, {}, &QString::size);
        view()->setMinimumWidth(fontMetrics().horizontalAdvance(longest) + room);
    }
    QComboBox::showPopup();
}

void DropDownList::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    if (!Deliberate || typed.isEmpty() || !typed.front().isLetterOrNumber())
        return QComboBox::keyPressEvent(event);
    showPopup();
    view()->keyboardSearch(typed);
}

void DropDownList::wheelEvent(QWheelEvent* event)
{
    if (!Deliberate)
        QComboBox::wheelEvent(event);
}

} // namespace kelvor
