// The service-routine protocol as the host sees it: message sets, the order of service calls,
// the sound binding, and the host's own refusals of modules it cannot use.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support.h"

namespace {

using host::ServiceCall;
using host::SoundCall;

TEST(ServiceRoutine, UnknownMessagesMakeNoServiceCall) {
    test::GaugeHost g;
    host::Module& vsi = g.load("Vt482_Ind_VSI");
    g.host.start();
    g.host.clear_logs();
    for (frame::u32 message : {0u, 1u, 3u, 5u, 7u, 8u, 9u, 11u, 13u, 31u, 32u, 255u, 0x80000000u, 0xFFFFFFFFu})
        g.host.send(vsi, message);
    EXPECT_TRUE(g.host.service_calls().empty());
    EXPECT_TRUE(g.host.sounds().empty());
}

TEST(ServiceRoutine, RefreshCallsComeInModuleVariableOrder) {
    test::GaugeHost g;
    host::Module& egt = g.load("Vt482_Ind_Turb_EGT");
    g.host.start();
    EXPECT_EQ(test::refreshed_tokens(g.host, egt), (std::vector<frame::u32>{567, 753, 341}));
}

// A host keeps its service-call log only when asked: a run's memory does not grow with its
// refreshes. What the modules read is the same either way.
TEST(ServiceRoutine, CallLogIsKeptOnlyWhenAsked) {
    host::Host h(GAUGE_MODULE_DIR, GAUGE_SOUND_MODULE);
    std::string error;
    host::Module* egt = h.load("Vt482_Ind_Turb_EGT", &error);
    ASSERT_NE(egt, nullptr) << error;
    h.set_token(567, 400);
    h.start();
    h.update();
    EXPECT_TRUE(h.service_calls().empty());
    const double needle = egt->result(1).value;
    h.set_call_log(true);
    h.update();
    EXPECT_EQ(h.service_calls().size(), 3u);
    EXPECT_EQ(egt->result(1).value, needle);
}

// Tokens are kept by number, those past the host's table as well as those in it.
TEST(SimulatorState, TokensOfAnyNumberKeepTheirValues) {
    test::GaugeHost g;
    const frame::u32 tokens[] = {0, 1, 753, 4095, 4096, 66000, 0xFFFFFFFFu};
    for (frame::u32 t : tokens) EXPECT_EQ(g.host.token(t), 0.0) << t;
    for (frame::u32 t : tokens) g.host.set_token(t, t + 0.5);
    for (frame::u32 t : tokens) EXPECT_EQ(g.host.token(t), t + 0.5) << t;
    EXPECT_EQ(g.host.token(4097), 0.0);
}

TEST(SoundBinding, BoundAtEveryBindAndFreedAtRelease) {
    test::GaugeHost g;
    host::Module& vsi = g.load("Vt482_Ind_VSI");
    g.host.start();
    g.host.release();
    EXPECT_TRUE(vsi.released());
    // A release after release changes nothing; a new bind takes the sound module again.
    g.host.send(vsi, frame::ServiceMessageBind);
    g.host.send(vsi, frame::ServiceMessageRelease);
    EXPECT_TRUE(g.host.service_calls().empty());
}

// Released, the module has freed the sound module; a click that still came would not reach it.
TEST(SoundBinding, NoSoundCallAfterRelease) {
    test::GaugeHost g;
    host::Module& lamp = g.load("Vt482_Lamp_MIL_Avionics");
    g.host.start();
    g.host.click(lamp, 0);
    ASSERT_EQ(g.host.sounds().size(), 1u);
    g.host.release();
    g.host.clear_logs();
    g.host.click(lamp, 0);
    EXPECT_TRUE(g.host.sounds().empty());
    // Bound again, it plays again.
    g.host.send(lamp, frame::ServiceMessageBind);
    g.host.click(lamp, 0);
    EXPECT_EQ(g.host.sounds().size(), 1u);
}

// An update drives the modules that have started and are not released, as they come and go.
TEST(Update, DrivesOnlyTheModulesThatRun) {
    test::GaugeHost g;
    host::Module& egt = g.load("Vt482_Ind_Turb_EGT");
    g.host.start();
    host::Module& vsi = g.load("Vt482_Ind_VSI");
    auto refreshed = [&] {
        std::set<std::string> names;
        for (const ServiceCall& c : g.host.service_calls())
            if (c.kind == ServiceCall::Refresh) names.insert(c.module);
        g.host.clear_logs();
        return names;
    };
    g.host.set_token(frame::token::MainBusVoltage, 28);
    g.host.set_token(frame::token::ExhaustGasTemperature, 900);
    g.host.clear_logs();
    g.host.update();
    EXPECT_EQ(refreshed(), std::set<std::string>{"Vt482_Ind_Turb_EGT"});
    EXPECT_EQ(egt.result(1).value, 300);
    EXPECT_FALSE(vsi.result(1).called) << "loaded, not started";

    g.host.send(vsi, frame::ServiceMessageBind);
    g.host.send(vsi, frame::ServiceMessageStart);
    g.host.clear_logs();
    g.host.update();
    EXPECT_EQ(refreshed(), (std::set<std::string>{"Vt482_Ind_Turb_EGT", "Vt482_Ind_VSI"}));
    EXPECT_TRUE(vsi.result(1).called);

    g.host.send(egt, frame::ServiceMessageRelease);
    g.host.set_token(frame::token::ExhaustGasTemperature, 1000);
    g.host.clear_logs();
    g.host.update();
    EXPECT_EQ(refreshed(), std::set<std::string>{"Vt482_Ind_VSI"});
    EXPECT_EQ(egt.result(1).value, 300) << "released, its needle is not asked again";

    g.host.unload(vsi);
    g.host.clear_logs();
    g.host.update();
    EXPECT_TRUE(refreshed().empty());
    g.host.send(egt, frame::ServiceMessageBind);
    g.host.clear_logs();
    g.host.update();
    EXPECT_EQ(refreshed(), std::set<std::string>{"Vt482_Ind_Turb_EGT"}) << "bound again, it runs again";
    EXPECT_EQ(egt.result(1).value, 400);
}

TEST(HostRefusal, ModuleThatIsNotThereIsNamed) {
    test::GaugeHost g;
    std::string error;
    EXPECT_EQ(g.host.load("Vt482_No_Such_Gauge", &error), nullptr);
    EXPECT_NE(error.find("Vt482_No_Such_Gauge"), std::string::npos) << error;
    EXPECT_NE(error.find("cannot be loaded"), std::string::npos) << error;
    // Nothing else breaks: a sound module still loads and runs.
    host::Module& vsi = g.load("Vt482_Ind_VSI");
    g.host.start();
    g.host.update();
    EXPECT_TRUE(vsi.result(1).called);
}

}  // namespace
