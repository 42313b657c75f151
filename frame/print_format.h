// A text format of the printers: literal bytes, %% for a percent sign, and at most one conversion
// %[flags][width][.precision]f (flags '0', '-', '+', ' '). Output stops where the format stops
// making sense: at a second conversion, or at one the printers do not take.
//
// A gauge's formats are fixed, so they are taken apart when the module is built ("..."_format):
// a call then only copies the literal text around the number. The printers that take a format
// as plain text take it apart with the same rule on every call.
#pragma once

#include <cstddef>
#include <cstdint>

namespace frame {

// The printers take at most nine decimals: every scaled value then stays in reach.
inline constexpr std::uint32_t MaxPrecision = 9;

struct Conversion {
    bool zero_pad = false;
    bool left = false;
    bool plus = false;
    bool space = false;
    std::uint32_t width = 0;
    std::uint32_t precision = 6;
};

// Reads one conversion, `f` at its '%'. Gives how many bytes it takes, or 0 when it is not one the
// printers take. (A count, not a pointer: the reading runs when the module is built too.)
constexpr std::uint32_t read_conversion(const char* f, Conversion& c) {
    std::uint32_t i = 1;
    for (;; ++i) {
        if (f[i] == '0')
            c.zero_pad = true;
        else if (f[i] == '-')
            c.left = true;
        else if (f[i] == '+')
            c.plus = true;
        else if (f[i] == ' ')
            c.space = true;
        else
            break;
    }
    while (static_cast<std::uint32_t>(f[i] - '0') < 10) {
        if (c.width < 1000) c.width = c.width * 10 + static_cast<std::uint32_t>(f[i] - '0');
        ++i;
    }
    if (f[i] == '.') {
        ++i;
        c.precision = 0;
        while (static_cast<std::uint32_t>(f[i] - '0') < 10) {
            c.precision = c.precision * 10 + static_cast<std::uint32_t>(f[i] - '0');
            if (c.precision > MaxPrecision) return 0;
            ++i;
        }
    }
    return f[i] == 'f' ? i + 1 : 0;
}

// A format taken apart: what is printed before the number, whether there is a number, and what
// is printed after it, the literal texts one after the other in `literal`.
struct Format {
    const char* literal;
    std::uint32_t before_length;
    std::uint32_t after_length;
    bool has_conversion;
    Conversion conversion;
    // The buffer size that holds the whole text, terminator included, for any value below 2^23
    // at two decimals at most (sign, seven digits, point and two decimals, or the width).
    std::uint32_t room_for_small;
};

// The literal text of a format with its %% resolved and where the conversion falls.
template <std::size_t N>
struct FormatParts {
    char literal[N] = {};
    std::uint32_t before_length = 0;
    std::uint32_t after_length = 0;
    bool has_conversion = false;
    Conversion conversion = {};
    std::uint32_t room_for_small = 0;
};

template <std::size_t N>
struct FormatText {
    char text[N] = {};
    consteval FormatText(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
    }
};

// Walks a format's text as the printers read it: each literal byte (%% as one '%') to `literal`,
// its one conversion to `number`, stopping where the format stops making sense.
template <class Literal, class Number>
constexpr void walk_format(const char* f, Literal&& literal, Number&& number) {
    bool converted = false;
    for (std::uint32_t i = 0; f[i];) {
        if (f[i] != '%') {
            literal(f[i++]);
        } else if (f[i + 1] == '%') {
            literal('%');
            i += 2;
        } else {
            if (converted) return;
            Conversion conversion;
            const std::uint32_t taken = read_conversion(f + i, conversion);
            if (taken == 0) return;
            i += taken;
            converted = true;
            number(conversion);
        }
    }
}

template <std::size_t N>
constexpr FormatParts<N> take_apart(const char* f) {
    FormatParts<N> parts;
    std::uint32_t length = 0;
    walk_format(
        f, [&](char c) { parts.literal[length++] = c; },
        [&](const Conversion& c) {
            parts.has_conversion = true;
            parts.conversion = c;
            parts.before_length = length;
        });
    if (parts.has_conversion)
        parts.after_length = length - parts.before_length;
    else
        parts.before_length = length;
    constexpr std::uint32_t SmallNumber = 11;
    const std::uint32_t number = !parts.has_conversion              ? 0
                                 : parts.conversion.width > SmallNumber ? parts.conversion.width
                                                                        : SmallNumber;
    parts.room_for_small = length + number + 1;
    return parts;
}

template <FormatText Text>
struct FixedFormat {
    static constexpr FormatParts<sizeof Text.text> parts = take_apart<sizeof Text.text>(Text.text);
    static constexpr Format format{parts.literal,      parts.before_length, parts.after_length,
                                   parts.has_conversion, parts.conversion,  parts.room_for_small};
};

// A fixed format, taken apart when the module is built: "%05.1f Ft"_format.
template <FormatText Text>
consteval const Format& operator""_format() {
    return FixedFormat<Text>::format;
}

}  // namespace frame
