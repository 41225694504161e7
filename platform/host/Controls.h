// What the rules below the windows need of a list, a gauge and a memo, free of any toolkit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelvor {

class SelectableList {
public:
    virtual const std::vector<std::string>& Items() const = 0;
    // One flag for each item. The selection moves as a whole: item by item is far too slow.
    virtual std::vector<bool> Selection() const = 0;
    virtual void SetSelection(const std::vector<bool>& flags) = 0;

    std::vector<std::string> SelectedItems() const
    {
        const std::vector<bool> flags = Selection();
        std::vector<std::string> selected;
        for (std::size_t i = 0; i < flags.size(); ++i) {
            if (flags[i])
                selected.push_back(Items()[i]);
        }
        return selected;
    }

protected:
    ~SelectableList() = default;
};

class ProgressGauge {
public:
    virtual void SetMaxValue(int steps) = 0;
    virtual void SetProgress(int steps) = 0;
    // For the middle of a long step.
    virtual void KeepPainting() = 0;

protected:
    ~ProgressGauge() = default;
};

// Editable lines of 8-bit text. Every change, by the user or the program, sets the modified flag.
// In a text that is put in, CR LF breaks the line.
class TextMemo {
public:
    virtual std::vector<std::string> Lines() const = 0;
    // Shows another text altogether: undo can't bring the old one back.
    virtual void SetLines(const std::vector<std::string>& lines) = 0;
    // The caret keeps its place in the text.
    virtual void ReplaceLine(std::size_t index, std::string_view text) = 0;
    // Leaves the caret behind the new text.
    virtual void ReplaceSelection(std::string_view text) = 0;

    virtual bool Modified() const = 0;
    virtual void ClearModified() = 0;

protected:
    ~TextMemo() = default;
};

} // namespace kelvor
