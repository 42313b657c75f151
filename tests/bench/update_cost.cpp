// Drives one module through many full updates (ServiceMessageRefresh and every element
// callback once), for counting the instructions an update costs under callgrind. Callgrind
// takes one --toggle-collect pattern a run, so the service routine and the callbacks are
// counted in runs of their own, e.g.
//   valgrind --tool=callgrind --toggle-collect='*_service(*' update_cost <GaugeName> 1000
//   valgrind --tool=callgrind --toggle-collect='*_value(*' update_cost <GaugeName> 1000
// and once more each with 0 updates: the differences over 1000 are one update.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/host.h"
#include "test_config.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: update_cost <GaugeName> [updates]\n");
        return 2;
    }
    const int updates = argc > 2 ? std::atoi(argv[2]) : 1000;
    host::Host h(GAUGE_MODULE_DIR, GAUGE_SOUND_MODULE);
    std::string error;
    if (!h.load(argv[1], &error)) {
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
