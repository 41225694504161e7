// Rules on the text of paths and names. Nothing here touches the file system.
#pragma once

#include <string>
#include <string_view>

namespace kelvor {

std::string JoinPath(std::string_view directory, std::string_view name);

// What follows the last "/".
std::string FileNameOf(std::string_view path);

// What stands before the last "/": "/" for a file in the root, "." for a bare name.
std::string DirectoryOf(std::string_view path);

// From the last "." to the end; empty when there is none or a ":", "\" or "/" follows it.
std::string_view ExtensionOf(std::string_view name);

// The name, or the whole path, without its extension.
std::string_view BaseNameOf(std::string_view name);

std::string WithExtension(std::string_view path, std::string_view extension);

bool HasWildcards(std::string_view name);

// Matches as DOS does, without regard to case: "*.*" also takes names without a dot.
// Several masks are separated by ";".
bool MatchesMasks(std::string_view name, std::string_view masks);

} // namespace kelvor
