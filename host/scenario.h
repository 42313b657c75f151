// Scenarios: a timeline of what the simulator and the pilot do to the panel (token values,
// outside named variables such as "lamptest", clicks, simulator answers to events) and the
// frames at which pictures are taken, read from a small line-based text file (see
// host/panel/default.scenario for the format), and the run of one against a host.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/autopilot_model.h"
#include "host/host.h"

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

// The names of tokens and events the scenario format knows, and their numbers.
bool token_by_name(const std::string& name, u32& token);
bool event_by_name(const std::string& name, u32& event);
std::string event_name(u32 event);

// Runs a scenario against a started host, writing a log of what happened: every step, the
// events and sounds it caused, and at each frame the named variables and each gauge's values.
class ScenarioRun {
public:
    // Called at each frame, after that frame's update; false (with an error) stops the run.
    using FrameFn = std::function<bool(const std::string& frame, std::string* error)>;
    ScenarioRun(Host& host, const Scenario& scenario);
    ~ScenarioRun();
    bool run(const FrameFn& on_frame, std::string* error);
    const std::string& log() const { return log_; }
    int updates() const { return updates_; }

private:
    void update();
    void take_logs();
    void log_frame(const std::string& frame);
    void answer(Host& host, const EventRecord& event);

    Host& host_;
    const Scenario& scenario_;
    std::vector<ScenarioStep> answers_;
    AutopilotModel autopilot_;  // answers the autopilot's events no respond line answers
    std::string log_;
    size_t events_seen_ = 0, sounds_seen_ = 0;
    int updates_ = 0;
};

// The named variables the panel's modules publish or read, for the log.
const std::vector<std::string>& panel_named_variables();

}  // namespace host
