// An LFD archive is an RMAP header, the master index, then each resource behind its own header.
#include "listers/Lister.h"

namespace kelvor {
namespace {

constexpr TypeExtension ArchiveExtensionTable[] = {
    {"PLTT", ".PAL"}, {"FONT", ".FNT"}, {"ANIM", ".ANM"}, {"DELT", ".DLT"},
    {"VOIC", ".VOC"}, {"FILM", ".FLM"}, {"GMID", ".GMD"}, {"TEXT", ".TXT"},
};

// Entry 0 lies at 16, right behind the RMAP header, and entry 2 at 48. The 64-bit arithmetic keeps
// a large entry number from overflowing.
constexpr std::int64_t IndexEntryOffset(std::int64_t entry)
{
    return ResourceHeader::Size * (1 + entry);
}

ExitCode Refuse(IndexPrinter& printer)
{
    printer.PrintFailure("isn't a LFD file! ");
    return ExitCode::NotAnLfd;
}

ExitCode PrintMasterIndex(ResourceFile& file, IndexPrinter& printer)
{
    const auto map = file.ReadHeader(0);
    if (!map || map->Type != "RMAP")
        return Refuse(printer);
    const std::int32_t count = map->Length / ResourceHeader::Size;
    // The offset of entry `count` is the end of the index, so a truncated index is refused before
    // anything is printed.
    if (IndexEntryOffset(count) > file.Length())
        return Refuse(printer);

    printer.PrintCount("Master Index (RMAP)", count);
    // Skips the RMAP header, the index and the first resource's own header: an index of 160 bytes
    // puts the first data at 192.
    std::int32_t dataOffset = WrappingSum(map->Length, 2 * ResourceHeader::Size);
    for (std::int32_t i = 0; i < count; ++i) {
        const auto entry = file.ReadHeader(IndexEntryOffset(i));
        if (!entry)
            return Refuse(printer);
        printer.PrintEntry(*entry, dataOffset, dataOffset);
        // Lengths here leave out the resource's header, unlike in a FILM file, so the next header
        // is added: 100 bytes at 192 put the next data at 308.
        dataOffset = WrappingSum(dataOffset, WrappingSum(entry->Length, ResourceHeader::Size));
    }
    return ExitCode::Listed;
}

} // namespace

int ListArchiveIndex(int argc, const char* const* argv)
{
    return RunLister({"ARCHLIST", "lfdfile", ArchiveExtensionTable, PrintMasterIndex}, argc, argv);
}

} // namespace kelvor
