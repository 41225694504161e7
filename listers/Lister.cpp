/*
 * Runs a lister from its command line to its exit code. `RunLister` owns the output and turns a
 * write failure into an exit code; `List` picks the form, checks the arguments and passes the
 * opened file and a printer to the lister's own `PrintIndex`. The switch table serves both the
 * parsing and the usage text, so a new switch needs just one more row.
 */
#include "listers/Lister.h"

#include "listers/console/ConsoleLib.h"

#include <cstdio>

namespace kelvor {
namespace {

struct Switch {
    std::string_view Text;
    OutputForm Form;
    std::string_view Usage;
};

constexpr Switch Switches[] = {
    {"/x", OutputForm::Extraction, "(to generate an extract file)"},
    {"/s", OutputForm::SilentExtraction, "(ultra silent extract file)"},
    {"/r", OutputForm::Names, "(to generate an name only file)"},
};

// Compares exactly, so "/X" isn't "/x" and falls back to the listing.
OutputForm FormOf(std::string_view argument)
{
    for (const Switch& option : Switches) {
        if (option.Text == argument)
            return option.Form;
    }
    return OutputForm::Listing;
}

void PrintBanner(const Lister& lister, OutputFile& output)
{
    PrintLine(output, "");
    PrintLine(output, std::string(lister.ProgramName) + " v 1.0 by the KELVOR developers");
    PrintLine(output, "");
}

void PrintUsage(const Lister& lister, OutputFile& output)
{
    const std::string command = std::string(lister.ProgramName).append(" ").append(lister.FileWord);
    PrintLine(output, "Usage is " + command);
    for (const Switch& option : Switches) {
        PrintLine(output, "OR       " + command + ' ' + std::string(option.Text) + "  " +
                              std::string(option.Usage));
    }
}

ExitCode List(const Lister& lister, int argc, const char* const* argv, OutputFile& output)
{
    const OutputForm form = argc > 2 ? FormOf(argv[2]) : OutputForm::Listing;
    const bool hasSwitch = form != OutputForm::Listing;
    // Extract and name files must hold nothing but their lines, so the banner is left out with a
    // switch.
    if (!hasSwitch)
        PrintBanner(lister, output);
    // An unknown switch counts as a listing, which allows two arguments including the program's
    // name; its three therefore lead to the usage text. Past this check `argv[1]` is sure to
    // exist.
    if (argc != (hasSwitch ? 3 : 2)) {
        PrintUsage(lister, output);
        return ExitCode::Usage;
    }

    const char* const path = argv[1];
    IndexPrinter printer(output, form, path, lister.Extensions);
    if (FileIsPresent(path) == 0) {
        printer.PrintFailure("doesn't exist! ");
        return ExitCode::FileMissing;
    }
    // A path that exists but can't be opened, such as a directory, gives an empty file here, and
    // `PrintIndex` reports it.
    ResourceFile file(path);
    return lister.PrintIndex(file, printer);
}

} // namespace

int RunLister(const Lister& lister, int argc, const char* const* argv)
{
    SurviveFileSizeLimit();
    try {
        OutputFile output = OutputFile::StandardOutput();
        const ExitCode outcome = List(lister, argc, argv, output);
        // Closed inside the `try`, so that a `FileError` from closing also changes the exit code.
        output.Close();
        return static_cast<int>(outcome);
    } catch (const FileError& error) {
        // Goes to standard error, since standard output is what has just failed.
        std::fprintf(stderr, "%s can't write to %s\n", std::string(lister.ProgramName).c_str(),
                     error.what());
        return static_cast<int>(ExitCode::Failed);
    }
}

} // namespace kelvor
