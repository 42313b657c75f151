// Printing a 64-bit value as it stands, for the few readouts computed in 64 bits and shown
// without narrowing to 32 bits first. Apart from the gauges' float printer, so that a module
// that prints no such value links none of it.
#include <cstdint>

#include "frame/convert.h"
#include "frame/print_digits.h"

namespace frame {
namespace {

using u32 = std::uint32_t;
using u64 = std::uint64_t;

// A fixed-width unsigned integer wide enough for any double times 10^9 (below 2^1054).
struct Wide {
    static constexpr int Limbs = 34;
    u32 limb[Limbs] = {};  // least significant first

    bool is_zero() const {
        for (u32 l : limb)
            if (l) return false;
        return true;
    }
    void shift_left(int bits) {
        while (bits >= 32) {
            for (int i = Limbs - 1; i > 0; --i) limb[i] = limb[i - 1];
            limb[0] = 0;
            bits -= 32;
        }
        if (bits == 0) return;
        for (int i = Limbs - 1; i > 0; --i) limb[i] = (limb[i] << bits) | (limb[i - 1] >> (32 - bits));
        limb[0] <<= bits;
    }
    void multiply(u32 factor) {
        u64 carry = 0;
        for (u32& l : limb) {
            const u64 part = static_cast<u64>(l) * factor + carry;
            l = static_cast<u32>(part);
            carry = part >> 32;
        }
    }
    bool bit(int n) const { return n < Limbs * 32 && ((limb[n / 32] >> (n % 32)) & 1u) != 0; }
    bool any_below(int n) const {
        for (int i = 0; i < Limbs * 32 && i < n; ++i)
            if (bit(i)) return true;
        return false;
    }
    // Divides by 2^bits, rounding half to even.
    void shift_right_rounded(int bits) {
        const bool half = bit(bits - 1), sticky = any_below(bits - 1);
        if (bits >= Limbs * 32) {
            *this = Wide{};
        } else {
            const int words = bits / 32, rest = bits % 32;
            for (int i = 0; i < Limbs; ++i) {
                const u32 low = i + words < Limbs ? limb[i + words] : 0;
                const u32 high = i + words + 1 < Limbs ? limb[i + words + 1] : 0;
                limb[i] = rest ? (low >> rest) | (high << (32 - rest)) : low;
            }
        }
        if (half && (sticky || (limb[0] & 1u))) {
            for (u32& l : limb)
                if (++l != 0) break;
        }
    }
    // Divides in place, returning the remainder.
    u32 divide(u32 divisor) {
        u64 rest = 0;
        for (int i = Limbs - 1; i >= 0; --i) {
            u32 remainder;
            limb[i] = digits::divide_wide(static_cast<u32>(rest), limb[i], divisor, remainder);
            rest = remainder;
        }
        return static_cast<u32>(rest);
    }
};

constexpr u64 power_of_ten(u32 n) {
    u64 p = 1;
    while (n--) p *= 10;
    return p;
}

// Writes the decimal digits of round_half_even(|value| * 10^precision) backwards into `end`,
// returning the number of digits (at most 318).
int scaled_digits(double value, u32 precision, char* end) {
    const u64 bits = __builtin_bit_cast(u64, value);
    const u32 biased = static_cast<u32>(bits >> 52) & 0x7FF;
    const u64 fraction = bits & ((u64{1} << 52) - 1);
    const u64 mantissa = biased ? (fraction | (u64{1} << 52)) : fraction;
    const int exponent = biased ? static_cast<int>(biased) - 1075 : -1074;

    if (exponent < 0 && precision <= 3) {
        // A value with a fraction at three decimals at most: the scaled mantissa fits 63 bits,
        // so it is divided and rounded in one 64-bit word.
        u64 quotient = digits::shift_rounded(mantissa * power_of_ten(precision), static_cast<u32>(-exponent));
        int count = 0;
        do {
            u32 digit;
            quotient = digits::divide(quotient, 10, digit);
            *--end = static_cast<char>('0' + digit);
            ++count;
        } while (quotient != 0);
        return count;
    }

    Wide number;
    number.limb[0] = static_cast<u32>(mantissa);
    number.limb[1] = static_cast<u32>(mantissa >> 32);
    number.multiply(static_cast<u32>(power_of_ten(precision)));
    if (exponent >= 0)
        number.shift_left(exponent);
    else
        number.shift_right_rounded(-exponent);

    int count = 0;
    do {
        *--end = static_cast<char>('0' + number.divide(10));
        ++count;
    } while (!number.is_zero());
    return count;
}

class Writer {
public:
    Writer(char* buffer, u32 size) : buffer_(buffer), size_(size) {}
    void put(char c) {
        if (length_ + 1 < size_) buffer_[length_] = c;
        ++length_;
    }
    void put_repeated(char c, u32 n) {
        while (n--) put(c);
    }
    u32 finish() {
        const u32 end = length_ + 1 < size_ ? length_ : size_ - 1;
        buffer_[end] = '\0';
        return end;
    }

private:
    char* buffer_;
    u32 size_;
    u32 length_ = 0;
};

void put_number(Writer& out, const Conversion& conversion, double value) {
    const bool negative = (__builtin_bit_cast(u64, value) >> 63) != 0;
    const char sign = negative ? '-' : conversion.plus ? '+' : conversion.space ? ' ' : '\0';

    char digits[330];  // the scaled digits, right-aligned
    char body[340];    // the text without sign and padding
    u32 length = 0;
    bool zero_pad = conversion.zero_pad && !conversion.left;
    const bool finite = value == value && value - value == 0.0;
    if (!finite) {
        const char* word = value != value ? "nan" : "inf";
        for (int i = 0; i < 3; ++i) body[length++] = word[i];
        zero_pad = false;  // as C does, the words are padded with spaces
    } else {
        const u32 precision = conversion.precision;
        char* const end = digits + sizeof digits;
        int count = scaled_digits(value, precision, end);
        while (count < static_cast<int>(precision) + 1) end[-++count] = '0';  // one digit before the point
        const char* digit = end - count;
        const char* const point = end - precision;
        while (digit < point) body[length++] = *digit++;
        if (precision > 0) body[length++] = '.';
        while (digit < end) body[length++] = *digit++;
    }
    const char* const text = body;
    const u32 total = length + (sign ? 1 : 0);
    const u32 padding = conversion.width > total ? conversion.width - total : 0;
    if (!conversion.left && !zero_pad) out.put_repeated(' ', padding);
    if (sign) out.put(sign);
    if (zero_pad) out.put_repeated('0', padding);
    for (u32 i = 0; i < length; ++i) out.put(text[i]);
    if (conversion.left) out.put_repeated(' ', padding);
}

}  // namespace

std::uint32_t format_double(char* buffer, std::uint32_t size, const char* format, double value) {
    if (!buffer || size == 0) return 0;
    Writer out(buffer, size);
    walk_format(
        format, [&](char c) { out.put(c); }, [&](const Conversion& c) { put_number(out, c, value); });
    return out.finish();
}

std::uint32_t print_double(char* buffer, std::uint32_t size, const Format& format, double value) {
    if (!buffer || size == 0) return 0;
    Writer out(buffer, size);
    for (u32 i = 0; i < format.before_length; ++i) out.put(format.literal[i]);
    if (format.has_conversion) {
        put_number(out, format.conversion, value);
        const char* const after = format.literal + format.before_length;
        for (u32 i = 0; i < format.after_length; ++i) out.put(after[i]);
    }
    return out.finish();
}

}  // namespace frame
