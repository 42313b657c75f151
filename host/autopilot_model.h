// The simulator's autopilot as far as the autopilot panel needs it: toggle and set events switch
// the mode tokens the lamps read, the stepping events move the selected airspeed (1 kt), vertical
// speed (100 ft/min) and altitude (100 ft) within bounds. Events without an effect the panel
// relies on (BeforeAutoThrottleArm, TakeOffTrimFirst, auto-coordination on and off) change nothing.
//
// The simulator answers an event between updates. The model takes the events as they are sent
// and answers them before the refresh of a later update: the next one, or `lag` updates after it,
// to see what the modules' resend rules do when the simulator is slow to answer.
#pragma once

#include <vector>

#include "host/host.h"

namespace host {

class AutopilotModel {
public:
    explicit AutopilotModel(int lag = 0) : lag_(lag) {}

    // Whether the model answers the event.
    static bool answers(u32 event);
    // Takes one event the panel sent (ignored when the model does not answer it).
    void take(const EventRecord& event);
    // Applies the answers due before this update; call before each Host::update().
    void before_update(Host& host);

private:
    struct Pending {
        u32 event;
        int updates_left;
    };
    int lag_;
    std::vector<Pending> pending_;
};

}  // namespace host
