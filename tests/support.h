// A host with the built modules and the stand-in sound module, for behaviour tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

#include "frame/records.h"
#include "frame/tokens.h"
#include "host/host.h"
#include "test_config.h"

namespace host {
// How a failed comparison shows the host's log records.
inline void PrintTo(const EventRecord& e, std::ostream* os) {
    *os << e.module << " (" << e.event << ", " << e.value << ")";
}
inline void PrintTo(const SoundCall& s, std::ostream* os) {
    *os << (s.kind == SoundCall::Play ? "play " : s.kind == SoundCall::Stop ? "stop " : "terminate ") << s.path
        << " id \"" << s.id << "\" loop " << s.loop;
}
}  // namespace host

namespace test {

class GaugeHost {
public:
    explicit GaugeHost(bool sound_available = true) : host(GAUGE_MODULE_DIR, GAUGE_SOUND_MODULE) {
        host.set_sound_module_available(sound_available);
        host.set_call_log(true);
    }
    // Loads a module; the test fails at once when the host refuses it.
    host::Module& load(const std::string& name) {
        std::string error;
        host::Module* m = host.load(name, &error);
        if (!m) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::abort();  // every later step would need the module
        }
        return *m;
    }
    host::Host host;
};

}  // namespace test
