/*
 * Every text here comes from one `strftime` helper working in local time, and the combined form is
 * put together from the other two.
 */
#include "platform/host/DateTime.h"

#include <array>

namespace kelvor {
namespace {

std::string Formatted(std::time_t moment, const char* format)
{
    std::tm local{};
    localtime_r(&moment, &local);
    std::array<char, 128> text;
    // `strftime` gives 0 when the text needs more than the 128 bytes, which makes an empty string.
    return {text.data(), std::strftime(text.data(), text.size(), format, &local)};
}

} // namespace

std::string ShortDateText(std::time_t moment)
{
    return Formatted(moment, "%x");
}

std::string LongTimeText(std::time_t moment)
{
    return Formatted(moment, "%X");
}

std::string DateTimeText(std::time_t moment)
{
    const bool isMidnight = Formatted(moment, "%H%M%S") == "000000";
    return isMidnight ? ShortDateText(moment) : ShortDateText(moment) + ' ' + LongTimeText(moment);
}

} // namespace kelvor
