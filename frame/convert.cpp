#include "frame/convert.h"

#include <cstdint>

#include "frame/print_digits.h"

// The C runtime's remainder, imported from its library on the windows build.
#if defined(_WIN32)
extern "C" __declspec(dllimport) double fmod(double, double);
#else
extern "C" double fmod(double, double);
#endif

namespace frame {
namespace {

using u32 = std::uint32_t;
using u64 = std::uint64_t;

using digits::PowersOfTen;
using digits::u32_digits;

// Writes exactly nine digits of n < 10^9 backwards into `end`, leading zeros included.
void nine_digits(u32 n, char* end) {
    for (int i = 0; i < 4; ++i) {
        const u32 pair = n % 100;
        n /= 100;
        end -= 2;
        end[0] = digits::pairs.text[2 * pair];
        end[1] = digits::pairs.text[2 * pair + 1];
    }
    end[-1] = static_cast<char>('0' + n);
}

using digits::divide_wide;

// Writes the digits of an unsigned integer of up to 128 bits (four limbs, least significant
// first) backwards into `end`, nine digits a pass of division.
int wide_digits(u32 limb[4], char* end) {
    int top = 3;
    while (top > 0 && limb[top] == 0) --top;
    int count = 0;
    while (top > 0) {
        u32 rest = 0;
        for (int i = top; i >= 0; --i) limb[i] = divide_wide(rest, limb[i], 1000000000u, rest);
        if (limb[top] == 0) --top;
        nine_digits(rest, end - count);
        count += 9;
    }
    return count + u32_digits(limb[0], end - count);
}

int u64_digits(u64 n, char* end) {
    u32 limb[4] = {static_cast<u32>(n), static_cast<u32>(n >> 32), 0, 0};
    if (limb[1] == 0) return u32_digits(limb[0], end);
    return wide_digits(limb, end);
}

// Writes the decimal digits of round_half_even(|value| * 10^precision) backwards into `end`,
// returning the number of digits.
int scaled_digits(float value, u32 precision, char* end) {
    const u32 bits = __builtin_bit_cast(u32, value);
    const u32 biased = (bits >> 23) & 0xFF;
    const u32 fraction = bits & 0x7FFFFF;
    const u32 mantissa = biased ? (fraction | 0x800000) : fraction;
    const int exponent = biased ? static_cast<int>(biased) - 150 : -149;

    if (exponent >= 0) {
        // A whole number: its digits, then as many zeros as the precision asks.
        char* const whole_end = end - precision;
        for (u32 i = 0; i < precision; ++i) whole_end[i] = '0';
        int count;
        if (exponent <= 40) {
            count = u64_digits(u64{mantissa} << exponent, whole_end);
        } else {
            // mantissa << exponent, at most 2^128
            u32 limb[4] = {};
            const int word = exponent / 32;
            const int bit = exponent % 32;
            const u64 shifted = u64{mantissa} << bit;
            limb[word] = static_cast<u32>(shifted);
            if (word + 1 < 4) limb[word + 1] = static_cast<u32>(shifted >> 32);
            count = wide_digits(limb, whole_end);
        }
        return count + static_cast<int>(precision);
    }

    const u64 scaled = u64{mantissa} * PowersOfTen[precision];  // < 2^54
    return u64_digits(digits::shift_rounded(scaled, static_cast<u32>(-exponent)), end);
}

// Writes the digits of |value| at the precision, point included, backwards into `end`; gives
// where they begin. Exact for any value; the gauges' small values take the shorter way of
// print_fixed, so this one is for the rest.
char* fixed_digits(u32 bits, u32 precision, char* end) {
    int count = scaled_digits(__builtin_bit_cast(float, bits), precision, end);
    while (count < static_cast<int>(precision) + 1) end[-++count] = '0';  // one digit before the point
    char* first = end - count;
    if (precision > 0) {
        // The whole digits move one place left to make room for the point.
        char* const point = end - precision - 1;
        for (char* d = first - 1; d < point; ++d) d[0] = d[1];
        *point = '.';
        --first;
    }
    return first;
}

// The buffer being written: everything past its last byte but one is dropped, that byte is
// kept for the terminator.
struct Output {
    char* at;
    char* limit;

    void put(char c) {
        if (at < limit) *at++ = c;
    }
    void put_repeated(char c, u32 n) {
        while (n-- && at < limit) *at++ = c;
    }
    void put_text(const char* text, const char* end) {
        if (end - text <= limit - at) {
            for (; end - text >= 4; text += 4, at += 4) __builtin_memcpy(at, text, 4);
            while (text < end) *at++ = *text++;
        } else {
            while (at < limit) *at++ = *text++;
        }
    }
};

// The number of one conversion, padded and signed.
void put_number(Output& out, const Conversion& conversion, float value) {
    bool zero_pad = conversion.zero_pad;
    const bool left = conversion.left;
    const u32 width = conversion.width;
    const u32 precision = conversion.precision;
    const u32 bits = __builtin_bit_cast(u32, value);
    const char sign = bits >> 31 ? '-' : conversion.plus ? '+' : conversion.space ? ' ' : '\0';
    constexpr u32 Room = 32;
    // The text right-aligned, with room for a sign and some padding: the longest float has 39
    // whole digits, the longest precision nine.
    char body[64 + Room];
    char* const end = body + sizeof body;
    char* first;
    if ((bits & 0x7F800000) == 0x7F800000) {
        first = end - 3;
        const char* word = bits & 0x7FFFFF ? "nan" : "inf";
        first[0] = word[0];
        first[1] = word[1];
        first[2] = word[2];
        zero_pad = false;  // as C does, the words are padded with spaces
    } else {
        first = fixed_digits(bits, precision, end);
    }
    const u32 total = static_cast<u32>(end - first) + (sign ? 1 : 0);
    u32 padding = width > total ? width - total : 0;
    if (!left && padding <= Room) {
        // Padding, sign and digits together in the body, written out at once.
        if (zero_pad)
            while (padding) --padding, *--first = '0';
        if (sign) *--first = sign;
        while (padding) --padding, *--first = ' ';
        out.put_text(first, end);
        return;
    }
    if (!left && !zero_pad) out.put_repeated(' ', padding);
    if (sign) out.put(sign);
    if (zero_pad && !left) out.put_repeated('0', padding);
    out.put_text(first, end);
    if (left) out.put_repeated(' ', padding);
}

}  // namespace

std::int32_t to_int32_outside(double value) {
    if (value != value) return 0;
    if (value >= 2147483647.0) return INT32_MAX;
    if (value <= -2147483648.0) return INT32_MIN;
    return static_cast<std::int32_t>(value);
}

double remainder_of(double x, double y) { return fmod(x, y); }

std::uint32_t format_float(char* buffer, std::uint32_t size, const char* format, float value) {
    if (!buffer || size == 0) return 0;
    Output out{buffer, buffer + size - 1};
    walk_format(
        format, [&](char c) { out.put(c); }, [&](const Conversion& c) { put_number(out, c, value); });
    *out.at = '\0';
    return static_cast<u32>(out.at - buffer);
}

std::uint32_t print_float(char* buffer, std::uint32_t size, const Format& format, float value) {
    if (!buffer || size == 0) return 0;
    Output out{buffer, buffer + size - 1};
    out.put_text(format.literal, format.literal + format.before_length);
    if (format.has_conversion) {
        put_number(out, format.conversion, value);
        const char* const after = format.literal + format.before_length;
        out.put_text(after, after + format.after_length);
    }
    *out.at = '\0';
    return static_cast<u32>(out.at - buffer);
}

float to_float_outside(double value) {
    constexpr double largest = 3.4028234663852886e38;  // FLT_MAX
    constexpr double limit = 3.4028235677973366e38;    // FLT_MAX + half an ulp: rounds to infinity
    if (value >= limit) return __builtin_inff();
    if (value <= -limit) return -__builtin_inff();
    if (value > largest) return static_cast<float>(largest);
    if (value < -largest) return static_cast<float>(-largest);
    return static_cast<float>(value);  // NaN
}

}  // namespace frame
