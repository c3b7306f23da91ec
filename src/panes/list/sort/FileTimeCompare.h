#pragma once
// Comparing file times for sorting: exactly, or by local calendar day.
#include <cstdint>

namespace nv {

// Start of the local calendar day of a UTC file time (the time-zone rules
// of its own date), back in UTC; 0 stays 0.
std::uint64_t LocalDayStart(std::uint64_t fileTime);
// -1, 0 or 1; with sameDay two times of one local day are equal.
int CompareFileTimes(std::uint64_t a, std::uint64_t b, bool sameDay);

}  // namespace nv
