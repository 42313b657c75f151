// The frame's own routines: defined conversions, bounded printing and the element-chain walk.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <random>

#include "frame/chain.h"
#include "frame/convert.h"
#include "frame/gauge.h"

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

TEST(Conversion, TruncationIsDefinedForEveryDouble) {
    struct Case {
        double in;
        std::int32_t out;
    } cases[] = {
        {0.0, 0},           {-0.0, 0},           {3.99, 3},
        {-3.99, -3},        {nan, 0},            {-nan, 0},
        {inf, INT32_MAX},   {-inf, INT32_MIN},   {1e300, INT32_MAX},
        {-1e300, INT32_MIN}, {2147483646.9, 2147483646}, {2147483647.0, INT32_MAX},
        {2147483647.5, INT32_MAX}, {-2147483648.0, INT32_MIN}, {-2147483648.9, INT32_MIN},
        {-2147483647.9, -2147483647}, {4.9e-324, 0},  {-4.9e-324, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(frame::to_int32(c.in), c.out) << c.in;
}

TEST(Conversion, NarrowingToFloatRoundsAndSaturatesToInfinity) {
    EXPECT_EQ(frame::to_float(1e300), std::numeric_limits<float>::infinity());
    EXPECT_EQ(frame::to_float(-1e300), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(frame::to_float(inf), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(frame::to_float(nan)));
    EXPECT_EQ(frame::to_float(double(FLT_MAX)), FLT_MAX);
    EXPECT_EQ(frame::to_float(double(FLT_MAX) * (1 + 1e-9)), FLT_MAX);  // rounds down to the largest
    EXPECT_EQ(frame::to_float(3.4028236e38), std::numeric_limits<float>::infinity());
    EXPECT_EQ(frame::to_float(0.1), 0.1f);
    EXPECT_TRUE(std::signbit(frame::to_float(-0.0)));
}

TEST(Conversion, RemainderKeepsTheSignOfTheDividend) {
    EXPECT_DOUBLE_EQ(frame::remainder_of(57.3, 10.0), std::fmod(57.3, 10.0));
    EXPECT_EQ(frame::remainder_of(101.0, 10.0), 1.0);
    EXPECT_EQ(frame::remainder_of(-13.0, 10.0), -3.0);
    EXPECT_TRUE(std::isnan(frame::remainder_of(inf, 10.0)));
    EXPECT_TRUE(std::isnan(frame::remainder_of(nan, 10.0)));
}

std::string formatted(const char* format, float value, unsigned size = frame::TextBufferSize) {
    char buffer[128];
    std::memset(buffer, 'X', sizeof buffer);
    frame::format_float(buffer, size, format, value);
    EXPECT_EQ(buffer[size], 'X') << "wrote past the buffer";
    return buffer;
}

TEST(Printing, FixedFormatsAsTheGaugesUseThem) {
    const float finf = std::numeric_limits<float>::infinity();
    const float fnan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* format;
        float value;
        const char* text;
    } cases[] = {
        {"%05.1f", 123.45f, "123.4"},       // 123.45f is just below .45
        {"%05.1f", 7.25f, "007.2"},         // a tie rounds to even
        {"%05.1f", 7.75f, "007.8"},
        {"%03.0f\xB0", 2.5f, "002\xB0"},    // the degree sign is one byte
        {"%03.0f\xB0", 3.5f, "004\xB0"},
        {"%03.0f", -5.0f, "-05"},
        {"%.0f", -0.0f, "-0"},
        {"%.0f", -0.4f, "-0"},
        {"%04.0f mb", 1013.25f, "1013 mb"},
        {"%5.2fHg", 29.92f, "29.92Hg"},
        {"%5.2fHg", 2.5f, " 2.50Hg"},
        {"%4.2f", 0.005f, "0.00"},          // 0.005f lies just below the tie
        {"%4.2f", 0.125f, "0.12"},          // exact ties round to even
        {"%4.2f", 0.375f, "0.38"},
        {"%000005.0f", 42.0f, "00042"},
        {"%05.1f", fnan, "  nan"},
        {"%05.1f", -fnan, " -nan"},
        {"%05.1f", finf, "  inf"},
        {"%03.0f", -finf, "-inf"},
        {"WND%5.1f Knts", 12.0f, "WND 12.0 Knts"},
        {"%.1f", 1e-45f, "0.0"},
        {"%.0f", 16777216.0f, "16777216"},
        {"%.0f", 1e10f, "10000000000"},
        {"100%%", 1.0f, "100%"},
        {"%-6.1f|", 1.5f, "1.5   |"},
        {"%+.1f", 1.5f, "+1.5"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatted(c.format, c.value), c.text) << c.format << " " << c.value;
}

TEST(Printing, TheLongestTextFitsAndNothingPassesTheBuffer) {
    const std::string longest = formatted("Press%6.2f Hg WD", -FLT_MAX);
    EXPECT_EQ(longest, "Press-340282346638528859811704183484516925440.00 Hg WD");
    EXPECT_LT(longest.size() + 1, frame::TextBufferSize);
    EXPECT_EQ(formatted("Press%6.2f Hg WD", -FLT_MAX, 8), "Press-3");
    EXPECT_EQ(formatted("%05.1f", 1.0f, 1), "");
    EXPECT_EQ(frame::format_float(nullptr, 64, "%05.1f", 1.0f), 0u);
}

#if !defined(_WIN32)
// Where the C library is glibc, its printf is the reference for every finite and non-finite float.
TEST(Printing, AgreesWithTheCLibrary) {
    const char* formats[] = {"%.0f", "%.1f", "%.2f", "%000005.0f", "%0003.0f", "%03.0f KNTS", "%04.0f mb",
                             "%05.0f Ft", "%05.1f", "%4.2f", "%5.2fHg", "BRG%4.0f\xB0", "EAT%6.1f\xB0 C",
                             "Press%6.2f Hg WD", "WP%6.1f Nm"};
    std::mt19937 random(20261221);
    for (int i = 0; i < 20000; ++i) {
        std::uint32_t bits = random();
        float value;
        if (i % 4 == 0)
            value = std::ldexp(float(random() % 100000), -int(random() % 12)) * (random() % 2 ? 1 : -1);
        else
            std::memcpy(&value, &bits, sizeof value);
        const char* format = formats[i % (sizeof formats / sizeof *formats)];
        char expected[512];
        std::snprintf(expected, sizeof expected, format, double(value));
        char got[512];
        frame::format_float(got, sizeof got, format, value);
        ASSERT_STREQ(got, expected) << format << " bits " << bits;
    }
}

// Compares one float in one format, giving the first disagreement.
testing::AssertionResult agrees(const char* format, float value) {
    char expected[512];
    std::snprintf(expected, sizeof expected, format, double(value));
    char got[512];
    frame::format_float(got, sizeof got, format, value);
    if (std::strcmp(got, expected) == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << format << " of bits 0x" << std::hex << __builtin_bit_cast(std::uint32_t, value)
                                       << ": \"" << got << "\", not \"" << expected << "\"";
}

// Every exponent, the infinities and NaNs included, with mantissas spread over all their bits
// and both signs.
TEST(Printing, AgreesWithTheCLibraryForEveryExponent) {
    const char* formats[] = {"%.0f", "%.1f", "%.2f", "%05.1f", "%+.9f", "%-8.3f|", "% 4.2f"};
    int n = 0;
    for (std::uint32_t exponent = 0; exponent <= 0xFF; ++exponent)
        for (std::uint32_t k = 0; k < 1024; ++k) {
            const std::uint32_t mantissa = k < 2 ? k * 0x7FFFFF : (k * 0x2F0B1u) & 0x7FFFFF;
            for (std::uint32_t sign : {0u, 1u}) {
                const std::uint32_t bits = sign << 31 | exponent << 23 | mantissa;
                ASSERT_TRUE(agrees(formats[n++ % std::size(formats)], __builtin_bit_cast(float, bits)));
            }
        }
}

// Every value exactly halfway between two printed values at zero, one and two decimals (the odd
// multiples of 1/2, 1/4 and 1/8 a float holds) rounds to even, as the C library rounds it.
TEST(Printing, EveryTieRoundsToEven) {
    const char* formats[] = {"%.0f", "%.1f", "%.2f"};
    for (int precision = 0; precision <= 2; ++precision)
        for (std::uint32_t odd = 1; odd < (1u << 24); odd += 2) {
            const float tie = std::ldexp(float(odd), -(precision + 1));
            ASSERT_TRUE(agrees(formats[precision], odd & 2 ? -tie : tie));
        }
}
#endif

}  // namespace

// A small chain of three elements for the walk.
constinit frame::GaugeHeader frame::gauge_header = {};
constinit frame::ElementHeader* frame::root_cell = nullptr;

namespace {

extern frame::Element<frame::IconElement> middle;
extern frame::Element<frame::IconElement> tail;
constinit frame::Element<frame::StaticImageElement> root = frame::static_image(root, 0x100, frame::then(middle));
constinit frame::Element<frame::IconElement> middle = frame::icon(middle, {.bitmap_id = 0x1100}, frame::then(tail));
constinit frame::Element<frame::IconElement> tail = frame::icon(tail, {.bitmap_id = 0x1200}, frame::last);

TEST(ElementChain, NthWalksTheNextLists) {
    frame::ElementHeader* r = &root.record.header;
    EXPECT_EQ(frame::element_chain_nth(r, 0), r);
    EXPECT_EQ(frame::element_chain_nth(r, 1), &middle.record.header);
    EXPECT_EQ(frame::element_chain_nth(r, 2), &tail.record.header);
    EXPECT_EQ(frame::element_chain_nth(r, 3), nullptr);
    EXPECT_EQ(frame::element_chain_nth(r, 0xFFFFFFFFu), nullptr);
    EXPECT_EQ(frame::element_chain_nth(nullptr, 0), nullptr);
    EXPECT_EQ(root.record.header.next_list->entries[1], nullptr);
    EXPECT_EQ(tail.record.header.next_list, nullptr);
}

TEST(ElementChain, FlagsChangeOnlyTheElementReached) {
    frame::ElementHeader* r = &root.record.header;
    frame::element_chain_set_flags(r, 2, frame::ImageFlagHidden);
    EXPECT_EQ(tail.record.header.image_flags, frame::ImageFlagsPlain | frame::ImageFlagHidden);
    EXPECT_EQ(middle.record.header.image_flags, frame::ImageFlagsPlain);
    frame::element_chain_clear_flags(r, 2, frame::ImageFlagHidden);
    EXPECT_EQ(tail.record.header.image_flags, frame::ImageFlagsPlain);
    frame::element_chain_set_flags(r, 7, frame::ImageFlagHidden);  // past the end: nothing
    EXPECT_EQ(root.record.header.image_flags, frame::ImageFlagsPlain);
}

}  // namespace
