/*
 * Turns the text of a scenario into a list of steps that can be run in order. The text is taken
 * line by line: each line is split into words, the first word selects the statement, and the rest
 * are checked and stored in one step. Names of tokens and events are resolved to numbers here, so
 * an unknown one is reported before anything runs. Reading stops at the first fault, with its file
 * and line. A table of help entries for the same statements stands beside the parser but does not
 * drive it, so a change of grammar has to be made in both.
 */
#include <cctype>
#include <cmath>
#include <cstdint>
#include <set>
#include <sstream>

#include "host/scenario.h"
#include "host/text_file.h"

namespace host {

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid.
const std::vector<StatementHelp>& scenario_statements() {
    static const std::vector<StatementHelp> statements = {
        {"token <token> <value>", "the simulator's variable takes the value (in the token's own unit)",
         "token IndicatedAirspeed 140"},
        {"named <name> <integer>", "an outside publisher writes its named variable", "named vt482sck 1"},
        {"lamptest <0|1|2>", "the same for the lamp-test switch \"lamptest\"", "lamptest 1"},
        {"update [<count>]", "that many updates (default 1, at most 100000)", "update 20"},
        {"ramp <count> <token> <to> [<token> <to> ...]",
         "the tokens move in a straight line to their values over that many updates", "ramp 20 Altitude 900 Heading 280"},
        {"click <GaugeName> <area>", "clicks the gauge's click area by its index (0 = first)", "click Vt482_Sw_EltMast 0"},
        {"click <GaugeName> at <x> <y>", "clicks the area holding that point of the gauge (pixels from its top left)",
         "click Vt482_Lamp_MIL_Avionics at 75 24"},
        {"frame <name>", "one update, then the pictures of the frame (1 to 64 letters, digits, '-' or '_')",
         "frame 05-engine-idle"},
        {"respond <event> toggle <token> [<on>]",
         "from here on the simulator answers the event by switching the token between 0 and <on> (default 1)",
         "respond ToggleGear toggle GearPosition 16383"},
        {"respond <event> set <token> <value>", "... by setting the token to the value",
         "respond ToggleToGa set ToGaActive 1"},
        {"respond <event> value <token>", "... by setting the token to the value the event carries",
         "respond SetSpeedBrakePosition value SpeedBrakePosition"},
        {"respond <event> add <token> <step> <min> <max>", "... by stepping the token, kept within min and max",
         "respond IncreaseFlaps add FlapsPosition 5461 0 16383"},
        {"say \"<text>\"", "a note in the log", "say \"take-off roll\""},
    };
    return statements;
}

// Names come in file order. In a scenario that came from parse_scenario they are also distinct,
// because a repeated name is refused there.
std::vector<std::string> Scenario::frames() const {
    std::vector<std::string> names;
    for (const ScenarioStep& s : steps)
        if (s.kind == ScenarioStep::Frame) names.push_back(s.name);
    return names;
}

// ---- Reading ----

namespace {

// Limits each update or ramp statement by itself, not the total of a scenario. The help text for
// update repeats the number.
constexpr int MaxUpdates = 100000;

// Checks spelling only; whether such a gauge exists is not decided here. The cast matters because
// isalnum is undefined for negative values, which a plain char can hold for non-ASCII bytes.
bool gauge_name_ok(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

// Unlike a gauge name, a frame name may also contain '-'. Dots, slashes and spaces are refused.
bool frame_name_ok(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')) return false;
    return true;
}

}  // namespace

// Works on a local result and hands it over only at the end, so on failure the caller's scenario
// is left as it was. The error pointer may be null.
bool parse_scenario(const std::string& text, const std::string& file, Scenario& scenario, std::string* error) {
    Scenario result;
    result.file = file;
    std::istringstream in{std::string(without_byte_order_mark(text))};
    std::string line;
    int number = 0;
    // Lives across all lines, since frame names must be unique in the whole file.
    std::set<std::string> frames;
    // Returns false so that a caller can report and leave in one statement. It captures the line
    // number by reference and so names the line being read, as in "demo.txt:3: ...".
    auto fail = [&](const std::string& what) {
        if (error) *error = file + ":" + std::to_string(number) + ": " + what;
        return false;
    };
    while (std::getline(in, line)) {
        // Counted before empty lines are skipped, so that reported numbers match the file.
        ++number;
        std::vector<std::string> w;
        std::string split_error;
        if (!split_words(line, w, &split_error)) return fail(split_error);
        if (w.empty()) continue;
        ScenarioStep s;
        s.line = number;
        // Drops trailing blanks and the '\r' that getline leaves from CRLF files. For "update 20
        // \r" the last kept character is at index 8, so 9 characters remain.
        s.text = line.substr(0, line.find_last_not_of(" \t\r") + 1);
        const std::string& what = w[0];
        // This helper and the two after it report their own fault, so callers just return false.
        // They index w unchecked: the word count must be tested first.
        auto token_at = [&](size_t i, u32& t) {
            if (token_by_name(w[i], t)) return true;
            fail("unknown token " + shown(w[i]));
            return false;
        };
        auto real_at = [&](size_t i, double& v) {
            if (parse_real(w[i], v) && std::isfinite(v)) return true;
            fail(shown(w[i]) + " is not a number");
            return false;
        };
        auto count_at = [&](size_t i, int& n) {
            long long v = 0;
            // The range is tested on the long long, so the cast to int cannot lose anything.
            if (parse_int(w[i], v) && v >= 1 && v <= MaxUpdates) {
                n = static_cast<int>(v);
                return true;
            }
            fail(shown(w[i]) + " is not a count of updates (1 to " + std::to_string(MaxUpdates) + ")");
            return false;
        };
        if (what == "token") {
            if (w.size() != 3) return fail("expected: token <token> <value>");
            u32 t;
            double v;
            if (!token_at(1, t) || !real_at(2, v)) return false;
            s.kind = ScenarioStep::SetToken;
            s.tokens.push_back({t, v});
        } else if (what == "named" || what == "lamptest") {
            // The short form yields the same step as the long one: "lamptest 1" stores what "named
            // lamptest 1" does. The limit of 0 to 2 is applied to the short form only.
            const bool lamp = what == "lamptest";
            if (w.size() != (lamp ? 2u : 3u))
                return fail(lamp ? "expected: lamptest <0|1|2>" : "expected: named <name> <integer>");
            s.kind = ScenarioStep::Publish;
            s.name = lamp ? "lamptest" : w[1];
            long long v = 0;
            if (!parse_int(w.back(), v) || v < INT32_MIN || v > INT32_MAX)
                return fail(shown(w.back()) + " is not a 32-bit integer");
            if (lamp && (v < 0 || v > 2)) return fail("the lamp test takes 0, 1 or 2");
            if (s.name.empty() || s.name.size() > 63) return fail("a named variable needs a name of 1 to 63 characters");
            s.named_value = static_cast<i32>(v);
        } else if (what == "update") {
            if (w.size() > 2) return fail("expected: update [<count>]");
            s.kind = ScenarioStep::Update;
            // Without a count the step keeps its default of 1.
            if (w.size() == 2 && !count_at(1, s.count)) return false;
        } else if (what == "ramp") {
            // The statement word and the count make two, and each token adds two more, so the
            // total is even. "ramp 20 Altitude 900 Heading 280" has six words, with pairs starting
            // at 2 and 4; this keeps w[i + 1] in range below.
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
            if (!gauge_name_ok(w[1])) return fail(shown(w[1]) + " is not a gauge name");
            s.name = w[1];
            long long v[2] = {0, 0};
            if (w[2] == "at") {
                // The size test comes first because w[3] and w[4] may not exist.
                if (w.size() != 5 || !parse_int(w[3], v[0]) || !parse_int(w[4], v[1]) || v[0] < 0 || v[1] < 0 ||
                    v[0] > 4096 || v[1] > 4096)
                    return fail("expected: click <GaugeName> at <x> <y> with gauge pixels");
                s.kind = ScenarioStep::ClickAt;
                s.x = static_cast<int>(v[0]);
                s.y = static_cast<int>(v[1]);
            } else {
                if (w.size() != 3 || !parse_int(w[2], v[0]) || v[0] < 0 || v[0] > 255)
                    return fail("expected: click <GaugeName> <area index>");
                s.kind = ScenarioStep::Click;
                s.area = static_cast<int>(v[0]);
            }
        } else if (what == "frame") {
            if (w.size() != 2) return fail("expected: frame <name>");
            if (!frame_name_ok(w[1])) return fail("a frame name is 1 to 64 letters, digits, '-' or '_'");
            // insert gives false in second when the name is already there. Case counts, so "Idle"
            // and "idle" are two frames.
            if (!frames.insert(w[1]).second) return fail("a second frame called " + w[1]);
            s.kind = ScenarioStep::Frame;
            s.name = w[1];
        } else if (what == "respond") {
            if (w.size() < 4) return fail("expected: respond <event> toggle|set|value|add <token> ...");
            s.kind = ScenarioStep::Respond;
            if (!event_by_name(w[1], s.event)) return fail("unknown event " + shown(w[1]));
            // The token is the fourth word in all four forms, so it is resolved before the kind of
            // answer is looked at.
            if (!token_at(3, s.token)) return false;
            const std::string& how = w[2];
            if (how == "toggle") {
                if (w.size() > 5) return fail("expected: respond <event> toggle <token> [<on value>]");
                s.answer = ScenarioStep::Toggle;
                // The field's own default is 0, which would make on and off the same value.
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
                if (!real_at(4, s.a) || !real_at(5, s.b) || !real_at(6, s.c)) return false;
                // Equal limits are accepted. "add FlapsPosition 5461 0 16383" gives a = 5461, b =
                // 0, c = 16383.
                if (s.b > s.c) return fail("the minimum is above the maximum");
            } else {
                return fail("unknown answer " + shown(how) + " (expected toggle, set, value or add)");
            }
        } else if (what == "say") {
            // Text of several words needs its quotes to count as one word.
            if (w.size() != 2) return fail("expected: say \"<text>\"");
            s.kind = ScenarioStep::Say;
            s.name = w[1];
        } else {
            return fail("unknown statement " + shown(what) +
                        " (expected token, named, lamptest, update, ramp, click, frame, respond or say)");
        }
        result.steps.push_back(std::move(s));
    }
    // Reached only when every line was accepted. A text without statements also succeeds and gives
    // no steps.
    scenario = std::move(result);
    return true;
}

// The path also serves as the file name in error messages and in the scenario itself.
bool read_scenario(const std::string& path, Scenario& scenario, std::string* error) {
    std::string text;
    if (!read_text_file(path, text, error)) return false;
    return parse_scenario(text, path, scenario, error);
}

}  // namespace host
