/*
 * Reads the clock and converts it with localtime_r, which counts months from 0 and years from
 * 1900, hence the added offsets.
 */
#include "shared/date.h"

#include <ctime>

namespace velt {

Date Date::today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

int secondsOfDay() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

}  // namespace velt
