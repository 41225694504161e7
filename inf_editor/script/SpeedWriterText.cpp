/*
 * Turns the choices of the form into INF statements and types them into the memo. `WriteSpeedText`
 * opens a new entry first when the document asks for one, then inserts the item line and the class
 * block in one replacement and commits the memo. `ClassText` writes the common lines and leaves
 * the rest to the elevator or the trigger statements. Each statement starts with its own line
 * break, so optional ones can be left out without a gap.
 */
#include "inf_editor/script/SpeedWriterText.h"

#include "inf_editor/script/ItemLine.h"
#include "platform/host/DosText.h"

namespace kelvor {
namespace {

std::string NewItemLine(const SpeedWriterChoices& choices)
{
    if (choices.Item == ItemKind::Level)
        return LevelItemLine();
    if (choices.Item == ItemKind::Sector)
        return SectorItemLine(choices.SectorName);
    return LineItemLine(choices.SectorName, std::to_string(choices.LineNumber));
}

std::string ElevatorStatements(const SpeedWriterChoices& choices)
{
    std::string text;
    if (choices.Speed)
        text += "\r\n      speed: " + std::to_string(*choices.Speed);
    // Stops count from 0, and each message takes its stop's number: a count of 2 gives stop 0,
    // message 0, stop 1, message 1. A count of 0 gives no stop lines.
    for (int stop = 0; stop < choices.StopCount; ++stop) {
        text += "\r\n      stop: " + std::to_string(stop);
        if (choices.WithMessages)
            text += "\r\n        message: " + std::to_string(stop);
    }
    for (const std::string& slave : choices.SlavesOrClients)
        text += "\r\n      slave: " + slave;
    return text;
}

std::string TriggerStatements(const SpeedWriterChoices& choices)
{
    std::string text;
    for (const std::string& client : choices.SlavesOrClients) {
        // Unlike an elevator's, this message has no value behind its colon.
        text += "\r\n      client: " + client;
        if (choices.WithMessages)
            text += "\r\n        message: ";
    }
    return text;
}

std::string ClassText(const SpeedWriterChoices& choices)
{
    std::string text = "\r\n    class: " + choices.ClassName;
    if (choices.MasterOff)
        text += "\r\n      master: off";
    if (choices.EventMask)
        text += "\r\n      event_mask: " + std::to_string(*choices.EventMask);
    text += choices.Class == ClassKind::Elevator ? ElevatorStatements(choices)
                                                 : TriggerStatements(choices);
    // The text begins with a line break, which here puts the class line below "seq".
    return choices.WithSeq ? "  seq" + text + "\r\n  seqend" : text;
}

// The commit that follows gives the entry its text and its lines.
void StartNewItem(const ItemEditor& editor)
{
    // Must come first, while `CurrentItem` still names the entry that the memo's text belongs to.
    CommitMemoItem(editor);
    INFDocument& document = editor.Document;
    document.Entries.emplace(document.Entries.begin() + document.CurrentItem + 1);
    ShowEntry(editor, document.CurrentItem + 1);
    ++document.ItemCountDelta;
}

} // namespace

void WriteSpeedText(const ItemEditor& editor, const SpeedWriterChoices& choices)
{
    std::string text;
    if (editor.Document.NewItemMode) {
        StartNewItem(editor);
        AppendDosLine(text, NewItemLine(choices));
    }
    editor.Memo.ReplaceSelection(text + ClassText(choices));
    CommitMemoItem(editor);
}

} // namespace kelvor
