// Controls without a window, for running the rules by themselves.
#pragma once

#include "gob_manager/archive/GobArchive.h"
#include "inf_editor/script/Document.h"
#include "tests/support/Files.h"

#include <functional>
#include <set>

namespace kelvor {

// Starts with every item selected.
struct FakeList final : SelectableList {
    FakeList(Strings names) : Names(std::move(names)), Flags(Names.size(), true) {}

    const Strings& Items() const override { return Names; }
    std::vector<bool> Selection() const override { return Flags; }
    void SetSelection(const std::vector<bool>& flags) override { Flags = flags; }

    Strings Names;
    std::vector<bool> Flags;
};

struct FakeGauge final : ProgressGauge {
    void SetMaxValue(int steps) override { MaxValue = steps; }
    void SetProgress(int steps) override
    {
        Positions.push_back(steps);
        OnProgress(steps);
    }
    void KeepPainting() override { PaintedAt.insert(Positions.back()); }

    int MaxValue = -1;
    std::vector<int> Positions;
    std::set<int> PaintedAt; // the positions at which a long step was under way
    std::function<void(int)> OnProgress = [](int) {};
};

struct FakeUser final : TransferUser {
    bool Confirm(const std::string& question) override
    {
        Questions.push_back(question);
        return Answers.at(Questions.size() - 1) == 'y';
    }
    void Report(const std::string& message) override { Reports.push_back(message); }

    std::string Answers; // a "y" or an "n" for each question
    Strings Questions;
    Strings Reports;
};

struct FakeWarnings final : ScriptWarnings {
    void WarnDubious(const std::string& line, const std::string& replacement) override
    {
        Dubious.emplace_back(line, replacement);
    }
    void WarnLinesCut() override { ++Cuts; }

    std::vector<std::pair<std::string, std::string>> Dubious;
    int Cuts = 0;
};

} // namespace kelvor
