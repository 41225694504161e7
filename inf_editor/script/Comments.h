// Follows the comments of an INF script or a LEV file from line to line.
#pragma once

#include <string_view>

namespace kelvor {

// A comment opens only at the start of a line, and closes at any other line that holds "*/".
class CommentState {
public:
    // True when the line opens or closes a comment; it then holds no statement.
    bool TakeMarks(std::string_view line)
    {
        const bool holdsEnd = line.find("*/") != std::string_view::npos;
        if (line.starts_with("/*")) {
            Open = Open || !holdsEnd;
            return true;
        }
        Open = Open && !holdsEnd;
        return holdsEnd;
    }

    bool IsOpen() const { return Open; }

private:
    bool Open = false;
};

} // namespace kelvor
