/*
 * Carries a file failure as a message for the user, with the path and the reason kept apart for
 * the code that catches it.
 */
#include "platform/host/FileError.h"

#include <system_error>

namespace kelvor {

FileError::FileError(const std::string& path, const std::string& reason)
    : std::runtime_error(path + ": " + reason), FailedPath(path), FailureReason(reason)
{
}

FileError::FileError(const std::string& path, int errorNumber)
    : FileError(path, std::generic_category().message(errorNumber))
{
}

// Only `what()` changes; the path and the reason stay those of the cause.
FileError::FileError(const FileError& cause, const std::string& message)
    : std::runtime_error(message), FailedPath(cause.Path()), FailureReason(cause.Reason())
{
}

} // namespace kelvor
