// The frame's own routines: defined conversions, bounded printing, the element-chain walk and
// the service skeleton's start.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <random>
#include <vector>

#include "frame/chain.h"
#include "frame/convert.h"
#include "frame/gauge.h"
#include "support.h"

namespace {

using frame::operator""_format;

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

TEST(Conversion, CountingUpStopsAtTheLimit) {
    EXPECT_EQ(frame::count_up(0), 1);
    EXPECT_EQ(frame::count_up(-1), 0);
    EXPECT_EQ(frame::count_up(INT32_MAX - 1), INT32_MAX);
    EXPECT_EQ(frame::count_up(INT32_MAX), INT32_MAX);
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
        {"% .1f", 1.5f, " 1.5"},            // a space where the sign would stand
        {"% .1f", -1.5f, "-1.5"},
        {"% 06.1f", 1.5f, " 001.5"},
        {"%+ .1f", 1.5f, "+1.5"},           // the plus wins over the space
        {"% -6.1f|", 1.5f, " 1.5  |"},
        {"% .1f", fnan, " nan"},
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

// The gauges' formats, each with the printers a gauge builds for it (for a float and for a
// value printed in 64 bits, into a text buffer).
struct GaugeFormat {
    const char* text;
    void (*fixed)(char*, float);
    void (*fixed_wide)(char*, double);
};
#define GAUGE_FORMAT(text)                                                                               \
    GaugeFormat {                                                                                        \
        text, frame::print_fixed<frame::operator""_format<text>(), frame::TextBufferSize, float>,      \
            frame::print_fixed<frame::operator""_format<text>(), frame::TextBufferSize, double>          \
    }
const GaugeFormat gauge_formats[] = {
    GAUGE_FORMAT("%.0f"),         GAUGE_FORMAT("%.1f"),          GAUGE_FORMAT("%.2f"),
    GAUGE_FORMAT("%000005.0f"),   GAUGE_FORMAT("%0003.0f"),      GAUGE_FORMAT("%03.0f KNTS"),
    GAUGE_FORMAT("%04.0f mb"),    GAUGE_FORMAT("%05.0f Ft"),     GAUGE_FORMAT("%05.1f"),
    GAUGE_FORMAT("%4.2f"),        GAUGE_FORMAT("%5.2fHg"),       GAUGE_FORMAT("BRG%4.0f\xB0"),
    GAUGE_FORMAT("EAT%6.1f\xB0 C"), GAUGE_FORMAT("Press%6.2f Hg WD"), GAUGE_FORMAT("WP%6.1f Nm"),
    GAUGE_FORMAT("%-6.1f|"),      GAUGE_FORMAT("%+.2f"),         GAUGE_FORMAT("% 05.0f"),
    GAUGE_FORMAT("100%% %.0f%%"), GAUGE_FORMAT("no number"),
};
// A second conversion ends the text, as does one the printers do not take.
const GaugeFormat cut_formats[] = {GAUGE_FORMAT("%.0f and %.1f"), GAUGE_FORMAT("A%.12f"), GAUGE_FORMAT("B%d")};

// Both ways of printing a fixed format (taking its text apart on the call, and the printer built
// for it) give the same text, also for values outside the short way and into short buffers.
TEST(Printing, TheBuiltPrintersPrintAsTheFormatsText) {
    const float values[] = {0.0f, -0.0f, 0.5f, 1.5f, 2.5f, -2.5f, 0.125f, 99.995f, 8388607.5f, 8388608.0f,
                            -1e30f, 1e-30f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
    std::vector<GaugeFormat> formats(std::begin(gauge_formats), std::end(gauge_formats));
    formats.insert(formats.end(), std::begin(cut_formats), std::end(cut_formats));
    for (const GaugeFormat& f : formats)
        for (float v : values) {
            char expected[frame::TextBufferSize], got[frame::TextBufferSize];
            frame::format_float(expected, sizeof expected, f.text, v);
            f.fixed(got, v);
            EXPECT_STREQ(got, expected) << f.text << " " << v;
            frame::format_double(expected, sizeof expected, f.text, double(v) * 1.0000001);
            f.fixed_wide(got, double(v) * 1.0000001);
            EXPECT_STREQ(got, expected) << f.text << " " << v;
        }
    char cut[frame::TextBufferSize];
    cut_formats[0].fixed(cut, 1.5f);
    EXPECT_STREQ(cut, "2 and ");
    char small[8];
    std::memset(small, 'X', sizeof small);
    frame::print_fixed<"WP%6.1f Nm"_format, 6>(small, 12.25f);
    EXPECT_STREQ(small, "WP  1");
    EXPECT_EQ(small[6], 'X');
}

#if !defined(_WIN32)
// Where the C library is glibc, its printf is the reference for every finite and non-finite float.
TEST(Printing, AgreesWithTheCLibrary) {
    std::mt19937 random(20261221);
    for (int i = 0; i < 30000; ++i) {
        std::uint32_t bits = random();
        float value;
        if (i % 4 == 0)
            value = std::ldexp(float(random() % 100000), -int(random() % 12)) * (random() % 2 ? 1 : -1);
        else
            std::memcpy(&value, &bits, sizeof value);
        const GaugeFormat& format = gauge_formats[i % std::size(gauge_formats)];
        char expected[512];
        std::snprintf(expected, sizeof expected, format.text, double(value));
        expected[frame::TextBufferSize - 1] = '\0';
        char got[512];
        frame::format_float(got, sizeof got, format.text, value);
        got[frame::TextBufferSize - 1] = '\0';
        ASSERT_STREQ(got, expected) << format.text << " bits " << bits;
        format.fixed(got, value);
        ASSERT_STREQ(got, expected) << format.text << " bits " << bits;
    }
}

// The 64-bit printing against the same reference, over every exponent.
TEST(Printing, SixtyFourBitValuesAgreeWithTheCLibrary) {
    const char* formats[] = {"%.0f", "%.1f", "%6.1f", "%05.1f", "%4.2f", "%.9f", "EAT%6.1f\xB0 F"};
    std::mt19937_64 random(20261226);
    for (int i = 0; i < 30000; ++i) {
        std::uint64_t bits = random();
        double value;
        if (i % 4 == 0)
            value = std::ldexp(double(random() % 1000000), -int(random() % 24)) * (random() % 2 ? 1 : -1);
        else
            std::memcpy(&value, &bits, sizeof value);
        const char* format = formats[i % (sizeof formats / sizeof *formats)];
        char expected[512];
        std::snprintf(expected, sizeof expected, format, value);
        char got[512];
        frame::format_double(got, sizeof got, format, value);
        ASSERT_STREQ(got, expected) << format << " bits " << bits;
        const GaugeFormat& built = gauge_formats[i % std::size(gauge_formats)];
        std::snprintf(expected, frame::TextBufferSize, built.text, value);
        built.fixed_wide(got, value);
        ASSERT_STREQ(got, expected) << built.text << " bits " << bits;
    }
}

// Compares one float in one format, both ways of printing it, giving the first disagreement.
testing::AssertionResult agrees(const GaugeFormat& format, float value) {
    char expected[512];
    std::snprintf(expected, sizeof expected, format.text, double(value));
    expected[frame::TextBufferSize - 1] = '\0';
    char got[512], built[frame::TextBufferSize];
    frame::format_float(got, frame::TextBufferSize, format.text, value);
    format.fixed(built, value);
    if (std::strcmp(got, expected) == 0 && std::strcmp(built, expected) == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << format.text << " of bits 0x" << std::hex
                                       << __builtin_bit_cast(std::uint32_t, value) << ": \"" << got << "\" and \""
                                       << built << "\", not \"" << expected << "\"";
}

// Every exponent, the infinities and NaNs included, with mantissas spread over all their bits
// and both signs.
TEST(Printing, AgreesWithTheCLibraryForEveryExponent) {
    const GaugeFormat formats[] = {GAUGE_FORMAT("%.0f"),    GAUGE_FORMAT("%.1f"),    GAUGE_FORMAT("%.2f"),
                                   GAUGE_FORMAT("%05.1f"),  GAUGE_FORMAT("%+.9f"),   GAUGE_FORMAT("%-8.3f|"),
                                   GAUGE_FORMAT("% 4.2f")};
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

// Every float of the two exponents either side of where the short way ends (2^22 to 2^24), where
// the scaled value comes nearest to 32 bits, at two decimals, either sign.
TEST(Printing, AgreesWithTheCLibraryForEveryFloatWhereTheShortWayEnds) {
    const GaugeFormat format = GAUGE_FORMAT("%.2f");
    for (std::uint32_t biased : {149u, 150u})
        for (std::uint32_t mantissa = 0; mantissa < (1u << 23); ++mantissa) {
            const std::uint32_t bits = (mantissa & 1) << 31 | biased << 23 | mantissa;
            ASSERT_TRUE(agrees(format, __builtin_bit_cast(float, bits)));
        }
}

// Every value exactly halfway between two printed values at zero, one and two decimals (the odd
// multiples of 1/2, 1/4 and 1/8 a float holds) rounds to even, as the C library rounds it.
TEST(Printing, EveryTieRoundsToEven) {
    const GaugeFormat formats[] = {GAUGE_FORMAT("%.0f"), GAUGE_FORMAT("%.1f"), GAUGE_FORMAT("%.2f")};
    for (int precision = 0; precision <= 2; ++precision)
        for (std::uint32_t odd = 1; odd < (1u << 24); odd += 2) {
            const float tie = std::ldexp(float(odd), -(precision + 1));
            ASSERT_TRUE(agrees(formats[precision], odd & 2 ? -tie : tie));
        }
}
#endif

TEST(Printing, SixtyFourBitValuesAsTheyAre) {
    struct Case {
        const char* format;
        double value;
        const char* text;
    } cases[] = {
        {"%.1f", 68.45, "68.5"},      // the double lies just above the tie; as a float, just below
        {"%.1f", 0.25, "0.2"},        // exact ties round to even
        {"%.0f", 9007199254740993.0, "9007199254740992"},
        {"%.2f", 5e-324, "0.00"},
        {"%.0f", -0.0, "-0"},
        {"%6.1f", std::numeric_limits<double>::infinity(), "   inf"},
        {"%6.1f", -std::numeric_limits<double>::quiet_NaN(), "  -nan"},
    };
    for (const Case& c : cases) {
        char got[64];
        frame::format_double(got, sizeof got, c.format, c.value);
        EXPECT_STREQ(got, c.text) << c.format << " " << c.value;
    }
    char small[8];
    std::memset(small, 'X', sizeof small);
    EXPECT_EQ(frame::format_double(small, 6, "%.0f", 1e308), 5u);
    EXPECT_STREQ(small, "10000");
    EXPECT_EQ(small[6], 'X');
}

}  // namespace

// A small chain of three elements for the walk.
constinit frame::GaugeHeader frame::gauge_header = {};
constinit frame::ElementHeader* frame::root_cell = nullptr;

namespace {

constinit frame::Chain chain{
    frame::StaticImage{.bitmap_id = 0x100},
    frame::Icon{.bitmap_id = 0x1100},
    frame::Icon{.bitmap_id = 0x1200},
};
auto& root = chain.first;
auto& middle = chain.rest.first;
auto& tail = chain.rest.rest.first;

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

// ---- The service skeleton, seen through a module that reads one name and publishes one --------

namespace skeleton {

using frame::token::LoadFactor;
using frame::token::MainBusVoltage;

// The g warning lamp reads "lamptest" and publishes "vt482gw" (1 from 6 g): what its callback
// sees straight after the first start, before any refresh copies the names again.
TEST(ServiceSkeleton, FirstStartZeroesTheReadCopiesAndThePublishedNames) {
    test::GaugeHost g;
    host::Module& m = g.load("Vt482_Lamp_MIL_GWarn");
    g.host.publish("lamptest", 1);
    g.host.send(m, frame::ServiceMessageRegister);
    g.host.send(m, frame::ServiceMessageBind);
    g.host.set_token(MainBusVoltage, 28);
    g.host.set_token(LoadFactor, 3744);
    g.host.send(m, frame::ServiceMessageRefresh);
    g.host.call_element(m, 1);
    ASSERT_EQ(g.host.named("vt482gw"), std::optional<frame::i32>(1));
    g.host.set_token(LoadFactor, 0);
    g.host.send(m, frame::ServiceMessageRefresh);

    g.host.send(m, frame::ServiceMessageStart);
    EXPECT_EQ(g.host.named("vt482gw"), std::optional<frame::i32>(0));
    EXPECT_EQ(g.host.call_element(m, 1).value, 0) << "the copy of \"lamptest\" is 0 until the next refresh";

    g.host.send(m, frame::ServiceMessageRefresh);
    EXPECT_EQ(g.host.call_element(m, 1).value, 1);
    // A later start leaves both alone.
    g.host.send(m, frame::ServiceMessageStart);
    EXPECT_EQ(g.host.call_element(m, 1).value, 1);
}

}  // namespace skeleton
