// The one error that file work throws.
#pragma once

#include <stdexcept>
#include <string>

namespace kelvor {

// `what()` is the text for the user: the path and the reason.
class FileError : public std::runtime_error {
public:
    FileError(const std::string& path, const std::string& reason);
    FileError(const std::string& path, int errorNumber);
    // The failure `cause`, told to the user in other words.
    FileError(const FileError& cause, const std::string& message);

    const std::string& Path() const { return FailedPath; }
    const std::string& Reason() const { return FailureReason; }

private:
    std::string FailedPath;
    std::string FailureReason;
};

} // namespace kelvor
