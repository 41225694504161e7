// The controls of the main window.
#include "inf_editor/forms/Infedit.h"

#include "inf_editor/forms/Timepanl.h"
#include "platform/desktop/Messages.h"

namespace kelvor {
namespace {

// Builds the widgets of the editor's main window and connects their signals to TINFWindow's
// handlers. MakeControls is the way in: it makes the memo, then has MakePanelTop, MakePanelTop2
// and MakeMainStatusBar make the rest and stacks the results in one column. Controls that are
// needed later are kept in members, and those that need an open script are also gathered in
// ScriptControls. Tab order, editing font and disabling come last, since they use pointers that
// the panel functions set.
const std::vector<std::string> Keywords = {
    "adjoin: ",   "angle: ",    "center: ",  "class: ",       "clear_bits ",  "client: ",
    "complete ",  "done",       "elevator ", "entity_mask: ", "event_mask: ", "flags: ",
    "goto_stop ", "hold",       "item: ",    "key: blue",     "key: red",     "key: yellow",
    "m_trigger",  "master_off", "master_on", "message: ",     "next_stop",    "page: ",
    "prev_stop",  "set_bits ",  "slave: ",   "sound: ",       "stop: ",       "stop: @",
    "terminate",  "text: ",     "trigger ",  "wakeup"};

} // namespace

void TINFWindow::MakeControls()
{
    setObjectName("INFWindow");
    setWindowTitle("INF Editor");
    setFont(SansFont("System", 13));

    MemoItem = Named<Memo>("MemoItem");
    MemoItem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoItem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Connect(MemoItem, &Memo::Exited, this, &TINFWindow::MemoItemExit);
    // The handler takes the key and the modifiers, so a lambda passes them on inside Guarded. With
    // the window as context object, Qt drops the connection when the window is destroyed.
    connect(MemoItem, &Memo::KeyReleased, this, [this](int key, Qt::KeyboardModifiers modifiers) {
        Guarded(this, [&] { MemoItemKeyUp(key, modifiers); });
    });

    QBoxLayout* const middle =
        Row({MakeSpacer("PanelLeft", 9), MemoItem, MakeSpacer("PanelRight", 10)}, 0);
    // This must run before the lines below: MakePanelTop registers its buttons in ScriptControls,
    // and MakePanelTop2 sets the three list pointers. Only the middle row has a weight, so the
    // memo takes the height that is left over.
    setLayout(Column(
        {MakePanelTop(), MakePanelTop2(), {middle, 1}, LayoutPart::Gap(4), MakeMainStatusBar()},
        0));
    // Qt's own tab order follows the making of the widgets, not their place on the screen, and the
    // memo was made before the lists.
    SetTabOrder({CBItems, MemoItem, CBSecList, CBKeywords});
    SetEditingFont(FixedFont("Courier New", 11));

    // The script buttons are in the list already; these three join them, so that one call switches
    // the whole group.
    ScriptControls.insert(ScriptControls.end(), {CBItems, MemoItem, CBKeywords});
    SetEnabled(ScriptControls, false);
    // Kept out of ScriptControls because a script may have no sector list: enabling the group must
    // not enable this one with it.
    CBSecList->setEnabled(false);
}

QWidget* TINFWindow::MakePanelTop()
{
    const auto button = [this](const char* name, const char* icon, const char* hint,
                               void (TINFWindow::*handler)()) {
        QToolButton* const made = MakeSpeedButton(name, icon, hint);
        OnClick(made, this, handler);
        return made;
    };
    // Makes a button that needs an open script. `emplace_back` returns the stored pointer, so a
    // button is made, registered and handed to the tool bar in one expression. Open and Font use
    // plain `button`, and so stay enabled without a script.
    const auto scriptButton = [&](auto... design) {
        return ScriptControls.emplace_back(button(design...));
    };

    QWidget* const helpPanel = MakeSpacer("Panel1", 65);
    helpPanel->setLayout(Row({MakeHelpButton("Help|Open the INF Editor Help File"),
                              MakeAboutButton(), LayoutPart::Spring()},
                             1));
    PanelINFName = Named<Panel>("PanelINFName", 111);
    PanelINFName->setFont(SansFont("System", 13, QFont::Bold));
    SetHint(PanelINFName, "INF Name|Name of the currently selected INF");

    const LayoutPart gap = LayoutPart::Gap(8);
    // Parts stand from left to right in the order of this list. The spring takes up the spare
    // width and so pushes the help panel and the INF name to the right end.
    return MakeToolBar(
        "PanelTop",
        {MakeExitButton("Exit|Exit INF Editor"), gap,
         button("SpeedButtonOpen", "folder-open", "Open...|Open an INF file",
                &TINFWindow::SpeedButtonOpenClick),
         scriptButton("SpeedButtonSave", "save", "Save|Save the INF file",
                      &TINFWindow::SpeedButtonSaveClick),
         gap,
         scriptButton("SpeedButtonFind", "find", "Find...|Find... (not implemented yet)",
                      &TINFWindow::SpeedButtonFindClick),
         scriptButton("SpeedButtonREplace", "replace",
                      "Replace...|Replace... (not implemented yet)",
                      &TINFWindow::SpeedButtonREplaceClick),
         gap,
         scriptButton("SpeedButtonNewItem", "item-new",
                      "New Item|Insert a new INF item:", &TINFWindow::SpeedButtonNewItemClick),
         scriptButton(
             "SpeedButtonDeleteItem", "item-delete",
             "Delete Item|Delete the current INF item:", &TINFWindow::SpeedButtonDeleteItemClick),
         scriptButton("SpeedButtonReorder", "reorder", "Reorder|Reorder INF items",
                      &TINFWindow::SpeedButtonReorderClick),
         scriptButton("SpeedButtonRecalc", "recalc",
                      "Recalc ITEMS| Recalculate the correct ITEMS value",
                      &TINFWindow::SpeedButtonRecalcClick),
         gap, button("SBFont", "font", "Choose Font...", &TINFWindow::SBFontClick),
         LayoutPart::Spring(), helpPanel, PanelINFName, MakeSpacer("PanelTopRight", 19)});
}

QWidget* TINFWindow::MakePanelTop2()
{
    CBItems = Hinted<DropDownList>(
        "CBItems", "Selectable list of all the items in the currently selected INF", 20);
    CBSecList =
        Hinted<DropDownList>("CBSecList", "Selectable list of sectors for Quick Typing", 20);
    CBKeywords =
        Hinted<DropDownList>("CBKeywords", "Selectable list of keywords for Quick Typing", 30);
    // The keywords are fixed, so they are filled in here once; the other two lists depend on the
    // script that is open.
    CBKeywords->SetItems(Keywords);
    CBSecList->AvoidPassingChoices();
    CBKeywords->AvoidPassingChoices();
    // `activated` is sent for the user's choices alone, so filling a list from code runs no
    // handler. It is also sent when the chosen entry is the current one already, so the same
    // keyword can be picked twice in a row.
    Connect(CBItems, &QComboBox::activated, this, &TINFWindow::CBItemsChange);
    Connect(CBSecList, &QComboBox::activated, this, &TINFWindow::CBSecListClick);
    Connect(CBKeywords, &QComboBox::activated, this, &TINFWindow::CBKeywordsClick);

    // The lists share the width so that a whole item: line shows at the window's first size.
    QWidget* const bar = MakeToolBar(
        "PanelTop2",
        {LayoutPart::Gap(8), {CBItems, 3}, {CBSecList, 1}, {CBKeywords, 1}, LayoutPart::Gap(9)});
    bar->layout()->setContentsMargins(1, 4, 1, 4);
    return bar;
}

// The text line is kept in a member for later messages. The clock needs none, as it refreshes
// itself by its own timer.
QWidget* TINFWindow::MakeMainStatusBar()
{
    SP_Text = Named<StatusLine>("SP_Text");
    SetHint(SP_Text, "Shows status or context sensitive help");
    auto* const clock = Named<TTimePanel>("TimePanel1");
    SetHint(clock, "Time|Show the current time");
    return MakeStatusBar("StatusBar", {{SP_Text, 1}, clock});
}

// All four controls must exist by now, as none is tested for null. The list's type is spelled out
// because the pointers differ in type and none could be deduced.
void TINFWindow::SetEditingFont(const QFont& font)
{
    for (QWidget* const control :
         std::initializer_list<QWidget*>{CBItems, MemoItem, CBSecList, CBKeywords})
        control->setFont(font);
}

} // namespace kelvor
