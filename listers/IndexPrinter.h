// The four forms in which the listers print an index.
#pragma once

#include "listers/ResourceFile.h"

#include <span>
#include <string>
#include <string_view>

namespace kelvor {

enum class OutputForm { Listing, Extraction, SilentExtraction, Names };

struct TypeExtension {
    std::string_view Type;
    std::string_view Extension;
};

class IndexPrinter {
public:
    IndexPrinter(OutputFile& output, OutputForm form, std::string path,
                 std::span<const TypeExtension> extensions);

    void PrintCount(std::string_view indexName, std::int32_t count);
    // The listing shows `dataOffset`; a batch line cuts the resource out from `sliceStart` on.
    void PrintEntry(const ResourceHeader& header, std::int32_t dataOffset, std::int32_t sliceStart);
    // The path, then what is wrong with it.
    void PrintFailure(std::string_view complaint);

private:
    std::string SliceCommand(const ResourceHeader& header, std::int32_t start) const;

    OutputFile& Output;
    OutputForm Form;
    std::string Path;
    std::span<const TypeExtension> Extensions;
};

// With the CR LF that batch files need.
void PrintLine(OutputFile& output, std::string_view line);

} // namespace kelvor
