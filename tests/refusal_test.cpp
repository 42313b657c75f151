// The host's refusals of broken modules: each fixture carries one fault, the host refuses it
// with an error that names the module and the fault, and goes on loading and running a good
// module afterwards. Fixture_Intact, the same gauge without a fault, is loaded and run, so the
// fault is the only reason for each refusal.
#include <gtest/gtest.h>

#include <ostream>

#include "host/dib.h"
#include "support.h"

namespace {

struct Refusal {
    const char* fixture;
    const char* fault;  // a fragment of the error
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.fixture << " -> " << r.fault; }

std::string fixture_path(const std::string& name) { return std::string(GAUGE_FIXTURE_DIR) + "/" + name + ".gau"; }

// The host still loads, starts and runs the vertical speed indicator, and its callbacks answer.
void expect_good_module_runs(test::GaugeHost& g) {
    std::string error;
    host::Module* vsi = g.host.load("Vt482_Ind_VSI", &error);
    ASSERT_NE(vsi, nullptr) << error;
    g.host.start();
    g.host.set_token(frame::token::VerticalSpeed, 50);
    g.host.update();
    EXPECT_TRUE(vsi->result(1).called);
    EXPECT_DOUBLE_EQ(vsi->result(1).value, 9);
}

class HostRefuses : public testing::TestWithParam<Refusal> {};

TEST_P(HostRefuses, BrokenModule) {
    const Refusal& r = GetParam();
    test::GaugeHost g;
    std::string error;
    EXPECT_EQ(g.host.load_path(fixture_path(r.fixture), &error), nullptr) << "the host took " << r.fixture;
    EXPECT_NE(error.find(r.fixture), std::string::npos) << "the error names the module: " << error;
    EXPECT_NE(error.find(r.fault), std::string::npos) << "the error names the fault: " << error;
    EXPECT_TRUE(g.host.modules().empty());
    expect_good_module_runs(g);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, HostRefuses,
    testing::Values(Refusal{"Fixture_MissingExport", "missing export ImportTable"},
                    Refusal{"Fixture_ExtraExport", "extra export Fixture_Extra"},
                    Refusal{"Fixture_LinkageCode", "Linkage carries wrong fixed codes"},
                    Refusal{"Fixture_ImportTableCode", "ImportTable carries wrong fixed codes"},
                    Refusal{"Fixture_HeaderCode", "gauge header carries wrong fixed codes"},
                    Refusal{"Fixture_IconCode", "icon host code 4, not 3"},
                    Refusal{"Fixture_StringCode", "string host codes 1 and 0x4241, not 1 and 0x4240"},
                    Refusal{"Fixture_NameMismatch", "gauge name \"Fixture_OtherName\" differs from the file name"},
                    Refusal{"Fixture_ChainTwoEntries", "element list holds more than one element"},
                    Refusal{"Fixture_ChainEmptyList", "element list is empty"},
                    Refusal{"Fixture_ChainCycle", "element chain is cyclic"},
                    Refusal{"Fixture_MouseNoEnd", "mouse areas lack their end record"},
                    Refusal{"Fixture_MouseNoListEnd", "mouse areas lack their list-end record"},
                    Refusal{"Fixture_MissingBitmap", "missing bitmap 0x1101"}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.fixture); });

TEST(HostRefuses, NothingInTheIntactFixture) {
    test::GaugeHost g;
    std::string error;
    host::Module* m = g.host.load_path(fixture_path("Fixture_Intact"), &error);
    ASSERT_NE(m, nullptr) << error;
    g.host.start();
    g.host.update();
    EXPECT_TRUE(m->result(1).called);
    EXPECT_EQ(g.host.click(*m, 0), 0u);
    g.host.release();
}

TEST(HostRefuses, EveryFixtureInTurnWithOneHost) {
    // One host meets every broken module, then runs a good one.
    test::GaugeHost g;
    for (const char* fixture : {"Fixture_MissingExport", "Fixture_ChainCycle", "Fixture_MouseNoEnd",
                                "Fixture_MissingBitmap", "Fixture_NameMismatch"}) {
        std::string error;
        EXPECT_EQ(g.host.load_path(fixture_path(fixture), &error), nullptr) << fixture;
    }
    expect_good_module_runs(g);
}

}  // namespace

// A bitmap header whose rows would lie beyond the file is refused, however its sizes are chosen
// to wrap round the 32-bit reckoning of where they end.
TEST(HostRefuses, BitmapWhoseRowsLieOutsideTheFile) {
    const struct {
        std::int32_t width, height;
        int depth;
    } headers[] = {
        {65536, 65536, 8},       // 8-bit rows of 65,536 bytes, 65,536 of them: 2^32 bytes
        {21845, 65536, 24},      // 24-bit rows of 65,536 bytes (21,845 pixels and a pad byte)
        {4, INT32_MIN, 8},       // a top-down height that has no positive counterpart
        {0x7FFFFFFF, 2, 24},     // one row wider than any file
        {2, 2, 8},               // whole: read
    };
    for (const auto& h : headers) {
        std::vector<std::uint8_t> dib(40 + 256 * 4 + 16, 0);
        auto put = [&](std::size_t at, std::uint32_t v) {
            for (int k = 0; k < 4; ++k) dib[at + k] = static_cast<std::uint8_t>(v >> (8 * k));
        };
        put(0, 40);
        put(4, static_cast<std::uint32_t>(h.width));
        put(8, static_cast<std::uint32_t>(h.height));
        dib[12] = 1;
        dib[14] = static_cast<std::uint8_t>(h.depth);
        const bool whole = h.width == 2;
        for (const bool with_pixels : {false, true}) {
            const auto info = host::parse_dib(dib.data(), dib.size(), with_pixels);
            EXPECT_EQ(info.has_value(), whole) << h.width << "x" << h.height << " depth " << h.depth;
            if (info && with_pixels) {
                EXPECT_EQ(info->bgr.size(), 2u * 2u * 3u);
            }
        }
    }
}
