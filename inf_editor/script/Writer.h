// Writes the document back to its script.
#pragma once

#include "inf_editor/script/Editing.h"

#include <ctime>

namespace kelvor {

// Who is named in the generated header.
struct Registration {
    std::string AuthorName;
    std::string AuthorEmail;
};

// With a generated header in front, unless the document already begins with one.
std::string ScriptText(const INFDocument& document, const Registration& author, std::time_t now);

// Commits the memo, replaces the script and notifies the suite editor. A failure throws
// `FileError`; the old script is then whole and the document still counts as modified.
void SaveINFFile(const ItemEditor& editor, const Registration& author);

} // namespace kelvor
