// Drives one module, or several together, through many full updates (ServiceMessageRefresh and
// every element callback once), for counting the instructions an update costs under callgrind.
// The service routines and the callbacks are counted together by naming each kind once, e.g.
//   valgrind --tool=callgrind --toggle-collect='*service_routine*' --toggle-collect='*_state(*'
//            --toggle-collect='*_text(*' update_cost <GaugeName>... 1000
// (older gauges' routines end in _service and _value), and once more with 0 updates: the
// difference over 1000 is one update, the host's answers to the service calls included; the
// modules' own share is the part callgrind_annotate puts in the .gau files, and what the C
// library runs for their calls of it (fmod, the loader's look-ups; run.py counts it so).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/host.h"
#include "test_config.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: update_cost <GaugeName>... [updates]\n");
        return 2;
    }
    // The last word is the count of updates when it is a number.
    int names_end = argc;
    int updates = 1000;
    if (argc > 2 && argv[argc - 1][0] >= '0' && argv[argc - 1][0] <= '9') {
        updates = std::atoi(argv[argc - 1]);
        names_end = argc - 1;
    }
    host::Host h(GAUGE_MODULE_DIR, GAUGE_SOUND_MODULE);
    std::string error;
    for (int i = 1; i < names_end; ++i)
        if (!h.load(argv[i], &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    h.start();
    for (int i = 0; i < updates; ++i) {
        h.set_token(753, 28.0 + (i % 3));
        h.update();
        h.clear_logs();
    }
    h.release();
    return 0;
}
