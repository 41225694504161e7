// An INF script in memory: the header, then one entry for each item.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kelvor {

constexpr const char* HeaderText = "-- INF Header --";

struct INFEntry {
    std::string Text; // under which it is listed: its item: line, or `HeaderText`
    std::vector<std::string> ItemLines;

    bool operator==(const INFEntry&) const = default;
};

// Once a script has been read there is at least one entry, and `CurrentItem` names one.
struct INFDocument {
    std::string INFFileName;
    std::string SectorListFileName; // empty when the script has no sector list
    std::vector<INFEntry> Entries;
    std::size_t CurrentItem = 0; // the entry that the memo shows

    bool FileLoaded = false;
    bool FileModified = false;
    bool NewItemMode = false;         // the SpeedWriter makes a new item, or types into this one
    std::int16_t ParsedItemCount = 0; // item: lines read behind the items line
    std::int16_t ItemCountDelta = 0;  // items added less items deleted since then

    std::vector<std::string> EntryTexts() const
    {
        std::vector<std::string> texts;
        texts.reserve(Entries.size());
        for (const INFEntry& entry : Entries)
            texts.push_back(entry.Text);
        return texts;
    }
};

// Tells the user where a read or a commit has changed more than the layout.
class ScriptWarnings {
public:
    virtual void WarnDubious(const std::string& line, const std::string& replacement) = 0;
    virtual void WarnLinesCut() = 0;

protected:
    ~ScriptWarnings() = default;
};

} // namespace kelvor
