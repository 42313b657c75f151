/*
 * Replays a scenario's steps in order against a host and writes a text log of what each one
 * caused. Steps that advance the panel go through update(), which gives the autopilot model its
 * turn, updates the host, then drains the host's event and sound logs. Module events come back
 * through the responder the constructor installs, and answer() turns them into token changes. The
 * two seen counters mark how far the host's logs have been read, so they must be reset whenever
 * those logs are cleared.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "host/scenario.h"
#include "host/text_file.h"

namespace host {

void publish_outside_and_start(Host& host, const Scenario& scenario) {
    // Publish steps count wherever they stand in the timeline; their own values arrive only when
    // run() reaches them.
    for (const ScenarioStep& s : scenario.steps)
        if (s.kind == ScenarioStep::Publish) host.publish(s.name, 0);
    host.start();
}

// ---- Running ----

namespace {

std::string number(double v) {
    char buf[32];
    // Six significant digits keep rounding noise out of the log: 0.30000000000000004 is written as
    // 0.3, and 1234567 as 1.23457e+06.
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

}  // namespace

std::string missing_click_area(const Scenario& scenario, const ScenarioStep& click, const Module& module) {
    const size_t areas = module.click_areas().size();
    // The cast turns a negative area into a huge number, so it is reported as missing too. With
    // two areas, 0 and 1 pass and 2 does not.
    if (static_cast<size_t>(click.area) < areas) return "";
    return scenario.file + ":" + std::to_string(click.line) + ": " + click.name + " has " + std::to_string(areas) +
           (areas == 1 ? " click area" : " click areas") + ", no area " + std::to_string(click.area);
}

const char* log_format_help() {
    return "# What the lines say:\n"
           "#   <n>: <statement>     scenario line n, as written, when the run reaches it\n"
           "#   event <module> <id> [<name>] <value>   an event a module sent (the name where the event has one)\n"
           "#   sound play|stop|terminate ...         a call a module made of the sound module\n"
           "#   frame <name> at update <n>            the pictures of that frame were taken after n updates\n"
           "#   named <name>=<value> ...              every registered named variable at that frame\n"
           "#   gauge <Name>: ...                     what each element after the face gave, in chain order:\n"
           "#                                         needle <value>, icon <state>, text \"<text>\", slider x,y,\n"
           "#                                         moving x,y, sprite x,y,rotation; (hidden) when hidden\n";
}

ScenarioRun::ScenarioRun(Host& host, const Scenario& scenario, std::ostream* sink)
    : host_(host), scenario_(scenario), sink_(sink) {
    // The responder holds this object's address, so the run must stay where it was built until the
    // destructor takes the responder away.
    host_.set_responder([this](Host& h, const EventRecord& e) { answer(h, e); });
    events_seen_ = host_.events().size();
    sounds_seen_ = host_.sounds().size();
}

ScenarioRun::~ScenarioRun() { host_.set_responder(nullptr); }

void ScenarioRun::put(const std::string& text) {
    if (sink_)
        *sink_ << text;
    else
        log_ += text;
}

void ScenarioRun::answer(Host& host, const EventRecord& e) {
    // answers_ grows as the run goes, so the model may take an event early on and lose it once a
    // respond step for that event is reached.
    if (std::none_of(answers_.begin(), answers_.end(), [&](const ScenarioStep& a) { return a.event == e.event; }))
        autopilot_.take(e);
    // All matching answers apply, in the order their steps were reached, each reading the token
    // afresh.
    for (const ScenarioStep& a : answers_) {
        if (a.event != e.event) continue;
        const double now = host.token(a.token);
        double next = now;
        switch (a.answer) {
            case ScenarioStep::Toggle: next = now == 0 ? a.a : 0; break;
            case ScenarioStep::SetTo: next = a.a; break;
            case ScenarioStep::EventValue: next = e.value; break;
            // With step 10, min 0 and max 100, a token at 95 goes to 105 and is held at 100.
            case ScenarioStep::Add: next = std::min(a.c, std::max(a.b, now + a.a)); break;
        }
        host.set_token(a.token, next);
    }
}

void ScenarioRun::take_logs() {
    std::string text;
    const auto& events = host_.events();
    for (; events_seen_ < events.size(); ++events_seen_) {
        const EventRecord& e = events[events_seen_];
        std::string name = event_name(e.event);
        text += "  event " + e.module + " " + std::to_string(e.event) + (name.empty() ? "" : " " + name) + " " +
                std::to_string(e.value) + "\n";
    }
    const auto& sounds = host_.sounds();
    for (; sounds_seen_ < sounds.size(); ++sounds_seen_) {
        const SoundCall& s = sounds[sounds_seen_];
        // Indexed by the call's kind, so the order must match the values of SoundCall's kinds.
        static const char* kinds[] = {"play", "stop", "terminate"};
        text += std::string("  sound ") + kinds[s.kind];
        if (s.kind == SoundCall::Play)
            text.append(" ").append(shown_in_log(s.path)).append(" id ").append(shown_in_log(s.id)).append(" loop ").append(
                std::to_string(s.loop));
        if (s.kind == SoundCall::Stop) text.append(" id ").append(shown_in_log(s.id));
        text += "\n";
    }
    put(text);
    // Clearing and zeroing belong together: with old counts kept, the loops above would pass over
    // new entries until the logs outgrew them.
    if (sink_) {
        host_.clear_logs();
        events_seen_ = sounds_seen_ = 0;
    }
}

bool ScenarioRun::update(int line) {
    // Comes before the host's update so that what the model sets is there for this same update.
    autopilot_.before_update(host_);
    host_.update();
    ++updates_;
    take_logs();
    return !tick_ || tick_(line, updates_);
}

void ScenarioRun::log_frame(const std::string& frame) {
    std::string text = "frame " + frame + " at update " + std::to_string(updates_) + "\n";
    text += "  named";
    for (const auto& [name, value] : host_.named_variables()) text += " " + name + "=" + std::to_string(value);
    text += "\n";
    for (const auto& m : host_.modules()) {
        std::string line = "  gauge " + m->name() + ":";
        // Element 0 is the face and is left out.
        for (size_t i = 1; i < m->elements().size(); ++i) {
            const frame::ElementHeader* e = m->elements()[i];
            const ElementResult& r = m->result(i);
            line += " ";
            // A hidden element still gets its value, directly after the mark: "(hidden)needle 12".
            if (r.hidden) line += "(hidden)";
            switch (e->element_kind) {
                case frame::ElementKindNeedle: line += "needle " + number(r.value); break;
                case frame::ElementKindIcon: line += "icon " + number(r.value); break;
                case frame::ElementKindString: line += "text " + shown_in_log(r.text); break;
                case frame::ElementKindSlider: line += "slider " + number(r.value) + "," + number(r.y); break;
                case frame::ElementKindMovingImage: line += "moving " + number(r.value) + "," + number(r.y); break;
                case frame::ElementKindSprite:
                    line += "sprite " + number(r.value) + "," + number(r.y) + "," + number(r.rotation);
                    break;
                // Other kinds write nothing but keep their semicolon, so an entry's place still
                // tells its place in the chain.
                default: break;
            }
            line += i + 1 < m->elements().size() ? ";" : "";
        }
        text += line + "\n";
    }
    put(text);
}

bool ScenarioRun::run(const FrameFn& on_frame, std::string* error) {
    auto interrupted = [&](int line) {
        if (error) *error = scenario_.file + ":" + std::to_string(line) + ": interrupted";
        return false;
    };
    // Takes in what the host logged between construction and this call, ahead of the first step's
    // line.
    take_logs();
    for (const ScenarioStep& s : scenario_.steps) {
        // Written before the step acts, so its events stand beneath it. The text needs a non-blank
        // character, as substr() throws when none is found.
        put(std::to_string(s.line) + ": " + s.text.substr(s.text.find_first_not_of(" \t")) + "\n");
        switch (s.kind) {
            case ScenarioStep::SetToken: host_.set_token(s.tokens[0].first, s.tokens[0].second); break;
            case ScenarioStep::Publish: host_.publish(s.name, s.named_value); break;
            case ScenarioStep::Update:
                for (int k = 0; k < s.count; ++k)
                    if (!update(s.line)) return interrupted(s.line);
                break;
            case ScenarioStep::Ramp: {
                std::vector<double> from;
                // Start values are read once, so a token changed by an answer midway does not bend
                // the ramp.
                for (auto& [t, to] : s.tokens) from.push_back(host_.token(t));
                for (int k = 1; k <= s.count; ++k) {
                    for (size_t i = 0; i < s.tokens.size(); ++i) {
                        const double f = static_cast<double>(k) / s.count;
                        // From 10 to 20 in 4 updates gives 12.5, 15, 17.5 and 20; the last is the
                        // end value itself, free of rounding. All tokens move before the shared
                        // update.
                        host_.set_token(s.tokens[i].first, k == s.count ? s.tokens[i].second
                                                                         : from[i] + (s.tokens[i].second - from[i]) * f);
                    }
                    if (!update(s.line)) return interrupted(s.line);
                }
                break;
            }
            case ScenarioStep::Click:
            case ScenarioStep::ClickAt: {
                Module* m = host_.find(s.name);
                // A module that is not loaded only skips the click, so a scenario can run with
                // some of its gauges absent.
                if (!m) {
                    put("  skipped: " + s.name + " is not loaded\n");
                    break;
                }
                if (s.kind == ScenarioStep::Click) {
                    // Only checkable here, where the loaded module is known. A missing area ends
                    // the run, while a point that hits nothing is just logged.
                    if (std::string fault = missing_click_area(scenario_, s, *m); !fault.empty()) {
                        if (error) *error = fault;
                        return false;
                    }
                    host_.click(*m, s.area);
                } else if (!host_.click_at(*m, s.x, s.y)) {
                    put("  no click area there\n");
                }
                // Logs what the click caused without an update, so the update count stays as it
                // was.
                take_logs();
                break;
            }
            case ScenarioStep::Frame:
                // A frame makes an update of its own, so values set just before it show: after 3
                // updates it is logged at update 4.
                if (!update(s.line)) return interrupted(s.line);
                log_frame(s.name);
                if (on_frame && !on_frame(s.name, error)) return false;
                break;
            // Takes effect from here on; events sent earlier are not answered again.
            case ScenarioStep::Respond: answers_.push_back(s); break;
            case ScenarioStep::Say: break;
        }
    }
    return true;
}

}  // namespace host
