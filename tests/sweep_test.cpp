// Every module under hostile simulator values: every token at NaN, the infinities, huge,
// tiny and subnormal values, the named variables at their extremes, every click area pressed,
// and random runs of messages, updates and clicks. Nothing may crash, trip a sanitizer,
// allocate, write past a text buffer, leave a text without its terminator, or give a click
// result other than 0.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <random>

#include "support.h"

namespace {

using frame::i32;
using frame::u32;

constexpr double Adversarial[] = {
    std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(), 1e300, -1e300, -0.0, 5e-324, 1e-310, 0.0, 1.0, -1.0,
};
constexpr i32 NamedValues[] = {INT32_MIN, INT32_MAX, -1, 3, 0, 1, 2};
constexpr const char* ReadNames[] = {"lamptest", "vt482gea", "vt482mbhg", "recmalfunction"};
constexpr u32 LastToken = 1000;
constexpr u32 UnknownMessages[] = {0, 1, 3, 5, 7, 8, 9, 11, 13, 255, 0xFFFFFFFFu};

#if defined(_WIN32)
constexpr int RandomSteps = 1000;  // wine is slower; the whole panel still sweeps in seconds
#else
constexpr int RandomSteps = 1500;
#endif

class Sweep : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        std::string error;
        module_ = g_.host.load(GetParam(), &error);
        ASSERT_NE(module_, nullptr) << error;
    }

    void set_every_token(double value) {
        for (u32 t = 0; t <= LastToken; ++t) g_.host.set_token(t, value);
    }
    void publish_all(i32 value) {
        for (const char* n : ReadNames) g_.host.publish(n, value);
    }

    // One update, then what every text callback left in its buffer.
    void update() {
        g_.host.update();
        for (size_t i = 0; i < module_->elements().size(); ++i) {
            const char* buffer = module_->text_buffer(i);
            if (!buffer) continue;
            EXPECT_LT(strnlen(buffer, frame::TextBufferSize), frame::TextBufferSize)
                << "element " << i << " left its text unterminated";
            EXPECT_LT(module_->result(i).text.size(), frame::TextBufferSize) << "element " << i;
        }
    }
    void click(size_t area) { EXPECT_EQ(g_.host.click(*module_, area), 0u) << "click area " << area; }
    void click_all(int times) {
        for (int k = 0; k < times; ++k)
            for (size_t a = 0; a < module_->click_areas().size(); ++a) click(a);
    }

    test::GaugeHost g_;
    host::Module* module_ = nullptr;
};

TEST_P(Sweep, HostileValuesClicksAndMessages) {
    // The outside publishers come first, so that the readers bind to them.
    publish_all(0);
    g_.host.start();
    for (double value : Adversarial) {
        set_every_token(value);
        for (i32 named : NamedValues) {
            publish_all(named);
            update();
            click_all(3);
            update();
        }
    }

    // Random runs between the first start and the release.
    std::mt19937 random(0x5EED);
    const size_t areas = module_->click_areas().size();
    for (int step = 0; step < RandomSteps; ++step) {
        switch (random() % 8) {
            case 0: g_.host.send(*module_, frame::ServiceMessageRefresh); break;
            case 1: g_.host.send(*module_, frame::ServiceMessageStart); break;
            case 2: g_.host.send(*module_, UnknownMessages[random() % std::size(UnknownMessages)]); break;
            case 3: update(); break;
            case 4:
                if (areas) click(random() % areas);
                break;
            case 5: set_every_token(Adversarial[random() % std::size(Adversarial)]); break;
            case 6:
                g_.host.set_token(random() % (LastToken + 1), Adversarial[random() % std::size(Adversarial)]);
                break;
            case 7: g_.host.publish(ReadNames[random() % std::size(ReadNames)], NamedValues[random() % 7]); break;
        }
    }
    update();
    g_.host.release();

    EXPECT_EQ(g_.host.text_overruns(), 0);
    const long long allocations = g_.host.module_allocations();
    if (allocations != -1) {
        EXPECT_EQ(allocations, 0) << "heap allocations made by module code";
    }
}

std::string test_name(const testing::TestParamInfo<const char*>& info) { return info.param; }

INSTANTIATE_TEST_SUITE_P(Modules, Sweep, testing::ValuesIn(GaugeNames), test_name);

}  // namespace
