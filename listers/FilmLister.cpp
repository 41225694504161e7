// A FILM file is a short header and a chain of blocks, each `Length` counting its own header.
#include "listers/Lister.h"

#include "platform/host/LittleEndian.h"

#include <array>

namespace kelvor {
namespace {

constexpr TypeExtension FilmExtensionTable[] = {
    {"PLTT", ".PA_"}, {"FONT", ".FN_"}, {"ANIM", ".AN_"}, {"DELT", ".DL_"},
    {"VOIC", ".VO_"}, {"FILM", ".FL_"}, {"GMID", ".GM_"}, {"VIEW", ".VI_"},
};

struct FilmHeader {
    static constexpr std::int32_t Size = 6;
    // The count fills the last two of the header's six bytes.
    static constexpr std::size_t BlockCountOffset = 4;

    std::int16_t BlockCount = 0;
};

std::optional<FilmHeader> ReadFilmHeader(ResourceFile& file)
{
    std::array<char, FilmHeader::Size> record;
    if (!file.Read(0, record))
        return std::nullopt;
    return FilmHeader{DecodeInt16(record, FilmHeader::BlockCountOffset)};
}

ExitCode ReportDamage(IndexPrinter& printer)
{
    printer.PrintFailure("is damaged or unreadable! ");
    return ExitCode::Failed;
}

ExitCode PrintBlocks(ResourceFile& file, IndexPrinter& printer)
{
    const auto film = ReadFilmHeader(file);
    if (!film)
        return ReportDamage(printer);

    printer.PrintCount("Film Index", film->BlockCount);
    std::int32_t blockOffset = FilmHeader::Size;
    // The count alone bounds the loop, so a damaged `Length` can't keep it running forever. A
    // count of 0 lists nothing and still succeeds.
    for (std::int32_t i = 0; i < film->BlockCount; ++i) {
        const auto block = file.ReadHeader(blockOffset);
        // Entries printed before the damage stay in the output, with the complaint behind them.
        if (!block)
            return ReportDamage(printer);
        // The listing shows where the data starts, but the cut starts at the block's header
        // because `Length` includes it. The first block has its header at 6 and its data at 22.
        printer.PrintEntry(*block, WrappingSum(blockOffset, ResourceHeader::Size), blockOffset);
        // A first block of length 100 puts the next one at 106. The wrapping sum keeps a wild
        // length from being a signed overflow.
        blockOffset = WrappingSum(blockOffset, block->Length);
    }
    return ExitCode::Listed;
}

} // namespace

int ListFilmIndex(int argc, const char* const* argv)
{
    return RunLister({"CUELIST", "filmfile", FilmExtensionTable, PrintBlocks}, argc, argv);
}

} // namespace kelvor
