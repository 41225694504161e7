// The main routines of ARCHLIST and CUELIST, and the command-line frame that they share.
#pragma once

#include "listers/IndexPrinter.h"

namespace kelvor {

enum class ExitCode { Listed = 0, Usage = 10, FileMissing = 20, NotAnLfd = 30, Failed = 40 };

// What sets one lister apart from the other.
struct Lister {
    std::string_view ProgramName;
    std::string_view FileWord; // stands for the path in the usage lines
    std::span<const TypeExtension> Extensions;
    ExitCode (*PrintIndex)(ResourceFile& file, IndexPrinter& printer);
};

// Each returns the program's exit code.
int RunLister(const Lister& lister, int argc, const char* const* argv);
int ListArchiveIndex(int argc, const char* const* argv);
int ListFilmIndex(int argc, const char* const* argv);

} // namespace kelvor
