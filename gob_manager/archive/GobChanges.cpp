// Adding and removing: which entries and files go into the rebuilt archive.
#include "gob_manager/archive/GobArchive.h"

#include "gob_manager/archive/GobRebuild.h"
#include "platform/host/Paths.h"

#include <unordered_map>

namespace kelvor {
namespace {

// The selected files that can become entries, and what becomes of each.
class Additions {
public:
    // Goes through the rows in list order, so of two names that differ only in case the first is
    // taken and the second refused.
    Additions(const std::string& directory, const SelectableList& fileList,
              const RebuildPaths& paths)
    {
        const std::vector<bool> selection = fileList.Selection();
        for (std::size_t row = 0; row < selection.size(); ++row) {
            if (selection[row])
                Consider(row, fileList.Items()[row], directory, paths);
        }
    }

    std::size_t Count() const { return Candidates.size(); }
    // One line for each file that was turned down.
    const std::string& Refusals() const { return RefusalLines; }

    // Asks, if a file of the entry's name is still to be added. True when the entry goes.
    bool Replace(const GobEntry& entry, SelectableList& fileList, TransferUser& user)
    {
        // File names are stored under their upper-case form, so the entry's name must be converted
        // likewise. An archive may hold several entries of one name, and each of them comes to the
        // same candidate.
        const auto found = ByEntryName.find(UpperCase(entry.NameText()));
        if (found == ByEntryName.end() || Candidates[found->second].Declined)
            return false;

        Candidate& candidate = Candidates[found->second];
        // The assignment is also the result: it notes that an entry has gone and returns true.
        // With A.BM twice in the archive, Yes and then No drops the first entry, keeps the second
        // and still adds the file. No at the first question declines the file, and the second
        // entry stays without a question.
        if (user.Confirm("Replace " + entry.NameText()))
            return candidate.HasDroppedEntry = true;
        // Once an entry has made room for the file, the file must come.
        if (!candidate.HasDroppedEntry) {
            candidate.Declined = true;
            Deselect(fileList, candidate.Row);
        }
        return false;
    }

    // Complete only after `Replace` has seen every entry, since each answer can still decline a
    // file.
    std::vector<AddedFile> Files() const
    {
        std::vector<AddedFile> files;
        for (const Candidate& candidate : Candidates) {
            if (!candidate.Declined)
                files.push_back(candidate.File);
        }
        return files;
    }

private:
    struct Candidate {
        std::size_t Row = 0;
        AddedFile File;
        bool Declined = false;
        bool HasDroppedEntry = false;
    };

    // The check for duplicates must come last, because `emplace` also registers the name. A file
    // refused for another reason thus doesn't block a later one. The index it stores is the place
    // that `push_back` fills right after.
    void Consider(std::size_t row, const std::string& name, const std::string& directory,
                  const RebuildPaths& paths)
    {
        const AddedFile file{.Path = JoinPath(directory, name), .EntryName = UpperCase(name)};
        if (paths.Include(file.Path))
            Refuse(name, "This is the archive or one of its temporary files");
        else if (name.size() > GobEntry::MaxNameLength)
            Refuse(name, "The name is longer than 12 characters");
        else if (name.find_first_of(GobEntry::PathSeparators) != std::string::npos)
            Refuse(name, "The name holds a colon or a backslash");
        else if (!ByEntryName.emplace(file.EntryName, Candidates.size()).second)
            Refuse(name, "Another selected file has the same name but for its case");
        else
            Candidates.push_back({.Row = row, .File = file});
    }

    void Refuse(const std::string& name, const std::string& reason)
    {
        RefusalLines += '\n' + name + ": " + reason;
    }

    static void Deselect(SelectableList& list, std::size_t row)
    {
        // The list takes its selection only as a whole, so it is read, changed in one row and
        // written back.
        std::vector<bool> selection = list.Selection();
        selection[row] = false;
        list.SetSelection(selection);
    }

    // Nothing is ever removed from this list, not even a declined candidate, so the indices in
    // `ByEntryName` stay valid.
    std::vector<Candidate> Candidates;
    std::unordered_map<std::string, std::size_t> ByEntryName;
    std::string RefusalLines;
};

} // namespace

void AddGobFiles(const std::string& directory, const std::string& archivePath,
                 SelectableList& fileList, ProgressGauge* gauge, TransferUser& user)
{
    const RebuildPaths paths(archivePath);
    Additions additions(directory, fileList, paths);
    if (!additions.Refusals().empty())
        user.Report("These files can't be added:" + additions.Refusals());
    if (additions.Count() == 0)
        return;

    GobRebuild rebuild(paths);
    // An upper limit, as the answers aren't known yet: with 3 files and 10 entries of which one is
    // replaced, 13 steps are announced and `Run` makes 9 + 3 = 12.
    GaugeRun progress(gauge, additions.Count() + rebuild.OldEntries().size());
    // All questions come first, so that the archive keeps its name while the user thinks.
    std::vector<GobEntry> kept;
    for (const GobEntry& entry : rebuild.OldEntries()) {
        if (!additions.Replace(entry, fileList, user))
            kept.push_back(entry);
    }
    // The kept entries stay in their old order, and the new files follow them.
    rebuild.Run(kept, additions.Files(), progress);
}

void RemoveGobFiles(const std::string& archivePath, const SelectableList& entryList,
                    ProgressGauge* gauge)
{
    const SelectedNames selected(entryList);
    if (selected.Count() == 0)
        return;

    GobRebuild rebuild{RebuildPaths(archivePath)};
    GaugeRun progress(gauge, rebuild.OldEntries().size());
    std::vector<GobEntry> kept = rebuild.OldEntries();
    // Drops each entry that matches, so several of one name go together. If none matches, the
    // archive is still rewritten with all its entries.
    std::erase_if(kept, [&](const GobEntry& entry) { return selected.Match(entry); });
    rebuild.Run(kept, {}, progress);
}

} // namespace kelvor
