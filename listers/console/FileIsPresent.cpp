/*
 * Turns the host's status lookup of a path into 1 or 0.
 */
#include "listers/console/ConsoleLib.h"

#include "platform/host/FileSystem.h"

namespace kelvor {

std::int16_t FileIsPresent(const char* path)
{
    return StatusOf(path) ? 1 : 0;
}

} // namespace kelvor
