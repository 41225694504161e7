// Reads an INF script: cuts it into entries, indents its lines anew and normalises its item: lines.
#pragma once

#include "inf_editor/script/Document.h"

#include <string_view>

namespace kelvor {

// Throws `FileError`, before any warning, when the file can't be read.
INFDocument ParseINFFile(const std::string& path, ScriptWarnings& warnings);

INFDocument ParseINFText(std::string_view text, ScriptWarnings& warnings);

} // namespace kelvor
