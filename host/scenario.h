// Scenarios: a timeline of what the simulator and the pilot do to the panel (token values,
// outside named variables such as "lamptest", clicks, simulator answers to events) and the
// frames at which pictures are taken, read from a small line-based text file (its format is
// host/panel/FORMATS.md; reading in scenario_parse.cpp), and the run of one against a host
// (scenario_run.cpp).
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "host/autopilot_model.h"
#include "host/host.h"
#include "host/names.h"

namespace host {

struct ScenarioStep {
    enum Kind { SetToken, Publish, Update, Ramp, Click, ClickAt, Frame, Respond, Say } kind = Update;
    int line = 0;
    std::string text;                                 // the line as written
    std::vector<std::pair<u32, double>> tokens;       // SetToken: one; Ramp: each token and its end value
    std::string name;                                 // Publish: the name; Click: the module; Frame: the frame
    i32 named_value = 0;                              // Publish
    int count = 1;                                    // Update, Ramp: number of updates
    int area = 0, x = 0, y = 0;                       // Click, ClickAt
    // Respond: on `event`, the simulator changes `token` as `answer` says.
    enum Answer { Toggle, SetTo, EventValue, Add } answer = Toggle;
    u32 event = 0;
    u32 token = 0;
    double a = 0, b = 0, c = 0;  // Toggle: on value; SetTo: value; Add: step, min, max
};

struct Scenario {
    std::string file;
    std::vector<ScenarioStep> steps;
    std::vector<std::string> frames() const;
};

// Reads a scenario; on a fault gives false and "file:line: what is wrong".
bool read_scenario(const std::string& path, Scenario& scenario, std::string* error);
bool parse_scenario(const std::string& text, const std::string& file, Scenario& scenario, std::string* error);

// The statements of the format, each with what it does and an example, for its page.
struct StatementHelp {
    const char* form;
    const char* meaning;
    const char* example;
};
const std::vector<StatementHelp>& scenario_statements();

// The fault of a click statement on an area the module does not have ("file:line: ... has n
// click areas, no area k"), or "" when the module has the area.
std::string missing_click_area(const Scenario& scenario, const ScenarioStep& click, const Module& module);

// What the log's lines mean, written at its head.
const char* log_format_help();

// Publishes, at 0, every name the scenario publishes from outside, then starts the host: the
// outside publishers (the cockpit's lamp-test switch and the like) are there before any module
// binds, as the simulator's own switches are.
void publish_outside_and_start(Host& host, const Scenario& scenario);

// Runs a scenario against a started host, writing a log of what happened: every step, the
// events and sounds it caused, and at each frame the named variables and each gauge's values.
// With a sink the log is written to it as the run goes and the host's event and sound logs are
// emptied as they are read, so that a run of any length holds no more than one step's worth;
// without one it is kept whole for log().
class ScenarioRun {
public:
    // Called at each frame, after that frame's update; false (with an error) stops the run.
    using FrameFn = std::function<bool(const std::string& frame, std::string* error)>;
    // Called after every update with the scenario line and the updates so far; false stops the
    // run (an interrupt).
    using TickFn = std::function<bool(int line, long long updates)>;
    ScenarioRun(Host& host, const Scenario& scenario, std::ostream* sink = nullptr);
    ~ScenarioRun();
    void set_tick(TickFn tick) { tick_ = std::move(tick); }
    bool run(const FrameFn& on_frame, std::string* error);
    const std::string& log() const { return log_; }
    long long updates() const { return updates_; }

private:
    bool update(int line);
    void take_logs();
    void put(const std::string& text);
    void log_frame(const std::string& frame);
    void answer(Host& host, const EventRecord& event);

    Host& host_;
    const Scenario& scenario_;
    std::ostream* sink_;
    TickFn tick_;
    std::vector<ScenarioStep> answers_;
    AutopilotModel autopilot_;  // answers the autopilot's events no respond line answers
    std::string log_;
    size_t events_seen_ = 0, sounds_seen_ = 0;
    long long updates_ = 0;
};

}  // namespace host
