// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace engine {

// Calendar arithmetic on 64-bit counts of days and seconds, independent of the width of
// time_t (32 bits on 32-bit Android), so dates past 2038 work on every device. Seconds
// count from 1970-01-01T00:00:00 of the same calendar, proleptic Gregorian.
struct CivilTime {
    std::int64_t year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

bool isLeapYear(std::int64_t year);
int daysInMonth(std::int64_t year, int month);

// Days from 1970-01-01 to the given date (negative before it); month 1..12, day 1..31.
std::int64_t daysFromCivil(std::int64_t year, int month, int day);
CivilTime civilFromSeconds(std::int64_t seconds);
std::int64_t secondsFromCivil(const CivilTime& t);

}  // namespace engine
