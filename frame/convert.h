// Conversions every gauge uses, defined for every input.
//
// C++ leaves a double-to-int conversion out of range undefined, and a float narrowing out of
// range is not something to rely on either. The gauges truncate simulator values and print
// them; these routines give every input, NaN and the infinities included, one defined result,
// identical in both builds.
#pragma once

#include <cstdint>
#include <climits>

namespace frame {

// Truncates toward zero, saturating at the int32 limits; NaN gives 0.
std::int32_t to_int32(double value);

// One more, stopping at the int32 limit: a counter that would otherwise overflow.
constexpr std::int32_t count_up(std::int32_t count) { return count < INT32_MAX ? count + 1 : count; }

// Narrows to a 32-bit float with IEEE round-to-nearest: out of range gives an infinity of the
// same sign, NaN stays NaN.
float to_float(double value);

// The floating-point remainder of x / y with the sign of x (the C runtime's fmod).
double remainder_of(double x, double y);

// Prints one float with a fixed format of literal bytes and one conversion
// %[flags][width][.precision]f (flags '0', '-', '+', ' '), or %% for a percent sign, into a
// buffer of `size` bytes, always terminated, never past the end. The text is that of a C99
// printf with round-half-even on the exact binary value: "nan", "-nan", "inf", "-inf" for the
// values that are not finite, padded with spaces. Returns the length written.
std::uint32_t format_float(char* buffer, std::uint32_t size, const char* format, float value);

// The same for a 64-bit value, printed as it is (a float prints the same through either).
std::uint32_t format_double(char* buffer, std::uint32_t size, const char* format, double value);

}  // namespace frame
