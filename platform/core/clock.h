#pragma once

#include <cstdint>

// Milliseconds on a monotonic clock: differences are elapsed times that a
// change of the wall clock cannot falsify.
int64_t MonotonicMilliseconds();
