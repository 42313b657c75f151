/*
 * Plays the simulator's side of the autopilot panel: take queues an event found in one of two
 * tables with a countdown, and before_update applies those that are due to the host's tokens and
 * counts the others down. Toggles flip a token between 0 and 1; steps add to a token within
 * bounds.
 */
#include "host/autopilot_model.h"

#include <algorithm>

#include "frame/tokens.h"

namespace host {

namespace {

using namespace frame;

struct Toggle {
    u32 event, token;
};
constexpr Toggle Toggles[] = {
    {event::ToggleApMaster, token::ApMaster},
    {event::ToggleApHeadingHold, token::ApHeadingHold},
    {event::ToggleApNavHold, token::ApNavHold},
    {event::ToggleApBackCourseHold, token::ApBackCourseHold},
    {event::ToggleApApproachHold, token::ApApproachHold},
    {event::ToggleApVerticalSpeedHold, token::ApVerticalSpeedHold},
    {event::ToggleApWingLeveler, token::ApWingLeveler},
    {event::ToggleApAltitudeHold, token::ApAltitudeHold},
    {event::ToggleApAirspeedHold, token::ApAirspeedHold},
    {event::ToggleAutoThrottleArm, token::AutoThrottleArmed},
    {event::ToggleToGa, token::ToGaActive},
    {event::ToggleGpsNavSource, token::GpsDrivesNav},
};

struct Step {
    u32 event, token;
    double step, min, max;
};
constexpr Step Steps[] = {
    {event::IncreaseApSelectedAirspeed, token::ApSelectedAirspeed, 1, 0, 999},
    {event::DecreaseApSelectedAirspeed, token::ApSelectedAirspeed, -1, 0, 999},
    {event::IncreaseApSelectedVerticalSpeed, token::ApSelectedVerticalSpeed, 100, -9900, 9900},
    {event::DecreaseApSelectedVerticalSpeed, token::ApSelectedVerticalSpeed, -100, -9900, 9900},
    {event::IncreaseApSelectedAltitude, token::ApSelectedAltitude, 100, 0, 99900},
    {event::DecreaseApSelectedAltitude, token::ApSelectedAltitude, -100, 0, 99900},
};

void apply(Host& host, u32 event) {
    for (const Toggle& t : Toggles)
        if (t.event == event) host.set_token(t.token, host.token(t.token) == 0 ? 1 : 0);
    // The clamp holds a value at the end of its range: a selected altitude of 99900 plus 100 comes
    // back as 99900, and a decrease from 0 stays 0.
    for (const Step& s : Steps)
        if (s.event == event) host.set_token(s.token, std::clamp(host.token(s.token) + s.step, s.min, s.max));
}

}  // namespace

bool AutopilotModel::answers(u32 event) {
    return std::any_of(std::begin(Toggles), std::end(Toggles), [&](const Toggle& t) { return t.event == event; }) ||
           std::any_of(std::begin(Steps), std::end(Steps), [&](const Step& s) { return s.event == event; });
}

void AutopilotModel::take(const EventRecord& event) {
    if (answers(event.event)) pending_.push_back({event.event, lag_});
}

void AutopilotModel::before_update(Host& host) {
    // In the order sent; an answer not yet due waits one more update.
    size_t kept = 0;
    // With a lag of 2 an event counts down 2, 1, 0 over two calls and is applied in the third;
    // with 0, in the first. Waiting entries move to the front in place: kept never passes the
    // entry being read, so none is overwritten before its turn.
    for (Pending& p : pending_) {
        if (p.updates_left == 0)
            apply(host, p.event);
        else
            pending_[kept++] = {p.event, p.updates_left - 1};
    }
    pending_.resize(kept);
}

}  // namespace host
