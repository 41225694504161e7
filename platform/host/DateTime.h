// Local dates and times in the formats of the program's locale.
#pragma once

#include <ctime>
#include <string>

namespace kelvor {

std::string ShortDateText(std::time_t moment);
// With seconds.
std::string LongTimeText(std::time_t moment);
// The short date, a blank and the long time; at the stroke of midnight the date alone.
std::string DateTimeText(std::time_t moment);

} // namespace kelvor
