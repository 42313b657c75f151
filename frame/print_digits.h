// The pieces both printers write their text with: decimal digits a pair at a time, and the
// padded, signed number of a value small enough to be worked in 32 bits once scaled.
#pragma once

#include <cstdint>

#include "frame/print_format.h"

namespace frame::digits {

using u32 = std::uint32_t;

// 10^n for the precisions the printers take.
inline constexpr u32 PowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// The two digits of every number below 100.
inline constexpr struct DigitPairs {
    char text[200] = {};
    constexpr DigitPairs() {
        for (int i = 0; i < 100; ++i) {
            text[2 * i] = static_cast<char>('0' + i / 10);
            text[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
    }
} pairs;

// Writes the decimal digits of n backwards into `end`, returning the number written (at least one).
[[gnu::always_inline]] inline int u32_digits(u32 n, char* end) {
    char* p = end;
    while (n >= 100) {
        const u32 pair = n % 100;
        n /= 100;
        p -= 2;
        p[0] = pairs.text[2 * pair];
        p[1] = pairs.text[2 * pair + 1];
    }
    if (n >= 10) {
        p -= 2;
        p[0] = pairs.text[2 * n];
        p[1] = pairs.text[2 * n + 1];
    } else {
        *--p = static_cast<char>('0' + n);
    }
    return static_cast<int>(end - p);
}

// The digits of a scaled value (the value times 10^precision, rounded) at a precision of two at
// most, point included, written backwards into `end`; gives where they begin.
[[gnu::always_inline]] inline char* scaled_digits(u32 quotient, u32 precision, char* end) {
    char* p = end;
    if (precision == 2) {
        const u32 whole = quotient / 100;
        const u32 pair = quotient - whole * 100;
        p -= 3;
        p[0] = '.';
        p[1] = pairs.text[2 * pair];
        p[2] = pairs.text[2 * pair + 1];
        quotient = whole;
    } else if (precision == 1) {
        const u32 whole = quotient / 10;
        p -= 2;
        p[0] = '.';
        p[1] = static_cast<char>('0' + (quotient - whole * 10));
        quotient = whole;
    }
    return p - u32_digits(quotient, p);
}

[[gnu::always_inline]] inline char* copy(char* to, const char* from, u32 length) {
    for (; length >= 4; length -= 4, from += 4, to += 4) __builtin_memcpy(to, from, 4);
    for (; length > 0; --length) *to++ = *from++;
    return to;
}

[[gnu::always_inline]] inline char* fill(char* to, char c, u32 n) {
    for (; n > 0; --n) *to++ = c;
    return to;
}

// (high:low) / divisor for high < divisor, the quotient fitting 32 bits; the remainder in `rest`.
// In one instruction where there is one, so that no 64-bit division routine is linked.
[[gnu::always_inline]] inline u32 divide_wide(u32 high, u32 low, u32 divisor, u32& rest) {
#if defined(__i386__) || defined(__x86_64__)
    u32 quotient;
    __asm__("divl %4" : "=a"(quotient), "=d"(rest) : "a"(low), "d"(high), "rm"(divisor) : "cc");
    return quotient;
#else
    const std::uint64_t part = (std::uint64_t{high} << 32) | low;
    rest = static_cast<u32>(part % divisor);
    return static_cast<u32>(part / divisor);
#endif
}

// n / divisor, the remainder in `rest`.
[[gnu::always_inline]] inline std::uint64_t divide(std::uint64_t n, u32 divisor, u32& rest) {
    const u32 high = static_cast<u32>(n >> 32);
    const u32 high_quotient = high / divisor;
    const u32 low_quotient = divide_wide(high - high_quotient * divisor, static_cast<u32>(n), divisor, rest);
    return (std::uint64_t{high_quotient} << 32) | low_quotient;
}

// Room for the digits of a small value: seven whole digits, the point and two decimals.
inline constexpr u32 SmallDigits = 12;

// The number of a conversion from its digits, padded and signed as C pads and signs it, written
// from `to` with no check of room; gives the end.
[[gnu::always_inline]] inline char* put_padded(char* to, bool negative, const char* digits, u32 length,
                                               const Conversion& c) {
    const char sign = negative ? '-' : c.plus ? '+' : c.space ? ' ' : '\0';
    const u32 total = length + (sign ? 1 : 0);
    const u32 padding = c.width > total ? c.width - total : 0;
    if (!c.left && !c.zero_pad) to = fill(to, ' ', padding);
    if (sign) *to++ = sign;
    if (c.zero_pad && !c.left) to = fill(to, '0', padding);
    to = copy(to, digits, length);
    if (c.left) to = fill(to, ' ', padding);
    return to;
}

// scaled / 2^shift rounded half to even, for a shift of at least one. A shift past the width
// leaves less than a half: zero.
template <class Unsigned>
[[gnu::always_inline]] inline Unsigned shift_rounded(Unsigned scaled, u32 shift) {
    if (shift >= 8 * sizeof(Unsigned)) return 0;
    Unsigned quotient = scaled >> shift;
    const Unsigned rest = scaled & ((Unsigned{1} << shift) - 1);
    const Unsigned half = Unsigned{1} << (shift - 1);
    if (rest > half || (rest == half && (quotient & 1))) ++quotient;
    return quotient;
}

// |value| times 10^precision, rounded half to even, for a small float (is_small): below
// 2^23 at two decimals at most the scaled value fits 31 bits, so all of it is worked in 32-bit
// arithmetic.
[[gnu::always_inline]] inline u32 small_scaled(std::uint32_t bits, u32 precision) {
    const u32 biased = (bits >> 23) & 0xFF;
    const u32 fraction = bits & 0x7FFFFF;
    const u32 scaled = (biased ? (fraction | 0x800000) : fraction) * PowersOfTen[precision];
    return shift_rounded(scaled, biased ? 150 - biased : 149);
}

// The same for a small double (is_small): below 2^21 the scaled value fits 31 bits.
[[gnu::always_inline]] inline u32 small_scaled(std::uint64_t bits, u32 precision) {
    using u64 = std::uint64_t;
    const u32 biased = static_cast<u32>(bits >> 52) & 0x7FF;
    const u64 fraction = bits & ((u64{1} << 52) - 1);
    const u64 scaled = (biased ? (fraction | (u64{1} << 52)) : fraction) * PowersOfTen[precision];
    return static_cast<u32>(shift_rounded(scaled, biased ? 1075 - biased : 1074));
}

}  // namespace frame::digits
