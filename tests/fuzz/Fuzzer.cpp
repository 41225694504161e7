// The libFuzzer entry for every reader; the environment variable READER chooses one.
#include "inf_editor/script/Reader.h"
#include "inf_editor/script/SectorList.h"
#include "inf_editor/script/Writer.h"
#include "listers/Lister.h"
#include "listers/console/ConsoleLib.h"
#include "listers/console/devices/EscapeSequences.h"
#include "platform/host/DosText.h"
#include "platform/host/IniFile.h"
#include "tests/support/FakeControls.h"

#include <filesystem>
#include <map>

namespace kelvor {
namespace {

// Aborting makes libFuzzer record the input as a crash, and unlike assert it also works in builds
// with NDEBUG.
void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// Input that isn't an archive ends early; the rest is listed, extracted and changed.
void FuzzGob(const std::string& input)
{
    const TempDir dir;
    const std::string path = dir.Write("in/a.gob", input);
    Strings names, lines;
    if (ReadGobDirectory(path, names) != GobResult::Ok)
        return;
    Require(ListGobDirectory(path, lines) == GobResult::Ok && lines.size() == names.size());

    FakeUser user;
    // One answer for each name, so a question per entry can be met.
    user.Answers.assign(names.size(), 'y');
    std::filesystem::create_directory(dir / "in/out");
    ExtractGobFiles(dir / "in/out", path, FakeList(names), nullptr, user);
    try {
        // An archive without entries is asked to remove an empty name, which also exercises
        // removal when there is nothing to remove.
        RemoveGobFiles(path, FakeList({names.empty() ? "" : names.front()}), nullptr);
        Require(ReadGobDirectory(path, names) == GobResult::Ok);
    } catch (const FileError&) {
        // A removal that fails must leave the archive's bytes as they were.
        Require(Contents(path) == input);
    }
    // The archive lies one level down, so a file extracted one or two directories above "out"
    // would show up in these lists, as would a forgotten temporary file.
    Require(dir.Names() == Strings{"in"} && dir.Names("in") == Strings{"a.gob", "out"});
}

// The parser may add lines of its own but must not lose any: three filled lines of input need at
// least three item lines in the document. The text made from the document is only a test for
// crashes.
void FuzzInf(const std::string& input)
{
    FakeWarnings warnings;
    const INFDocument document = ParseINFText(input, warnings);
    ScriptText(document, {}, 0);

    std::size_t kept = 0, read = 0;
    for (const INFEntry& entry : document.Entries)
        kept += entry.ItemLines.size();
    for (DosTextReader lines(input); lines.NextFilledLine();)
        ++read;
    Require(kept >= read);
}

void FuzzLev(const std::string& input)
{
    const TempDir dir;
    const SectorListSource source{dir / "a.$sf", dir.Write("a.lev", input)};
    BuildSectorList(source);
    LoadSectorList(source.ListPath);
    // The raw input is also loaded as if it were a finished list, so the list reader meets
    // arbitrary bytes and not just what BuildSectorList writes.
    LoadSectorList(source.LevPath);
}

template <int (*List)(int, const char* const*)>
void FuzzLister(const std::string& input)
{
    const TempDir dir;
    const std::string path = dir.Write("a", input);
    const char* const arguments[] = {"", path.c_str(), "/x"};
    // A count of 2 hides the "/x", so the lister runs once without the switch and once with it.
    List(2, arguments);
    List(3, arguments);
}

void FuzzSuiteSettings(const std::string& input)
{
    const TempDir dir;
    TIniFile ini(dir.Write("a.ini", input));
    ini.ReadInteger("S", "k", 0);
    ini.WriteInteger("S", "k", 42);
    // Whatever the file held before, a written value must be found again, even among damaged or
    // repeated sections.
    Require(ini.ReadInteger("S", "k", 0) == 42);
}

void FuzzConsoleSettings(const std::string& input)
{
    const TempDir dir;
    const std::string path = dir.Write("a.ini", input);
    IniReadInt("S", "k", 0, path.c_str());
    IniReadFloat("S", "k", 0, path.c_str());
    IniWriteInt("S", "k", 42, path.c_str());
    // The values read don't matter here, but writing must leave no second file behind.
    Require(dir.Names() == Strings{"a.ini"});
}

void FuzzTerminal(const std::string& input)
{
    for (std::string_view rest = input; !rest.empty();) {
        // The first call is only a test for crashes. The second must give an event for any input
        // that isn't empty: a length above 0 lets the loop end, and one within the rest keeps
        // remove_prefix defined.
        DecodeInput(rest, true);
        const auto event = DecodeInput(rest, false);
        Require(event && event->Length > 0 && event->Length <= rest.size());
        rest.remove_prefix(event->Length);
    }
}

const std::map<std::string, void (*)(const std::string&)> Readers = {
    {"gob", FuzzGob},
    {"inf", FuzzInf},
    {"lev", FuzzLev},
    {"lfd", FuzzLister<ListArchiveIndex>},
    {"film", FuzzLister<ListFilmIndex>},
    {"suite-settings", FuzzSuiteSettings},
    {"console-settings", FuzzConsoleSettings},
    {"terminal", FuzzTerminal},
};

} // namespace
} // namespace kelvor

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const char* const reader = std::getenv("READER");
    // A name that isn't in the table makes at() throw, so a mistyped READER stops the run. The
    // range constructor keeps NUL bytes in the input.
    kelvor::Readers.at(reader ? reader : "")(std::string(data, data + size));
    return 0;
}
