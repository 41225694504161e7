/*
 * Formats index entries as a listing, as batch commands or as bare names, according to the form
 * fixed at construction. The index walkers call `PrintCount` once and `PrintEntry` for each
 * resource; what they pass is turned into a line and goes out through `PrintLine`. Both extraction
 * forms share `SliceCommand`, so they differ only in what surrounds the command.
 */
#include "listers/IndexPrinter.h"

#include "platform/host/Ascii.h"
#include "platform/host/DosText.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace kelvor {
namespace {

// Room for the fixed fields of any line, with every number at its widest.
using LineBuffer = std::array<char, 128>;

std::string ListingLine(const ResourceHeader& header, std::int32_t dataOffset)
{
    LineBuffer line;
    // Precision as well as width is given for the texts, so that longer ones are cut and the
    // columns stay aligned.
    std::snprintf(line.data(), line.size(),
                  "%-4.4s %-8.8s : IX = 0x%8.8X  (%8.8dd)   LEN = 0x%6.6X  (%6.6dd)  ",
                  header.Type.c_str(), header.Name.c_str(), static_cast<unsigned>(dataOffset),
                  dataOffset, static_cast<unsigned>(header.Length), header.Length);
    return line.data();
}

bool IsHarmlessInCommand(char ch)
{
    return IsLetter(ch) || std::string_view("0123456789_-~#@").find(ch) != std::string_view::npos;
}

// The name comes from the file, and must not be able to change what the batch command does.
std::string TargetName(std::string name)
{
    // Replaces characters one for one, so "A&B.C" becomes "A_B_C". Two different names can end up
    // the same.
    std::ranges::replace_if(
        name, [](char ch) { return !IsHarmlessInCommand(ch); }, '_');
    return name.empty() ? "_" : name;
}

} // namespace

IndexPrinter::IndexPrinter(OutputFile& output, OutputForm form, std::string path,
                           std::span<const TypeExtension> extensions)
    : Output(output), Form(form), Path(std::move(path)), Extensions(extensions)
{
}

void IndexPrinter::PrintCount(std::string_view indexName, std::int32_t count)
{
    // The other forms are read as commands or names, where a heading would be out of place.
    if (Form != OutputForm::Listing)
        return;
    PrintLine(Output, std::string(indexName) + " has " + std::to_string(count) + " entries.");
    PrintLine(Output, "");
}

void IndexPrinter::PrintEntry(const ResourceHeader& header, std::int32_t dataOffset,
                              std::int32_t sliceStart)
{
    switch (Form) {
    case OutputForm::Listing:
        return PrintLine(Output, ListingLine(header, dataOffset));
    case OutputForm::Extraction:
        return PrintLine(Output, SliceCommand(header, sliceStart));
    case OutputForm::SilentExtraction:
        // The @ keeps the batch processor from echoing the command, and NUL swallows what the
        // command prints.
        return PrintLine(Output, '@' + SliceCommand(header, sliceStart) + " > NUL");
    case OutputForm::Names:
        return PrintLine(Output, header.Name);
    }
}

void IndexPrinter::PrintFailure(std::string_view complaint)
{
    // Printed whatever the form is, so it can also land in an extract file.
    PrintLine(Output, Path + ' ' + std::string(complaint));
}

std::string IndexPrinter::SliceCommand(const ResourceHeader& header, std::int32_t start) const
{
    LineBuffer range;
    // A start of 6 and a length of 100 give "SLICEOUT -S:00000006 -L:000100 ".
    std::snprintf(range.data(), range.size(), "SLICEOUT -S:%8.8d -L:%6.6d ", start, header.Length);
    std::string command = range.data() + Path + ' ' + TargetName(header.Name);

    // A type that isn't in the table leaves the target name without an extension.
    const auto known = std::ranges::find(Extensions, header.Type, &TypeExtension::Type);
    if (known != Extensions.end())
        command += known->Extension;
    return command;
}

void PrintLine(OutputFile& output, std::string_view line)
{
    output.Write(line);
    output.Write(DosLineEnd);
}

} // namespace kelvor
