// Conversions every gauge uses, defined for every input.
//
// C++ leaves a double-to-int conversion out of range undefined, and a float narrowing out of
// range is not something to rely on either. The gauges truncate simulator values and print
// them; these routines give every input, NaN and the infinities included, one defined result,
// identical in both builds.
#pragma once

#include <cstdint>
#include <climits>
#include <type_traits>

#include "frame/print_digits.h"
#include "frame/print_format.h"

namespace frame {

// Truncates toward zero, saturating at the int32 limits; NaN gives 0.
std::int32_t to_int32_outside(double value);
inline std::int32_t to_int32(double value) {
    if (__builtin_fabs(value) < 2147483647.0) return static_cast<std::int32_t>(value);
    return to_int32_outside(value);
}

// One more, stopping at the int32 limit: a counter that would otherwise overflow.
constexpr std::int32_t count_up(std::int32_t count) { return count < INT32_MAX ? count + 1 : count; }

// Narrows to a 32-bit float with IEEE round-to-nearest: out of range gives an infinity of the
// same sign, NaN stays NaN.
float to_float_outside(double value);
inline float to_float(double value) {
    if (__builtin_fabs(value) <= 3.4028234663852886e38) return static_cast<float>(value);  // FLT_MAX
    return to_float_outside(value);
}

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

// The same two printers with a format taken apart beforehand: the text is the same as for the
// format's own text.
std::uint32_t print_float(char* buffer, std::uint32_t size, const Format& format, float value);
std::uint32_t print_double(char* buffer, std::uint32_t size, const Format& format, double value);

// A value the printers work in 32 bits once scaled: below 2^23 (a float) or 2^21 (a double) at
// two decimals at most. Its number takes at most 11 bytes, or the width.
constexpr bool is_small(std::uint32_t bits, std::uint32_t precision) {
    return precision <= 2 && ((bits >> 23) & 0xFF) < 150;
}
constexpr bool is_small(std::uint64_t bits, std::uint32_t precision) {
    return precision <= 2 && ((bits >> 52) & 0x7FF) < 1044;
}

// The digits of a small value at its precision, point included, right-aligned in `digits`;
// gives how many. Shared by every format a module prints.
std::uint32_t small_digits(std::uint32_t bits, std::uint32_t precision, char (&digits)[digits::SmallDigits]);
std::uint32_t small_digits(std::uint64_t bits, std::uint32_t precision, char (&digits)[digits::SmallDigits]);

// A fixed format printed into a buffer of `Size` bytes, a float or a double as it stands: where
// the value is small and the buffer holds all of the text, the literal text is written in place
// around the number; anything else goes through the printer. The text is the same either way.
//
// One copy for each format a module prints, its literal text, flags and width worked out when
// the module is built.
template <const Format& F, std::uint32_t Size, class Value>
[[gnu::noinline]] void print_fixed(char* buffer, Value value) {
    constexpr bool wide = sizeof(Value) == sizeof(double);
    static_assert(sizeof(Value) == sizeof(float) || wide);
    using Bits = std::conditional_t<wide, std::uint64_t, std::uint32_t>;
    const Bits bits = __builtin_bit_cast(Bits, value);
    if (F.room_for_small > Size || !is_small(bits, F.conversion.precision)) {
        if constexpr (wide)
            print_double(buffer, Size, F, value);
        else
            print_float(buffer, Size, F, value);
        return;
    }
    char* to = buffer;
    for (std::uint32_t i = 0; i < F.before_length; ++i) *to++ = F.literal[i];
    if (F.has_conversion) {
        char number[digits::SmallDigits];
        const std::uint32_t length = small_digits(bits, F.conversion.precision, number);
        to = digits::put_padded(to, (bits >> (8 * sizeof bits - 1)) != 0, number + sizeof number - length, length,
                                F.conversion);
        for (std::uint32_t i = 0; i < F.after_length; ++i) *to++ = F.literal[F.before_length + i];
    }
    *to = '\0';
}

}  // namespace frame
