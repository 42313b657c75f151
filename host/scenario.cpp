/*
 * Turns a scenario script into checked steps and plays them against a host, building a text log as
 * it goes. Parsing settles syntax, names and ranges before anything runs, so a bad line leaves the
 * host untouched; what depends on loaded gauges is checked while running. A run hooks itself into
 * the host as the responder to events, lets respond rules or the autopilot answer them, and after
 * updates and clicks copies the host's new event and sound records into the log. Rules build up in
 * script order, so where a respond statement stands decides which events it answers.
 */
#include "host/scenario.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>

#include "frame/tokens.h"
#include "host/layout.h"

namespace host {

namespace {

using namespace frame;

// The table is built on the first call and the same object is returned after that, which is why
// token_by_name may compare an iterator from one call with end() from another.
const std::map<std::string, u32>& token_names() {
    static const std::map<std::string, u32> names = {
        {"GroundElevation", token::GroundElevation},
        {"StrobeLightsSwitch", token::StrobeLightsSwitch},
        {"PitotHeatSwitch", token::PitotHeatSwitch},
        {"LandingLightsSwitch", token::LandingLightsSwitch},
        {"RelativeBearing1Valid", token::RelativeBearing1Valid},
        {"Dme1Distance", token::Dme1Distance},
        {"Dme2Distance", token::Dme2Distance},
        {"RelativeBearing1", token::RelativeBearing1},
        {"LateralDeviation", token::LateralDeviation},
        {"VerticalDeviation", token::VerticalDeviation},
        {"Nav1Course", token::Nav1Course},
        {"Nav1Signal", token::Nav1Signal},
        {"Nav2Course", token::Nav2Course},
        {"RelativeBearing2Valid", token::RelativeBearing2Valid},
        {"RelativeBearing2", token::RelativeBearing2},
        {"OnGround", token::OnGround},
        {"IndicatedAirspeed", token::IndicatedAirspeed},
        {"LimitAirspeed", token::LimitAirspeed},
        {"MachNumber", token::MachNumber},
        {"VerticalSpeedRaw", token::VerticalSpeedRaw},
        {"StallWarning", token::StallWarning},
        {"OverspeedWarning", token::OverspeedWarning},
        {"SlipBall", token::SlipBall},
        {"Altitude", token::Altitude},
        {"IndicatedAltitude", token::IndicatedAltitude},
        {"AltimeterSettingMb", token::AltimeterSettingMb},
        {"AltimeterSettingInHg", token::AltimeterSettingInHg},
        {"PitchAttitude", token::PitchAttitude},
        {"BankAttitude", token::BankAttitude},
        {"Heading", token::Heading},
        {"ApMaster", token::ApMaster},
        {"ApWingLeveler", token::ApWingLeveler},
        {"ApNavHold", token::ApNavHold},
        {"ApHeadingHold", token::ApHeadingHold},
        {"SelectedHeading", token::SelectedHeading},
        {"ApAltitudeHold", token::ApAltitudeHold},
        {"ApSelectedAltitude", token::ApSelectedAltitude},
        {"ApApproachHold", token::ApApproachHold},
        {"ApBackCourseHold", token::ApBackCourseHold},
        {"ApAirspeedHold", token::ApAirspeedHold},
        {"ApSelectedAirspeed", token::ApSelectedAirspeed},
        {"ApVerticalSpeedHold", token::ApVerticalSpeedHold},
        {"ApSelectedVerticalSpeed", token::ApSelectedVerticalSpeed},
        {"AutoThrottleArmed", token::AutoThrottleArmed},
        {"ToGaActive", token::ToGaActive},
        {"FuselageTankLevel", token::FuselageTankLevel},
        {"FuselageTankCapacity", token::FuselageTankCapacity},
        {"LeftTipTankLevel", token::LeftTipTankLevel},
        {"LeftTipTankCapacity", token::LeftTipTankCapacity},
        {"LeftPylonTankLevel", token::LeftPylonTankLevel},
        {"LeftPylonTankCapacity", token::LeftPylonTankCapacity},
        {"RightTipTankLevel", token::RightTipTankLevel},
        {"RightTipTankCapacity", token::RightTipTankCapacity},
        {"RightPylonTankLevel", token::RightPylonTankLevel},
        {"RightPylonTankCapacity", token::RightPylonTankCapacity},
        {"CenterTankQuantity", token::CenterTankQuantity},
        {"WheelBrakePosition", token::WheelBrakePosition},
        {"ParkingBrakePosition", token::ParkingBrakePosition},
        {"SpeedBrakePosition", token::SpeedBrakePosition},
        {"FlapsPosition", token::FlapsPosition},
        {"GearPosition", token::GearPosition},
        {"OutsideAirTemperature", token::OutsideAirTemperature},
        {"BarometricPressure", token::BarometricPressure},
        {"WindSpeed", token::WindSpeed},
        {"WindDirection", token::WindDirection},
        {"AngleOfAttack", token::AngleOfAttack},
        {"LoadFactor", token::LoadFactor},
        {"SuctionPressure", token::SuctionPressure},
        {"RotatingBeaconSwitch", token::RotatingBeaconSwitch},
        {"VerticalSpeed", token::VerticalSpeed},
        {"OilPressure", token::OilPressure},
        {"IgnitionState", token::IgnitionState},
        {"EngineFailed", token::EngineFailed},
        {"ExhaustGasTemperature", token::ExhaustGasTemperature},
        {"ElapsedTime", token::ElapsedTime},
        {"NavLightsSwitch", token::NavLightsSwitch},
        {"TurbineRpm", token::TurbineRpm},
        {"FuelFlow", token::FuelFlow},
        {"BatteryLoad", token::BatteryLoad},
        {"BatteryVoltage", token::BatteryVoltage},
        {"MainBusVoltage", token::MainBusVoltage},
        {"GeneratorOnline", token::GeneratorOnline},
        {"AvionicsMaster", token::AvionicsMaster},
        {"StandbyVacuumSwitch", token::StandbyVacuumSwitch},
        {"TotalFuelWeight", token::TotalFuelWeight},
        {"FlightDirectorActive", token::FlightDirectorActive},
        {"FlightDirectorPitch", token::FlightDirectorPitch},
        {"FlightDirectorBank", token::FlightDirectorBank},
        {"WarningAltitude", token::WarningAltitude},
        {"TrueAirspeed", token::TrueAirspeed},
        {"WaypointDistance", token::WaypointDistance},
        {"WaypointBearing", token::WaypointBearing},
        {"GpsDrivesNav", token::GpsDrivesNav},
        {"HeadingBug", token::HeadingBug},
        {"Com1AudioSelect", token::Com1AudioSelect},
        {"Com2AudioSelect", token::Com2AudioSelect},
        {"BothReceiveSelect", token::BothReceiveSelect},
        {"Nav1AudioSelect", token::Nav1AudioSelect},
        {"Nav2AudioSelect", token::Nav2AudioSelect},
        {"DmeAudioSelect", token::DmeAudioSelect},
        {"AdfAudioSelect", token::AdfAudioSelect},
        {"MarkerAudioSelect", token::MarkerAudioSelect},
        {"DeIceSwitch", token::DeIceSwitch},
        {"FuelPump", token::FuelPump},
    };
    return names;
}

// Read in both directions: event_by_name looks up by key, event_name scans for the number. Keep it
// a single static object, since iterators from separate calls are compared.
const std::map<std::string, u32>& event_names() {
    static const std::map<std::string, u32> names = {
        {"ToggleStrobeLights", event::ToggleStrobeLights},
        {"ToggleGear", event::ToggleGear},
        {"ToggleDeIce", event::ToggleDeIce},
        {"ToggleApMaster", event::ToggleApMaster},
        {"ResetAltimeter", event::ResetAltimeter},
        {"ApplyWheelBrakes", event::ApplyWheelBrakes},
        {"SetNav1Course", event::SetNav1Course},
        {"SetNav2Course", event::SetNav2Course},
        {"ToggleApApproachHold", event::ToggleApApproachHold},
        {"ToggleApHeadingHold", event::ToggleApHeadingHold},
        {"ToggleApAltitudeHold", event::ToggleApAltitudeHold},
        {"ToggleApWingLeveler", event::ToggleApWingLeveler},
        {"ToggleApBackCourseHold", event::ToggleApBackCourseHold},
        {"ToggleApNavHold", event::ToggleApNavHold},
        {"ToggleLandingLights", event::ToggleLandingLights},
        {"ToggleParkingBrake", event::ToggleParkingBrake},
        {"IncreaseFlaps", event::IncreaseFlaps},
        {"DecreaseFlaps", event::DecreaseFlaps},
        {"SetSpeedBrakePosition", event::SetSpeedBrakePosition},
        {"ToggleNav1Audio", event::ToggleNav1Audio},
        {"ToggleNav2Audio", event::ToggleNav2Audio},
        {"ToggleDmeAudio", event::ToggleDmeAudio},
        {"ToggleAdfAudio", event::ToggleAdfAudio},
        {"TogglePitotHeat", event::TogglePitotHeat},
        {"ToggleAutoThrottleArm", event::ToggleAutoThrottleArm},
        {"ToggleToGa", event::ToggleToGa},
        {"IncreaseAltimeterSetting", event::IncreaseAltimeterSetting},
        {"DecreaseAltimeterSetting", event::DecreaseAltimeterSetting},
        {"IncreaseApSelectedAltitude", event::IncreaseApSelectedAltitude},
        {"DecreaseApSelectedAltitude", event::DecreaseApSelectedAltitude},
        {"IncreaseApSelectedVerticalSpeed", event::IncreaseApSelectedVerticalSpeed},
        {"DecreaseApSelectedVerticalSpeed", event::DecreaseApSelectedVerticalSpeed},
        {"IncreaseApSelectedAirspeed", event::IncreaseApSelectedAirspeed},
        {"DecreaseApSelectedAirspeed", event::DecreaseApSelectedAirspeed},
        {"SetAutoCoordinationOff", event::SetAutoCoordinationOff},
        {"SetAutoCoordinationOn", event::SetAutoCoordinationOn},
        {"SetSelectedHeading", event::SetSelectedHeading},
        {"IncreaseSpeedBrake", event::IncreaseSpeedBrake},
        {"DecreaseSpeedBrake", event::DecreaseSpeedBrake},
        {"ToggleApVerticalSpeedHold", event::ToggleApVerticalSpeedHold},
        {"ToggleRotatingBeacon", event::ToggleRotatingBeacon},
        {"ToggleStandbyVacuum", event::ToggleStandbyVacuum},
        {"ToggleAvionicsMaster", event::ToggleAvionicsMaster},
        {"ToggleApAirspeedHold", event::ToggleApAirspeedHold},
        {"ToggleGpsNavSource", event::ToggleGpsNavSource},
        {"ToggleNavLights", event::ToggleNavLights},
        {"ToggleCom1Audio", event::ToggleCom1Audio},
        {"ToggleCom2Audio", event::ToggleCom2Audio},
        {"ToggleBothReceive", event::ToggleBothReceive},
        {"ToggleMarkerAudio", event::ToggleMarkerAudio},
        {"ToggleFuelPump", event::ToggleFuelPump},
    };
    return names;
}

}  // namespace

// Tries the name table first and then a plain number from 1 to 0xFFFF, so 65535 passes while 0 and
// 65536 are refused. On failure the output is left as it was.
bool token_by_name(const std::string& name, u32& token) {
    auto it = token_names().find(name);
    if (it != token_names().end()) {
        token = it->second;
        return true;
    }
    long long number = 0;
    // The range is checked on the wide integer; after the cast to 32 bits an oversized number
    // could have wrapped into the valid range.
    if (!parse_int(name, number) || number <= 0 || number > 0xFFFF) return false;
    token = static_cast<u32>(number);
    return true;
}

// Works like token_by_name, but a number must lie between 0x10000 and 0xFFFFFFFF. The two numeric
// ranges do not meet, so a token number written where an event belongs is refused instead of being
// taken silently.
bool event_by_name(const std::string& name, u32& event) {
    auto it = event_names().find(name);
    if (it != event_names().end()) {
        event = it->second;
        return true;
    }
    long long number = 0;
    if (!parse_int(name, number) || number < 0x10000 || number > 0xFFFFFFFFLL) return false;
    event = static_cast<u32>(number);
    return true;
}

// A linear scan in the map's alphabetical order; if two names shared a number, the alphabetically
// first would be returned. An unknown number gives an empty string, which take_logs uses to leave
// the name out of its line.
std::string event_name(u32 event) {
    for (auto& [name, id] : event_names())
        if (id == event) return name;
    return "";
}

// The order here is the order in which log_frame prints the variables, so reordering or adding
// names changes the log text of every frame that has them set.
const std::vector<std::string>& panel_named_variables() {
    static const std::vector<std::string> names = {
        "lamptest", "recmalfunction", "vt482altitw", "vt482eltmast", "vt482fla", "vt482gbr", "vt482gea", "vt482gw",
        "vt482icw", "vt482mbhg", "vt482oilpress", "vt482pbr", "vt482raa", "vt482sck", "vtstallw",
    };
    return names;
}

// Gives the names in script order. For a scenario made by parse_scenario they are unique, because
// a repeated frame name is refused there.
std::vector<std::string> Scenario::frames() const {
    std::vector<std::string> names;
    for (const ScenarioStep& s : steps)
        if (s.kind == ScenarioStep::Frame) names.push_back(s.name);
    return names;
}

// ---- Reading ----

namespace {

// Bounds the count of one update or ramp statement, not the total of a script, and keeps the count
// well within an int.
constexpr int MaxUpdates = 100000;

// Accepts 1 to 64 characters; dots, slashes and blanks are refused, so a name cannot carry a path
// separator or an extension.
bool frame_name_ok(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    // The cast matters: isalnum is undefined for negative values, which a plain char can hold for
    // bytes above 0x7F.
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')) return false;
    return true;
}

}  // namespace

// The format, one statement a line ('#' starts a comment); tokens and events are written by
// name (as in frame/tokens.h) or by number:
//   token <token> <value>                  the simulator's variable takes the value
//   named <name> <integer>                 an outside publisher writes its named variable
//   lamptest <0|1|2>                       the same for "lamptest"
//   update [<count>]                       that many updates (default 1)
//   ramp <count> <token> <to> [<token> <to> ...]
//                                          tokens move linearly to their values over that many updates
//   click <GaugeName> <area>               clicks the gauge's click area by index (0 = first)
//   click <GaugeName> at <x> <y>           clicks the area holding that gauge point
//   frame <name>                           one update, then the pictures of that frame
//   respond <event> toggle <token> [<on>]  from here on, the simulator answers the event by
//   respond <event> set <token> <value>      switching the token between 0 and <on> (default 1),
//   respond <event> value <token>            setting it, setting it to the event's value,
//   respond <event> add <token> <step> <min> <max>   or stepping it within bounds
//   say "<text>"                           a note in the log
bool parse_scenario(const std::string& text, const std::string& file, Scenario& scenario, std::string* error) {
    // Steps gather in a local scenario that replaces the caller's at the very end, so a failed
    // parse leaves the caller's scenario unchanged.
    Scenario result;
    result.file = file;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    std::set<std::string> frames;
    // Returns false so that a statement can report and leave in one expression. It captures the
    // line counter by reference, so the message carries the line being read, as in "file:12: ...".
    // A null error pointer drops the message.
    auto fail = [&](const std::string& what) {
        if (error) *error = file + ":" + std::to_string(number) + ": " + what;
        return false;
    };
    while (std::getline(in, line)) {
        ++number;
        std::vector<std::string> w;
        std::string split_error;
        if (!split_words(line, w, &split_error)) return fail(split_error);
        // Lines without words make no step, but they have been counted already, so reported line
        // numbers match the text.
        if (w.empty()) continue;
        ScenarioStep s;
        s.line = number;
        // Cutting the carriage return along with trailing blanks makes a script with Windows line
        // ends log the same text. Leading indentation stays here and is removed by run.
        s.text = line.substr(0, line.find_last_not_of(" \t\r") + 1);
        const std::string& what = w[0];
        // This helper and the two after it record the error themselves, so callers just return
        // false. They index the words unchecked: test the word count before calling them.
        auto token_at = [&](size_t i, u32& t) {
            if (token_by_name(w[i], t)) return true;
            fail("unknown token \"" + w[i] + "\"");
            return false;
        };
        // The finite check keeps infinities and NaN out of ramps and bounds, where a NaN would
        // slip through the min and max comparisons.
        auto real_at = [&](size_t i, double& v) {
            if (parse_real(w[i], v) && std::isfinite(v)) return true;
            fail("\"" + w[i] + "\" is not a number");
            return false;
        };
        auto count_at = [&](size_t i, int& n) {
            long long v = 0;
            if (parse_int(w[i], v) && v >= 1 && v <= MaxUpdates) {
                n = static_cast<int>(v);
                return true;
            }
            fail("\"" + w[i] + "\" is not a count of updates (1 to " + std::to_string(MaxUpdates) + ")");
            return false;
        };
        if (what == "token") {
            if (w.size() != 3) return fail("expected: token <token> <value>");
            u32 t;
            double v;
            // The || stops at the first failure, so the error names the leftmost bad word and is
            // not overwritten by a second one.
            if (!token_at(1, t) || !real_at(2, v)) return false;
            s.kind = ScenarioStep::SetToken;
            s.tokens.push_back({t, v});
        } else if (what == "named" || what == "lamptest") {
            // Both statements become the same Publish step. The value is the last word in either
            // form, the second of "lamptest 2" and the third of "named x 5", which is why w.back()
            // serves both below.
            const bool lamp = what == "lamptest";
            if (w.size() != (lamp ? 2u : 3u))
                return fail(lamp ? "expected: lamptest <0|1|2>" : "expected: named <name> <integer>");
            s.kind = ScenarioStep::Publish;
            s.name = lamp ? "lamptest" : w[1];
            long long v = 0;
            // Checked in the wide type against the 32-bit limits, so the cast to i32 further down
            // cannot change the value.
            if (!parse_int(w.back(), v) || v < INT32_MIN || v > INT32_MAX)
                return fail("\"" + w.back() + "\" is not a 32-bit integer");
            if (lamp && (v < 0 || v > 2)) return fail("the lamp test takes 0, 1 or 2");
            if (s.name.empty() || s.name.size() > 63) return fail("a named variable needs a name of 1 to 63 characters");
            s.named_value = static_cast<i32>(v);
        } else if (what == "update") {
            if (w.size() > 2) return fail("expected: update [<count>]");
            s.kind = ScenarioStep::Update;
            // Without a count the step keeps the count it was constructed with.
            if (w.size() == 2 && !count_at(1, s.count)) return false;
        } else if (what == "ramp") {
            // The keyword and the count make two words and each token adds two, so a valid line
            // has an even number of words and at least four: "ramp 10 Altitude 5000 Heading 90"
            // has six.
            if (w.size() < 4 || w.size() % 2 != 0) return fail("expected: ramp <count> <token> <to> [<token> <to> ...]");
            s.kind = ScenarioStep::Ramp;
            if (!count_at(1, s.count)) return false;
            for (size_t i = 2; i < w.size(); i += 2) {
                u32 t;
                double v;
                if (!token_at(i, t) || !real_at(i + 1, v)) return false;
                s.tokens.push_back({t, v});
            }
        } else if (what == "click") {
            if (w.size() < 3) return fail("expected: click <GaugeName> <area> or click <GaugeName> at <x> <y>");
            // A misspelt gauge fails here, at reading time. A gauge that belongs to the cockpit
            // but is not loaded passes, and run notes it as skipped.
            if (!is_cockpit_gauge(w[1])) return fail("no gauge of the cockpit is called " + w[1]);
            s.name = w[1];
            long long v[2] = {0, 0};
            if (w[2] == "at") {
                // The word count is tested first, so the words after "at" are not touched when
                // they are missing. Coordinates run from 0 to 4096 inclusive.
                if (w.size() != 5 || !parse_int(w[3], v[0]) || !parse_int(w[4], v[1]) || v[0] < 0 || v[1] < 0 ||
                    v[0] > 4096 || v[1] > 4096)
                    return fail("expected: click <GaugeName> at <x> <y> with gauge pixels");
                s.kind = ScenarioStep::ClickAt;
                s.x = static_cast<int>(v[0]);
                s.y = static_cast<int>(v[1]);
            } else {
                // This is a plain range check; how many areas the gauge really has is known once
                // its module is loaded, so run compares the index again.
                if (w.size() != 3 || !parse_int(w[2], v[0]) || v[0] < 0 || v[0] > 255)
                    return fail("expected: click <GaugeName> <area index>");
                s.kind = ScenarioStep::Click;
                s.area = static_cast<int>(v[0]);
            }
        } else if (what == "frame") {
            if (w.size() != 2) return fail("expected: frame <name>");
            if (!frame_name_ok(w[1])) return fail("a frame name is 1 to 64 letters, digits, '-' or '_'");
            // insert reports false when the name is already in the set, so one test both looks up
            // and records it.
            if (!frames.insert(w[1]).second) return fail("a second frame called " + w[1]);
            s.kind = ScenarioStep::Frame;
            s.name = w[1];
        } else if (what == "respond") {
            // Four words are enough to read the event, the kind of answer and the token below;
            // each kind then checks its own exact length before it reads further words.
            if (w.size() < 4) return fail("expected: respond <event> toggle|set|value|add <token> ...");
            s.kind = ScenarioStep::Respond;
            if (!event_by_name(w[1], s.event)) return fail("unknown event \"" + w[1] + "\"");
            if (!token_at(3, s.token)) return false;
            const std::string& how = w[2];
            if (how == "toggle") {
                // The fifth word is optional: "toggle" with four words switches between 0 and 1,
                // and with a fifth between 0 and that value.
                if (w.size() > 5) return fail("expected: respond <event> toggle <token> [<on value>]");
                s.answer = ScenarioStep::Toggle;
                s.a = 1;
                if (w.size() == 5 && !real_at(4, s.a)) return false;
            } else if (how == "set") {
                if (w.size() != 5) return fail("expected: respond <event> set <token> <value>");
                s.answer = ScenarioStep::SetTo;
                if (!real_at(4, s.a)) return false;
            } else if (how == "value") {
                if (w.size() != 4) return fail("expected: respond <event> value <token>");
                s.answer = ScenarioStep::EventValue;
            } else if (how == "add") {
                if (w.size() != 7) return fail("expected: respond <event> add <token> <step> <min> <max>");
                s.answer = ScenarioStep::Add;
                // For this answer a is the step, b the minimum and c the maximum; the clamp in
                // answer relies on that assignment.
                if (!real_at(4, s.a) || !real_at(5, s.b) || !real_at(6, s.c)) return false;
                // Equal bounds are allowed and pin the token to that one value.
                if (s.b > s.c) return fail("the minimum is above the maximum");
            } else {
                return fail("unknown answer \"" + how + "\" (expected toggle, set, value or add)");
            }
        } else if (what == "say") {
            if (w.size() != 2) return fail("expected: say \"<text>\"");
            s.kind = ScenarioStep::Say;
            s.name = w[1];
        } else {
            return fail("unknown statement \"" + what + "\"");
        }
        result.steps.push_back(std::move(s));
    }
    scenario = std::move(result);
    return true;
}

// The path doubles as the file name in parse errors. If the file cannot be read, the scenario is
// left alone and the message is the reader's own.
bool read_scenario(const std::string& path, Scenario& scenario, std::string* error) {
    std::string text;
    if (!read_text_file(path, text, error)) return false;
    return parse_scenario(text, path, scenario, error);
}

// ---- Running ----

namespace {

// Six significant digits, so differences beyond them do not show in the log: 0.30000000000000004
// prints as 0.3 and 1234567 as 1.23457e+06. The longest result fits the buffer easily.
std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

// Keeps any text on one line of printable ASCII: a newline becomes \x0A, and quotes and
// backslashes get a backslash, so the closing quote stays recognisable.
std::string quoted(const std::string& s) {
    std::string out = "\"";
    // Iterating as unsigned char keeps bytes from 0x80 up positive; as negative values they would
    // be widened and print as more than two hex digits.
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

}  // namespace

// The responder captures this object's address, so the object must stay in place while it is
// registered. Setting both counters to the current list sizes keeps records from before this run
// out of its log.
ScenarioRun::ScenarioRun(Host& host, const Scenario& scenario) : host_(host), scenario_(scenario) {
    host_.set_responder([this](Host& h, const EventRecord& e) { answer(h, e); });
    events_seen_ = host_.events().size();
    sounds_seen_ = host_.sounds().size();
}

// Unhooks the responder, which would otherwise leave the host calling into a destroyed object.
ScenarioRun::~ScenarioRun() { host_.set_responder(nullptr); }

// The autopilot gets an event when no respond rule names it; a single matching rule takes the
// event away from it. All matching rules then apply in script order, and each reads the token
// afresh, so two rules on one token build on each other.
void ScenarioRun::answer(Host& host, const EventRecord& e) {
    if (std::none_of(answers_.begin(), answers_.end(), [&](const ScenarioStep& a) { return a.event == e.event; }))
        autopilot_.take(e);
    for (const ScenarioStep& a : answers_) {
        if (a.event != e.event) continue;
        const double now = host.token(a.token);
        double next = now;
        switch (a.answer) {
            // Any value other than 0 counts as on and goes to 0, even if it differs from the
            // rule's on value.
            case ScenarioStep::Toggle: next = now == 0 ? a.a : 0; break;
            case ScenarioStep::SetTo: next = a.a; break;
            case ScenarioStep::EventValue: next = e.value; break;
            // The sum is clamped to the bounds: with step 100, minimum 0 and maximum 1000, a token
            // at 950 goes to 1000, not 1050. A token that starts outside the bounds is brought
            // inside too.
            case ScenarioStep::Add: next = std::min(a.c, std::max(a.b, now + a.a)); break;
        }
        host.set_token(a.token, next);
    }
}

// Logs what was added since the last call, using two positions that stay right as long as the
// host's lists grow at the end. Events are written before sounds, so the log does not show how the
// two were interleaved.
void ScenarioRun::take_logs() {
    const auto& events = host_.events();
    for (; events_seen_ < events.size(); ++events_seen_) {
        const EventRecord& e = events[events_seen_];
        std::string name = event_name(e.event);
        log_ += "  event " + e.module + " " + std::to_string(e.event) + (name.empty() ? "" : " " + name) + " " +
                std::to_string(e.value) + "\n";
    }
    const auto& sounds = host_.sounds();
    for (; sounds_seen_ < sounds.size(); ++sounds_seen_) {
        const SoundCall& s = sounds[sounds_seen_];
        // Indexed by the sound call's kind, so the order of the words must follow the order of
        // that enumeration.
        static const char* kinds[] = {"play", "stop", "terminate"};
        log_ += std::string("  sound ") + kinds[s.kind];
        // A play logs path, id and loop, a stop logs the id, and a terminate is the bare word.
        if (s.kind == SoundCall::Play)
            log_.append(" ").append(quoted(s.path)).append(" id ").append(quoted(s.id)).append(" loop ").append(
                std::to_string(s.loop));
        if (s.kind == SoundCall::Stop) log_.append(" id ").append(quoted(s.id));
        log_ += "\n";
    }
}

// The one way this run advances the host. The autopilot acts before the host's update, and the
// logs are taken straight after it, so new records appear under the statement that caused them.
void ScenarioRun::update() {
    autopilot_.before_update(host_);
    host_.update();
    ++updates_;
    take_logs();
}

// Writes the state left by the last update; run calls update first, so the counter in the heading
// includes the frame's own update.
void ScenarioRun::log_frame(const std::string& frame) {
    log_ += "frame " + frame + " at update " + std::to_string(updates_) + "\n";
    log_ += "  named";
    // Variables without a value in the host are left out, so a missing name means not set, which
    // differs from "=0".
    for (const std::string& name : panel_named_variables())
        if (auto v = host_.named(name)) log_ += " " + name + "=" + std::to_string(*v);
    log_ += "\n";
    for (const auto& m : host_.modules()) {
        std::string line = "  gauge " + m->name() + ":";
        // Logging starts at element 1; element 0 has no entry in the line.
        for (size_t i = 1; i < m->elements().size(); ++i) {
            const frame::ElementHeader* e = m->elements()[i];
            const ElementResult& r = m->result(i);
            line += " ";
            // The mark is a prefix and the value still follows, as in "(hidden)needle 12".
            if (r.hidden) line += "(hidden)";
            switch (e->element_kind) {
                case frame::ElementKindNeedle: line += "needle " + number(r.value); break;
                case frame::ElementKindIcon: line += "icon " + number(r.value); break;
                case frame::ElementKindString: line += "text " + quoted(r.text); break;
                case frame::ElementKindSlider: line += "slider " + number(r.value) + "," + number(r.y); break;
                case frame::ElementKindMovingImage: line += "moving " + number(r.value) + "," + number(r.y); break;
                case frame::ElementKindSprite:
                    line += "sprite " + number(r.value) + "," + number(r.y) + "," + number(r.rotation);
                    break;
                // Other kinds add no text, but the separator below is still written, so later
                // entries keep their position in the line.
                default: break;
            }
            line += i + 1 < m->elements().size() ? ";" : "";
        }
        log_ += line + "\n";
    }
}

// Stops with false when a click names an area the gauge does not have or when the frame callback
// fails. The log written up to that point is kept.
bool ScenarioRun::run(const FrameFn& on_frame, std::string* error) {
    // Records that arrived between construction and this call are logged ahead of the first
    // statement instead of being put down to it.
    take_logs();
    for (const ScenarioStep& s : scenario_.steps) {
        // Removing the indentation needs a character that is not blank, or substr would throw;
        // parsed steps have one, because lines without words make no step.
        log_ += std::to_string(s.line) + ": " + s.text.substr(s.text.find_first_not_of(" \t")) + "\n";
        switch (s.kind) {
            case ScenarioStep::SetToken: host_.set_token(s.tokens[0].first, s.tokens[0].second); break;
            case ScenarioStep::Publish: host_.publish(s.name, s.named_value); break;
            case ScenarioStep::Update:
                for (int k = 0; k < s.count; ++k) update();
                break;
            case ScenarioStep::Ramp: {
                // The starting values are read once, before the first write. If an event answer
                // changes a ramped token on the way, the next step of the ramp overwrites it.
                std::vector<double> from;
                for (auto& [t, to] : s.tokens) from.push_back(host_.token(t));
                for (int k = 1; k <= s.count; ++k) {
                    for (size_t i = 0; i < s.tokens.size(); ++i) {
                        const double f = static_cast<double>(k) / s.count;
                        // Each step is computed from the start, so rounding does not add up: 100
                        // to 200 over 4 updates gives 125, 150, 175, 200. The last step assigns
                        // the target itself, so it is met exactly.
                        host_.set_token(s.tokens[i].first, k == s.count ? s.tokens[i].second
                                                                         : from[i] + (s.tokens[i].second - from[i]) * f);
                    }
                    update();
                }
                break;
            }
            case ScenarioStep::Click:
            case ScenarioStep::ClickAt: {
                Module* m = host_.find(s.name);
                // A gauge that is not loaded does not fail the run, so one script can serve a host
                // with part of the cockpit loaded.
                if (!m) {
                    log_ += "  skipped: " + s.name + " is not loaded\n";
                    break;
                }
                if (s.kind == ScenarioStep::Click) {
                    // Parsing guarantees an index that is not negative, so the cast is sound.
                    // Unlike a gauge that is not loaded, a wrong index ends the run.
                    if (static_cast<size_t>(s.area) >= m->click_areas().size()) {
                        if (error)
                            *error = scenario_.file + ":" + std::to_string(s.line) + ": " + s.name + " has " +
                                     std::to_string(m->click_areas().size()) + " click areas, no area " +
                                     std::to_string(s.area);
                        return false;
                    }
                    host_.click(*m, s.area);
                } else if (!host_.click_at(*m, s.x, s.y)) {
                    log_ += "  no click area there\n";
                }
                // A click runs no update, so its records are collected here; otherwise they would
                // show up under a later statement.
                take_logs();
                break;
            }
            case ScenarioStep::Frame:
                // The update comes first, then the log, then the callback, so a frame whose
                // callback fails is already in the log. An empty callback is allowed and skipped.
                update();
                log_frame(s.name);
                if (on_frame && !on_frame(s.name, error)) return false;
                break;
            // Rules are appended and never replaced: a second rule for the same event acts in
            // addition to the first, and events raised before this step are not answered by it.
            case ScenarioStep::Respond: answers_.push_back(s); break;
            // Nothing to do here, because the statement's own line, logged above the switch,
            // already holds the note.
            case ScenarioStep::Say: break;
        }
    }
    return true;
}

}  // namespace host
