#pragma once
// A calendar date of the computer's clock.

namespace velt {

struct Date {
    int day = 1;    // 1 to 31
    int month = 1;  // 1 to 12
    int year = 2007;
    // The computer's date today, in local time.
    static Date today();
};

// The computer's time of day in local time, in seconds after midnight.
int secondsOfDay();

}  // namespace velt
