// The INF text that the SpeedWriter makes of its form.
#pragma once

#include "inf_editor/script/Editing.h"

#include <optional>

namespace kelvor {

// In the order of their radio buttons.
enum class ItemKind { Sector, Line, Level };
enum class ClassKind { Elevator, Trigger };

struct SpeedWriterChoices {
    // For the item: line of a new item.
    ItemKind Item = ItemKind::Sector;
    std::string SectorName;
    int LineNumber = 0;

    bool WithSeq = false;
    ClassKind Class = ClassKind::Elevator;
    std::string ClassName;
    bool MasterOff = false;
    bool WithMessages = false;
    std::optional<int> EventMask;
    std::vector<std::string> SlavesOrClients;
    // A trigger ignores these two.
    std::optional<int> Speed;
    int StopCount = 0;
};

// Types the text into the memo and commits it: in `NewItemMode` as a new item behind the current
// one, otherwise at the caret.
void WriteSpeedText(const ItemEditor& editor, const SpeedWriterChoices& choices);

} // namespace kelvor
