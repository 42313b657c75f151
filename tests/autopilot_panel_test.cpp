// The whole autopilot panel in one host, its sixteen modules coordinating only through the
// simulator's tokens, with the host's model of the autopilot answering their events: the speed
// and master interlocks step by step, the update on which each settles, and what the resend
// rules do when the simulator answers one refresh late.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/autopilot_model.h"
#include "support.h"

namespace {

using namespace frame::token;
using frame::u32;

const char* const Modules[] = {
    "Vt482_Lamp_MIL_AP_Master",   "Vt482_Lamp_MIL_AP_HDG",       "Vt482_Lamp_MIL_AP_NAV",
    "Vt482_Lamp_MIL_AP_BC",       "Vt482_Lamp_MIL_AP_APR",       "Vt482_Lamp_MIL_AP_VSpd",
    "Vt482_Lamp_MIL_AP_WingLVL",  "Vt482_Lamp_MIL_AP_ToGa",      "Vt482_Lamp_MIL_AP_AutoThro",
    "Vt482_Lamp_MIL_AP_IASH",     "Vt482_Lamp_MIL_AP_AltH",      "Vt482_Lamp_MIL_AP_AutoCoord",
    "Vt482_Lamp_MIL_AP_GpsNav",   "Vt482_Lamp_MIL_AP_Disp_IAS",  "Vt482_Lamp_MIL_AP_Disp_VSpd",
    "Vt482_Lamp_MIL_AP_Disp_Alt",
};

// The panel: all sixteen loaded and started, the model taking every event as it is sent and
// answering before the refresh of the next update, or `lag` updates later.
class Panel {
public:
    explicit Panel(int lag) : model_(lag) {
        for (const char* name : Modules) g_.load(name);
        g_.host.set_responder([this](host::Host&, const host::EventRecord& e) { model_.take(e); });
        g_.host.start();
        g_.host.set_token(AvionicsMaster, 1.0);
    }

    void click(const char* gauge) { g_.host.click(*g_.host.find(gauge), 0); }

    // The speed-mode tokens and what the four lamps and the master show after each of `n`
    // updates, as "master autothrottle toga airspeedhold": digits of the tokens, then "|" and
    // the lamps' states in the same order.
    std::vector<std::string> updates(int n) {
        std::vector<std::string> seen;
        for (int i = 0; i < n; ++i) {
            model_.before_update(g_.host);
            g_.host.update();
            std::string s;
            for (u32 t : {ApMaster, AutoThrottleArmed, ToGaActive, ApAirspeedHold})
                s += std::to_string(static_cast<int>(g_.host.token(t)));
            s += "|";
            for (const char* lamp : {"Vt482_Lamp_MIL_AP_Master", "Vt482_Lamp_MIL_AP_AutoThro",
                                     "Vt482_Lamp_MIL_AP_ToGa", "Vt482_Lamp_MIL_AP_IASH"})
                s += std::to_string(static_cast<int>(g_.host.find(lamp)->result(1).value));
            seen.push_back(s);
        }
        return seen;
    }

private:
    test::GaugeHost g_;
    host::AutopilotModel model_;
};

// One step of the sequence: a click (or none), then what the next updates show.
struct Step {
    const char* what;
    const char* click;
    std::vector<std::string> after;
};

// Runs the steps; with `settling`, also that once the click is answered (the first update) the
// rules move each token at most once: none toggles back.
void run(Panel& panel, const std::vector<Step>& steps, bool settling) {
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.click) panel.click(s.click);
        const std::vector<std::string> seen = panel.updates(static_cast<int>(s.after.size()));
        EXPECT_EQ(seen, s.after);
        for (size_t t = 0; settling && t < 4; ++t) {
            int changes = 0;
            for (size_t u = 1; u < seen.size(); ++u) changes += seen[u][t] != seen[u - 1][t];
            EXPECT_LE(changes, 1) << "token " << t << " toggles back";
        }
    }
}

constexpr const char* Master = "Vt482_Lamp_MIL_AP_Master";
constexpr const char* ToGa = "Vt482_Lamp_MIL_AP_ToGa";
constexpr const char* AutoThro = "Vt482_Lamp_MIL_AP_AutoThro";
constexpr const char* IasHold = "Vt482_Lamp_MIL_AP_IASH";

// Each line below is one update; the first line equal to the last is the update on which the
// interlock settles, and every token changes at most once per step: nothing toggles back.
TEST(AutopilotPanel, InterlocksSettleWhenTheSimulatorAnswersBeforeTheNextRefresh) {
    Panel panel(0);
    run(panel,
        {
            {"at rest", nullptr, {"0000|0000"}},
            // The master engages on update 1 and disengages on update 1.
            {"master on", Master, {"1000|1000", "1000|1000", "1000|1000"}},
            {"master off", Master, {"0000|0000", "0000|0000", "0000|0000"}},
            {"master on again", Master, {"1000|1000", "1000|1000"}},
            // TO/GA arms the auto-throttle with it: both on update 1.
            {"TO/GA", ToGa, {"1110|1110", "1110|1110", "1110|1110"}},
            // A second TO/GA click finds both on and sends nothing.
            {"TO/GA again", ToGa, {"1110|1110", "1110|1110"}},
            // The auto-throttle push-button cancels TO/GA, disarms the auto-throttle and (not
            // reading it) engages airspeed hold: update 1.
            {"auto-throttle off", AutoThro, {"1001|1001", "1001|1001"}},
            // Airspeed hold off alone, then on again: it arms the auto-throttle with it.
            {"airspeed hold off", IasHold, {"1000|1000", "1000|1000"}},
            {"airspeed hold on", IasHold, {"1101|1101", "1101|1101", "1101|1101"}},
            // The auto-throttle push-button takes both off together, and on together.
            {"auto-throttle off", AutoThro, {"1000|1000", "1000|1000"}},
            {"auto-throttle on", AutoThro, {"1101|1101", "1101|1101"}},
            {"airspeed hold off", IasHold, {"1100|1100"}},
            {"TO/GA", ToGa, {"1110|1110", "1110|1110"}},
            // The master off with TO/GA on: its click cancels TO/GA (update 1); its rule then
            // disarms the auto-throttle (update 2).
            {"master off over TO/GA", Master, {"0100|0100", "0000|0000", "0000|0000", "0000|0000"}},
            // TO/GA with the master off: armed and engaged on update 1, the master's rule
            // disarms the auto-throttle on update 2, the TO/GA rule cancels TO/GA on update 3.
            {"TO/GA, master off", ToGa, {"0110|0110", "0010|0010", "0000|0000", "0000|0000", "0000|0000"}},
            // The auto-throttle with the master off: armed with airspeed hold on update 1,
            // disarmed by the master's rule on update 2; airspeed hold stays.
            {"auto-throttle, master off", AutoThro, {"0101|0101", "0001|0001", "0001|0001"}},
        },
        true);
}

// The same sequence with the simulator answering one refresh late. A click's events are still
// answered once each, so the steps without a resend rule settle one update later. But a resend
// rule sees its condition still holding on the refresh before its first toggle is answered and
// sends again; the second toggle undoes the first. While the master is off and the
// auto-throttle armed, the master's rule then keeps the auto-throttle going on and off (each
// answer two updates after the refresh it came from) and never settles; the TO/GA rule joins in
// whenever it finds the auto-throttle off with TO/GA on. The modules do not change for this:
// how soon the simulator answers is the simulator's.
TEST(AutopilotPanel, ResendRulesWhenTheSimulatorAnswersOneRefreshLate) {
    Panel panel(1);
    run(panel,
        {
            {"at rest", nullptr, {"0000|0000"}},
            {"master on", Master, {"0000|0000", "1000|1000", "1000|1000"}},
            {"TO/GA", ToGa, {"1000|1000", "1110|1110", "1110|1110"}},
            {"auto-throttle off", AutoThro, {"1110|1110", "1001|1001", "1001|1001"}},
            {"airspeed hold off", IasHold, {"1001|1001", "1000|1000"}},
            {"airspeed hold on", IasHold, {"1000|1000", "1101|1101", "1101|1101"}},
            {"airspeed hold off", IasHold, {"1101|1101", "1100|1100"}},
            {"TO/GA", ToGa, {"1100|1100", "1110|1110"}},
            {"master off over TO/GA",
             Master,
             {"1110|1110", "0100|0100", "0100|0100", "0000|0000", "0100|0100", "0100|0100", "0000|0000",
              "0100|0100", "0100|0100", "0000|0000"}},
        },
        false);
}

// The model steps the selected values as a pilot sets them on the displays' halves: 1 kt,
// 100 ft/min and 100 ft, within bounds, answered before the next refresh.
TEST(AutopilotPanel, DisplaysStepTheSelectedValues) {
    struct Case {
        const char* gauge;
        size_t half;
        u32 token;
        double from, to;
        const char* text;
    };
    const Case cases[] = {
        {"Vt482_Lamp_MIL_AP_Disp_IAS", 1, ApSelectedAirspeed, 250, 251, "251 KNTS"},
        {"Vt482_Lamp_MIL_AP_Disp_IAS", 0, ApSelectedAirspeed, 250, 249, "249 KNTS"},
        {"Vt482_Lamp_MIL_AP_Disp_IAS", 0, ApSelectedAirspeed, 0, 0, "000 KNTS"},
        {"Vt482_Lamp_MIL_AP_Disp_IAS", 1, ApSelectedAirspeed, 999, 999, "999 KNTS"},
        {"Vt482_Lamp_MIL_AP_Disp_VSpd", 0, ApSelectedVerticalSpeed, 0, -100, "-0100 VS"},
        {"Vt482_Lamp_MIL_AP_Disp_VSpd", 1, ApSelectedVerticalSpeed, 1500, 1600, "01600 VS"},
        {"Vt482_Lamp_MIL_AP_Disp_VSpd", 0, ApSelectedVerticalSpeed, -9900, -9900, "-9900 VS"},
        {"Vt482_Lamp_MIL_AP_Disp_Alt", 1, ApSelectedAltitude, 9500, 9600, "09600 Ft"},
        {"Vt482_Lamp_MIL_AP_Disp_Alt", 0, ApSelectedAltitude, 9500, 9400, "09400 Ft"},
        {"Vt482_Lamp_MIL_AP_Disp_Alt", 0, ApSelectedAltitude, 0, 0, "00000 Ft"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gauge) + " half " + std::to_string(c.half) + " from " + std::to_string(c.from));
        test::GaugeHost g;
        host::Module& m = g.load(c.gauge);
        host::AutopilotModel model;
        g.host.set_responder([&](host::Host&, const host::EventRecord& e) { model.take(e); });
        g.host.start();
        g.host.set_token(c.token, c.from);
        g.host.click(m, c.half);
        model.before_update(g.host);
        g.host.update();
        EXPECT_EQ(g.host.token(c.token), c.to);
        EXPECT_EQ(m.result(1).text, c.text);
    }
}

}  // namespace
