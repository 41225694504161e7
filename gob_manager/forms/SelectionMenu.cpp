/*
 * Builds the right-click menus of the file list and the entry list from one class. Every item
 * carries a rule that takes a list, and triggering the item runs the rule, under Guarded, on the
 * list that the menu was made for. The rules for extensions and levels also get the menu's
 * NameCase. Each menu is a child of its list, so Qt deletes it together with the list.
 */
#include "gob_manager/forms/SelectionMenu.h"

#include "gob_manager/archive/Selection.h"
#include "platform/desktop/Messages.h"

#include <QMenu>

#include <array>

namespace kelvor {
namespace {

// Each group is followed by a separator.
const std::vector<const char*> ExtensionGroups[] = {
    {"3DO", "BM", "FME", "PAL", "WAX"},
    {"GMD", "VOC"},
    {"LST", "LVL", "MSG", "TXT", "VUE"},
};

// In upper case, like the extensions above, because with NameCase::Upper they are compared letter
// for letter with the stored names.
constexpr const char* Levels[] = {"SECBASE",  "TALAY",    "SEWERS",   "TESTBASE", "GROMAS",
                                  "DTENTION", "RAMSHED",  "ROBOTICS", "NARSHADA", "JABSHIP",
                                  "IMPCITY",  "FUELSTAT", "EXECUTOR", "ARC"};

// All that differs between the two menus.
struct MenuDesign {
    const char* Name;
    // Ends the object name of each item, which keeps the two menus apart: the item for BM is
    // SelectBM1 in one and SelectBM2 in the other.
    const char* ItemSuffix;
    const char* DeselectName;
    // One name for the separator before the extension groups and one for each group: 1 + 3 = 4. A
    // further group needs a further name here, or the constructor reads past the end.
    std::array<const char*, 4> SeparatorNames;
    NameCase Case;
};

class SelectionMenu : public QMenu {
public:
    SelectionMenu(ListBox* list, const MenuDesign& design) : QMenu(list), List(list), Design(design)
    {
        setObjectName(design.Name);
        AddItem(this, "SelectAll", "Select All", SelectAll)->setStatusTip("Select All files");
        AddItem(this, design.DeselectName, "DeSelect All", DeselectAll)
            ->setStatusTip("Deselect All files");
        AddItem(this, "InvertSelection", "Invert Selection", InvertSelection);

        auto separatorName = design.SeparatorNames.begin();
        addSeparator()->setObjectName(*separatorName++);
        for (const std::vector<const char*>& group : ExtensionGroups) {
            for (const char* const extension : group)
                AddExtensionItem(extension);
            addSeparator()->setObjectName(*separatorName++);
        }

        QMenu* const levels = addMenu("Select Level");
        levels->menuAction()->setObjectName(QString("Levels") + design.ItemSuffix);
        for (const char* const level : Levels)
            AddLevelItem(levels, level);
    }

private:
    void AddExtensionItem(const char* extension)
    {
        AddItem(this, QString("Select") + extension, QString("Select *.") + extension,
                [=, this](SelectableList& list) {
                    // The rule compares extensions with their dot, so BM is passed on as .BM.
                    SelectExtension(list, '.' + std::string(extension), Design.Case);
                });
    }

    void AddLevelItem(QMenu* menu, const char* level)
    {
        AddItem(menu, QString("Select") + level, QString("Select %1.*").arg(level),
                [=, this](SelectableList& list) { SelectLevel(list, level, Design.Case); });
    }

    QAction* AddItem(QMenu* menu, const QString& name, const QString& caption,
                     const std::function<void(SelectableList&)>& rule)
    {
        // An item's hint is sent to its parent, and has to arrive in the list's window.
        auto* const item = new QAction(caption, List);
        item->setObjectName(name + Design.ItemSuffix);
        // The outer lambda copies the rule, since the parameter is gone by the time the item is
        // triggered.
        connect(item, &QAction::triggered, this,
                [=, this] { Guarded(List, [&] { rule(*List); }); });
        // Adding an action doesn't pass on its ownership: the item still belongs to the list.
        menu->addAction(item);
        return item;
    }

    ListBox* List;
    MenuDesign Design;
};

void Attach(ListBox* list, const MenuDesign& design)
{
    auto* const menu = new SelectionMenu(list, design);
    // Without this policy Qt doesn't emit the signal connected below.
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(list, &QWidget::customContextMenuRequested, menu, [=](QPoint position) {
        // Scrolling widgets report the position relative to their viewport, so mapping it from the
        // list itself would be off by the frame.
        menu->popup(list->viewport()->mapToGlobal(position));
    });
}

} // namespace

void AttachFSPopupMenu(ListBox* fileList)
{
    Attach(fileList, {"FSPopupMenu", "1", "DeselectAll", {"N2", "N3", "N5", "N6"}, NameCase::Any});
}

void AttachGOBPopupMenu(ListBox* entryList)
{
    Attach(entryList, {"GOBPopupMenu",
                       "2",
                       "DeSelectAll",
                       {"MenuItem3", "MenuItem9", "MenuItem12", "MenuItem18"},
                       NameCase::Upper});
}

} // namespace kelvor
