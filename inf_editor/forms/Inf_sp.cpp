/*
 * Collects the choices for a piece of generated script text; the text itself is written elsewhere.
 * The constructor builds the controls in three groups, then connects them and brings their enabled
 * states into line. On each Execute, FormActivate resets some controls and loads the sector names,
 * then the modal form runs. BNOkClick gathers the controls into Choices, which Execute moves out
 * to its caller. The names come from one file and serve both the item's sector and the slaves or
 * clients.
 */
#include "inf_editor/forms/Inf_sp.h"

#include "inf_editor/script/SectorList.h"
#include "platform/desktop/Hints.h"
#include "platform/desktop/Messages.h"
#include "platform/desktop/Widgets.h"

namespace kelvor {
namespace {

// The text of the chosen entry is passed on as ClassName, so a change of spelling here changes the
// result of the form.
const std::vector<std::string> ElevatorClasses = {
    "elevator basic",        "elevator change_light", "elevator change_wall_light",
    "elevator door",         "elevator door_mid",     "elevator inv",
    "elevator morph_move1",  "elevator morph_move2",  "elevator morph_spin1",
    "elevator morph_spin2",  "elevator move_ceiling", "elevator move_fc",
    "elevator move_floor",   "elevator rotate_wall",  "elevator scroll_ceiling",
    "elevator scroll_floor", "elevator scroll_wall",  "elevator teleporter chute"};

const std::vector<std::string> TriggerClasses = {"trigger", "trigger single", "trigger standard",
                                                 "trigger switch1", "trigger toggle"};

// Event i stands for bit i of the event mask.
const std::vector<std::string> Events = {"WALK FROM INSIDE",
                                         "WALK FROM OUTSIDE",
                                         "ENTER SECTOR",
                                         "LEAVE SECTOR",
                                         "NUDGE FROM INSIDE",
                                         "NUDGE FROM OUTSIDE",
                                         "BLAST",
                                         "??",
                                         "FIRE",
                                         "JUMP"};

// Using the list checks the box; unchecking the box clears the list.
void Pair(QCheckBox* box, ListBox* list)
{
    // setChecked doesn't raise clicked, so checking the box from here can't set off the handler
    // below. That handler answers the user's own clicks, and clearing the box from code would
    // leave the list's selection alone.
    QObject::connect(list, &ListBox::Clicked, box, [=] { box->setChecked(true); });
    QObject::connect(box, &QCheckBox::clicked, list, [=](bool checked) {
        if (!checked)
            list->clearSelection();
    });
}

} // namespace

TINFSpeedWriter::TINFSpeedWriter(QWidget* owner)
    : Dialog(owner, "INFSpeedWriter", "INF SpeedWriter")
{
    auto* const bevel = Named<QFrame>("Bevel1");
    bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    // The three Make functions create the controls and fill the member pointers, which are null
    // until then. The tab order, the connections and the pairing below therefore have to come
    // after this.
    QBoxLayout* const form = Column(
        {MakeItemBand(), bevel, {Row({MakeClassColumn(), {MakeListColumns(), 1}}, 10), 1}}, 6, 8);
    auto* const statusLine =
        Hinted<StatusLine>("SP_Text", "Shows status or context sensitive help");
    setLayout(Column({{form, 1}, MakeStatusBar("StatusBar", {statusLine})}, 0));
    SetTabOrder({LBSlaCli, BNOk, BNCancel});
    SetFixedSize({504, 397});

    Connect(RG_Item, &RadioGroup::ChoiceChanged, this, &TINFSpeedWriter::RG_ItemClick);
    Connect(RG_Class, &RadioGroup::ChoiceChanged, this, &TINFSpeedWriter::RG_ClassClick);
    Pair(CBEventMask, LBEventMask);
    Pair(CBSlaCli, LBSlaCli);
    OnClick(BNOk, this, &TINFSpeedWriter::BNOkClick);
    // Both handlers run once by hand, so that the enabled controls and the slave: or client:
    // caption fit the starting choices.
    RG_ItemClick();
    RG_ClassClick();
}

std::optional<SpeedWriterChoices> TINFSpeedWriter::Execute(const INFDocument& document)
{
    // Errors are reported on the parent because this dialog isn't on screen yet. The form still
    // opens afterwards, so a sector list that can't be read doesn't prevent its use.
    Guarded(parentWidget(), [&] { FormActivate(document); });
    ShowModal();
    // Choices is emptied as it is returned, so cancelling the next run doesn't bring back these
    // values.
    return std::exchange(Choices, std::nullopt);
}

QLayout* TINFSpeedWriter::MakeItemBand()
{
    RG_Item = Hinted<RadioGroup>("RG_Item",
                                 "Choose between sector, line or level for the item: statement",
                                 " item: ", QStringList{"&sector", "&line", "le&vel"});
    LabelSecName = Named<QLabel>("LabelSecName", "Sector Name");
    CBSectors = Hinted<DropDownList>(
        "CBSectors", "Choose a sector name for the item: statement (sector and line only)");
    LabelNum = Named<QLabel>("LabelNum", "&num:");
    EDNum = Hinted<SpinEdit>("EDNum", "Choose a line num: for the item: statement (line only)", 0,
                             99, 1);
    EDNum->DisableTyping();
    // The buddy makes the label's shortcut, Alt+N, move the focus to the number.
    LabelNum->setBuddy(EDNum);

    BNOk = MakeOkButton("BNOk");
    SetHint(BNOk, "", "Accept the values and let SpeedWriter generate the code");
    BNCancel = MakeCancelButton("BNCancel");
    SetHint(BNCancel, "", "Cancel SpeedWriter");

    const LayoutPart spring = LayoutPart::Spring();
    return Row({RG_Item,
                {Column({spring, LabelSecName, CBSectors, spring}), 1},
                Column({spring, LabelNum, EDNum, spring}),
                LayoutPart::Gap(20),
                Column({BNOk, BNCancel, spring})},
               12);
}

QLayout* TINFSpeedWriter::MakeClassColumn()
{
    CBSeq = Hinted<QCheckBox>("CBSeq", "Include seq/seqend pair (uncheck for a second class: only)",
                              "se&q/seqend");
    RG_Class = Hinted<RadioGroup>("RG_Class",
                                  "Choose between elevator and trigger for the class: statement",
                                  " class: ", QStringList{"&elevator", "&trigger"});
    CBElevators = Hinted<DropDownList>("CBElevators", "Select the kind of elevator", 18);
    CBElevators->SetItems(ElevatorClasses);
    CBElevators->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    CBTriggers = Hinted<DropDownList>("CBTriggers", "Select the kind of trigger");
    CBTriggers->SetItems(TriggerClasses);

    CBMasterOFF =
        Hinted<QCheckBox>("CBMasterOFF", "Include the master: off statement", "master: off");
    CBMessage = Hinted<QCheckBox>(
        "CBMessage", "Include a message: statement for each stop: statement", "&message:");
    CBStop = Hinted<QCheckBox>("CBStop", "Include stop: statements", "stop:");
    SpinEDStop = Hinted<SpinEdit>("SpinEDStop", "Number of stop: statements", 0, 99, 3);
    CBSpeed = Hinted<QCheckBox>("CBSpeed", "Include speed: statement", "speed:");
    SpinEDSpeed = Hinted<SpinEdit>("SpinEDSpeed", "Effectiv speed", 0, 9999, 10);
    SpinEDSpeed->setSingleStep(10);
    // These defaults are set once at construction and not in FormActivate, which is why the user's
    // later changes last between runs.
    for (QCheckBox* const box : {CBSeq, CBMessage, CBStop})
        box->setChecked(true);

    return Column({CBSeq, RG_Class, CBElevators, CBTriggers, CBMasterOFF, CBMessage,
                   Row({{CBStop, 1}, {SpinEDStop, 1}}), Row({{CBSpeed, 1}, {SpinEDSpeed, 1}})},
                  4);
}

QLayout* TINFSpeedWriter::MakeListColumns()
{
    CBEventMask =
        Hinted<QCheckBox>("CBEventMask", "Include an event_mask: statement", "event_mask:");
    LBEventMask =
        Hinted<ListBox>("LBEventMask", "Select the event(s) that will effectively trigger",
                        ListBox::ExtendedSelection);
    LBEventMask->SetItems(Events);
    // The width is that of the widest event name plus the frame on both sides, so it has to be
    // worked out after the items are set.
    LBEventMask->setMinimumWidth(LBEventMask->sizeHintForColumn(0) + 2 * LBEventMask->frameWidth());
    CBSlaCli = Hinted<QCheckBox>("CBSlaCli", "Include a slave: or client: statement", "slave:");
    LBSlaCli = Hinted<ListBox>(
        "LBSlaCli", "Select the slave(s) or client(s) for the current elevator or trigger",
        ListBox::ExtendedSelection);
    LBSlaCli->setMinimumWidth(120);

    return Row({{Column({CBEventMask, LBEventMask}, 4), 1}, {Column({CBSlaCli, LBSlaCli}, 4), 1}},
               10);
}

void TINFSpeedWriter::FormActivate(const INFDocument& document)
{
    // Without new item mode the item controls are disabled, though their values are still read by
    // BNOkClick.
    SetEnabled({RG_Item, CBSectors}, document.NewItemMode);
    RG_Item->SetItemIndex(static_cast<int>(ItemKind::Sector));
    CBMasterOFF->setChecked(false);
    BNOk->setFocus(); // left on Cancel, it would turn Enter into Cancel

    // When the list can't be read, this script's names stay; those of an earlier script must not.
    if (std::exchange(LastScript, document.INFFileName) != document.INFFileName) {
        CBSectors->SetItems({});
        LBSlaCli->SetItems({});
    }
    if (!document.SectorListFileName.empty()) {
        // The file is read once and the second list copies the names from the first. If loading
        // throws, neither list is touched.
        LBSlaCli->SetItems(LoadSectorList(document.SectorListFileName));
        CBSectors->SetItems(LBSlaCli->Items());
    }
}

void TINFSpeedWriter::RG_ItemClick()
{
    // The cast needs ItemKind to keep its values in the order of the radio buttons: sector, line,
    // level. ClassKind has the same tie to its own buttons, elevator and trigger.
    const auto kind = static_cast<ItemKind>(RG_Item->ItemIndex());
    SetEnabled({LabelNum, EDNum}, kind == ItemKind::Line);
    LabelSecName->setEnabled(kind != ItemKind::Level);
}

void TINFSpeedWriter::RG_ClassClick()
{
    const bool isElevator = static_cast<ClassKind>(RG_Class->ItemIndex()) == ClassKind::Elevator;
    SetEnabled({CBElevators, CBStop, SpinEDStop, CBSpeed, SpinEDSpeed}, isElevator);
    CBTriggers->setEnabled(!isElevator);
    // One box and list serve both statements, so the caption is what tells the user which of them
    // is meant.
    CBSlaCli->setText(isElevator ? "slave:" : "client:");
}

void TINFSpeedWriter::BNOkClick()
{
    const auto kind = static_cast<ClassKind>(RG_Class->ItemIndex());
    // Options whose box is unchecked are passed on as absent: no mask, no speed, an empty list of
    // names or a stop count of 0. The values left in their controls are not lost and show again on
    // the next run.
    Choices = {
        .Item = static_cast<ItemKind>(RG_Item->ItemIndex()),
        .SectorName = CBSectors->ChosenText(),
        .LineNumber = EDNum->Value(),
        .WithSeq = CBSeq->isChecked(),
        .Class = kind,
        .ClassName = (kind == ClassKind::Elevator ? CBElevators : CBTriggers)->ChosenText(),
        .MasterOff = CBMasterOFF->isChecked(),
        .WithMessages = CBMessage->isChecked(),
        .EventMask = CBEventMask->isChecked() ? std::optional(EventMask()) : std::nullopt,
        .SlavesOrClients =
            CBSlaCli->isChecked() ? LBSlaCli->SelectedItems() : std::vector<std::string>(),
        .Speed = CBSpeed->isChecked() ? std::optional(SpinEDSpeed->Value()) : std::nullopt,
        .StopCount = CBStop->isChecked() ? SpinEDStop->Value() : 0,
    };
}

int TINFSpeedWriter::EventMask() const
{
    // With nothing selected the mask is 0, which differs from the empty optional that BNOkClick
    // passes when the box is unchecked.
    int mask = 0;
    int bit = 0;
    for (const bool selected : LBEventMask->Selection())
        mask |= int{selected} << bit++;
    return mask;
}

} // namespace kelvor
