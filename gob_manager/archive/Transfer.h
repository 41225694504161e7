// What extracting, adding and removing have in common.
#pragma once

#include "gob_manager/archive/GobFormat.h"
#include "platform/host/Ascii.h"
#include "platform/host/Controls.h"

#include <functional>
#include <unordered_set>

namespace kelvor {

// Moves a gauge, if there is one, and puts it back to 0 however the work ends.
class GaugeRun {
public:
    GaugeRun(ProgressGauge* gauge, std::size_t steps) : Gauge(gauge)
    {
        if (Gauge)
            Gauge->SetMaxValue(static_cast<int>(steps));
        Show(0);
    }
    GaugeRun(const GaugeRun&) = delete;
    ~GaugeRun() { Show(0); }

    void Step() { Show(++Progress); }

    // Runs file work that may take long, and keeps the gauge's window painted until it has ended
    // or thrown. The work runs on another thread, so it must neither ask the user nor step.
    void Await(const std::function<void()>& work);
    // `CopyBytes`, awaited if there is much to copy.
    void Copy(InputFile& source, OutputFile& target, std::int32_t count);

private:
    void Show(int progress)
    {
        if (Gauge)
            Gauge->SetProgress(progress);
    }

    ProgressGauge* Gauge;
    int Progress = 0;
};

// The names that are selected in the entry list.
class SelectedNames {
public:
    explicit SelectedNames(const SelectableList& list)
    {
        for (const std::string& name : list.SelectedItems())
            UpperCaseNames.insert(UpperCase(name));
    }

    // Of the selected items: two that differ only in case count as two.
    std::size_t Count() const { return UpperCaseNames.size(); }
    bool Match(const GobEntry& entry) const
    {
        return UpperCaseNames.contains(UpperCase(entry.NameText()));
    }

private:
    std::unordered_multiset<std::string> UpperCaseNames;
};

} // namespace kelvor
