// The figures of the benchmark, one phase a function, for callgrind to count (run.py runs it
// and prints the table): loading and checking every module, whole-panel updates, printing each
// of the gauges' formats beside the C library's printf, and drawing the whole panel. The updates
// and pictures are taken twice, on a fresh panel in two states:
//   - cold: every token 0 but the main bus voltage, which steps 28, 29, 30 V; the first picture,
//     then pictures with nothing changed, then one after the bus voltage changed;
//   - flight: the default scenario run up to a point in its flight (its first frame whose name
//     holds the given word, such as "climb" or "cruise"), then updates with every token the
//     scenario ramps (its flight values) moved a little each update; the first picture there,
//     then a picture after each update.
//
//   bench <cold updates> <flight updates> <frames> <flight point> [folder of the windows modules]
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "frame/convert.h"
#include "host/host.h"
#include "host/layout.h"
#include "host/render.h"
#include "host/scenario.h"
#include "module_sizes.h"
#include "test_config.h"

namespace {

// The gauges' formats, as the printing tests list them, as text and taken apart the way a gauge
// takes them apart when it is built.
#define GAUGE_FORMATS(X)                                                                                \
    X("%.0f") X("%.1f") X("%.2f") X("%000005.0f") X("%0003.0f") X("%03.0f KNTS") X("%04.0f mb")        \
    X("%05.0f Ft") X("%05.1f") X("%4.2f") X("%5.2fHg") X("BRG%4.0f\xB0") X("EAT%6.1f\xB0 C")             \
    X("Press%6.2f Hg WD") X("WP%6.1f Nm")
#define AS_TEXT(text) text,
#define AS_PRINTER(text) frame::print_fixed<frame::operator""_format<text>(), frame::TextBufferSize, float>,
constexpr const char* Formats[] = {GAUGE_FORMATS(AS_TEXT)};
using Printer = void (*)(char*, float);
constexpr Printer GaugePrinters[] = {GAUGE_FORMATS(AS_PRINTER)};
constexpr int FormatCount = sizeof Formats / sizeof *Formats;

// Values a gauge prints: a few thousand at most, with a fraction.
std::vector<float> gauge_values() {
    std::mt19937 random(20261226);
    std::vector<float> values;
    for (int i = 0; i < 200; ++i) values.push_back(float(random() % 400000) / 100.0f - 500.0f);
    return values;
}

// Every finite float, drawn at random over all exponents.
std::vector<float> any_values() {
    std::mt19937 random(1226);
    std::vector<float> values;
    while (values.size() < 200) {
        const std::uint32_t bits = random();
        if ((bits & 0x7F800000) == 0x7F800000) continue;
        values.push_back(__builtin_bit_cast(float, bits));
    }
    return values;
}

char sink[512];

// What the loops below cost besides the printing: the same loop and call to a routine that does
// nothing.
__attribute__((noipa)) void print_nothing(char*, float) {}
__attribute__((noipa)) void print_empty(const std::vector<float>& values) {
    for (float v : values) print_nothing(sink, v);
}

// The frame's printer as the gauges call it: each format's own printer, into a text buffer.
template <int Format>
__attribute__((noipa)) void print_frame(const std::vector<float>& values) {
    for (float v : values) GaugePrinters[Format](sink, v);
}

template <int Format>
__attribute__((noipa)) void print_libc(const std::vector<float>& values) {
    for (float v : values) std::snprintf(sink, frame::TextBufferSize, Formats[Format], double(v));
}
template <int Format>
__attribute__((noipa)) void print_frame_any(const std::vector<float>& values) {
    for (float v : values) GaugePrinters[Format](sink, v);
}
template <int Format>
__attribute__((noipa)) void print_libc_any(const std::vector<float>& values) {
    for (float v : values) std::snprintf(sink, frame::TextBufferSize, Formats[Format], double(v));
}

template <int... Format>
void print_all(std::integer_sequence<int, Format...>) {
    const std::vector<float> gauge = gauge_values();
    const std::vector<float> any = any_values();
    print_empty(gauge);
    ((print_frame<Format>(gauge), print_libc<Format>(gauge), print_frame_any<Format>(any),
      print_libc_any<Format>(any)), ...);
}

bool load_all(host::Host& h) {
    std::string error;
    for (const char* name : GaugeNames)
        if (!h.load(name, &error)) {
            std::fprintf(stderr, "bench: %s\n", error.c_str());
            return false;
        }
    return true;
}

__attribute__((noipa)) bool bench_load(host::Host& h) { return load_all(h); }

// ---- The cold panel ----

__attribute__((noipa)) void bench_update(host::Host& h, int i) {
    h.set_token(753, 28.0 + (i % 3));
    h.update();
    h.clear_logs();
}

// The painters made and the first picture drawn: every picture read and made into a surface.
__attribute__((noipa)) std::unique_ptr<host::render::PanelPainter> bench_first_picture(const host::Layout& layout,
                                                                                     const host::Host& h) {
    auto panel = std::make_unique<host::render::PanelPainter>(layout, h);
    cairo_surface_destroy(panel->draw());
    return panel;
}

// The panel again, nothing changed.
__attribute__((noipa)) void bench_steady_picture(const host::render::PanelPainter& panel) {
    cairo_surface_destroy(panel.draw());
}

// The panel after an update that changed the bus voltage: the gauges that show it redrawn.
__attribute__((noipa)) void bench_changed_picture(const host::render::PanelPainter& panel) {
    cairo_surface_destroy(panel.draw());
}

// ---- The default flight ----

// A token the scenario moves in flight and its value at the flight point.
struct Moving {
    host::u32 token;
    double value;
};

// Each update moves every flight value by -0.2 %, 0 or +0.2 % of itself in turn: every needle
// and readout that shows one changes, while what stands at 0 (gear up, wings level) stays so.
__attribute__((noipa)) void bench_flight_update(host::Host& h, const std::vector<Moving>& moving, int i) {
    const double factor = 1.0 + 0.002 * (i % 3 - 1);
    for (const Moving& m : moving) h.set_token(m.token, m.value * factor);
    h.update();
    h.clear_logs();
}

__attribute__((noipa)) std::unique_ptr<host::render::PanelPainter> bench_flight_first_picture(
    const host::Layout& layout, const host::Host& h) {
    auto panel = std::make_unique<host::render::PanelPainter>(layout, h);
    cairo_surface_destroy(panel->draw());
    return panel;
}

// The panel after an update in flight.
__attribute__((noipa)) void bench_flight_picture(const host::render::PanelPainter& panel) {
    cairo_surface_destroy(panel.draw());
}

// What every element of every module gave on its last update.
std::vector<host::ElementResult> results(const host::Host& h) {
    std::vector<host::ElementResult> all;
    for (const auto& m : h.modules())
        for (size_t i = 1; i < m->elements().size(); ++i) all.push_back(m->result(i));
    return all;
}

// How many elements give something else after one more update made by `update`, of how many.
template <class Update>
std::pair<size_t, size_t> changed_by_one_update(host::Host& h, Update update) {
    const std::vector<host::ElementResult> before = results(h);
    update();
    const std::vector<host::ElementResult> after = results(h);
    size_t changed = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        const host::ElementResult &a = before[i], &b = after[i];
        changed += a.value != b.value || a.y != b.y || a.rotation != b.rotation || a.text != b.text ||
                   a.hidden != b.hidden;
    }
    return {changed, before.size()};
}

// The default scenario on a panel loaded afresh, up to its first frame whose name holds `point`;
// then the updates, a picture after each of the first `frames`. False, having said why, where
// the scenario does not reach such a frame with the main bus powered.
bool run_flight(const host::Layout& layout, const std::string& point, int updates, int frames) {
    std::string error;
    host::Scenario scenario;
    if (!host::read_scenario(COCKPIT_DATA_DIR "/default.scenario", scenario, &error)) {
        std::fprintf(stderr, "bench: %s\n", error.c_str());
        return false;
    }
    host::Host h(GAUGE_MODULE_DIR, GAUGE_SOUND_MODULE);
    if (!load_all(h)) return false;
    host::publish_outside_and_start(h, scenario);
    host::ScenarioRun run(h, scenario);  // kept, so that the simulator still answers the panel
    std::string reached;
    const bool ran = run.run(
        [&](const std::string& frame, std::string*) {
            if (frame.find(point) == std::string::npos) return true;
            reached = frame;
            return false;
        },
        &error);
    if (reached.empty()) {
        std::fprintf(stderr, "bench: %s\n",
                     ran ? (scenario.file + ": no frame named *" + point + "*").c_str() : error.c_str());
        return false;
    }
    if (h.token(753) == 0) {
        std::fprintf(stderr, "bench: %s: the main bus has no power at frame %s\n", scenario.file.c_str(),
                     reached.c_str());
        return false;
    }
    std::vector<Moving> moving;
    for (const host::ScenarioStep& s : scenario.steps)
        if (s.kind == host::ScenarioStep::Ramp)
            for (const auto& [token, to] : s.tokens)
                if (std::none_of(moving.begin(), moving.end(), [&](const Moving& m) { return m.token == token; }))
                    moving.push_back({token, h.token(token)});
    const long long before = run.updates();
    {
        const auto panel = bench_flight_first_picture(layout, h);
        for (int i = 0; i < updates; ++i) {
            bench_flight_update(h, moving, i);
            if (i < frames) bench_flight_picture(*panel);
        }
    }
    const auto [changed, elements] =
        changed_by_one_update(h, [&] { bench_flight_update(h, moving, updates); });
    std::printf("flight %s %lld %zu %zu %zu\n", reached.c_str(), before, moving.size(), changed, elements);
    h.release();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const int updates = argc > 1 ? std::atoi(argv[1]) : 100;
    const int flight_updates = argc > 2 ? std::atoi(argv[2]) : 100;
    const int frames = argc > 3 ? std::atoi(argv[3]) : 2;
    const std::string flight_point = argc > 4 ? argv[4] : "cruise";
    print_all(std::make_integer_sequence<int, FormatCount>{});

    std::string error;
    host::Layout layout;
    if (!host::read_layout(COCKPIT_DATA_DIR "/cockpit.layout", layout, &error)) {
        std::fprintf(stderr, "bench: %s\n", error.c_str());
        return 1;
    }
    size_t modules = 0;
    {
        host::Host h(GAUGE_MODULE_DIR, GAUGE_SOUND_MODULE);
        if (!bench_load(h)) return 1;
        h.start();
        for (int i = 0; i < updates; ++i) bench_update(h, i);
        const auto [changed, elements] = changed_by_one_update(h, [&] { bench_update(h, updates); });
        std::printf("cold %zu %zu\n", changed, elements);
        {
            const auto panel = bench_first_picture(layout, h);
            for (int k = 0; k < frames; ++k) bench_steady_picture(*panel);
            h.set_token(753, 35.0);
            h.update();
            h.clear_logs();
            bench_changed_picture(*panel);
        }
        modules = h.modules().size();
        h.release();
    }
    if (!run_flight(layout, flight_point, flight_updates, frames)) return 1;

    // The sizes of this build's modules, and of the real (windows) modules where a folder of
    // them is given.
    const std::set<std::string> lamps(std::begin(GaugeLampNames), std::end(GaugeLampNames));
    for (const char* name : GaugeNames) {
        const char* kind = lamps.count(name) ? "lamp" : "module";
        const module_sizes::Size size = module_sizes::of_file(std::string(GAUGE_MODULE_DIR) + "/" + name + ".gau");
        std::printf("size %s %s %u %u\n", name, kind, size.code, size.data);
        if (argc > 5) {
            const module_sizes::Size real = module_sizes::of_file(std::string(argv[5]) + "/" + name + ".gau");
            if (real.read) std::printf("realsize %s %s %u %u\n", name, kind, real.code, real.data);
        }
    }
    // Where the C library's routines that it picks by the processor lie (callgrind names them by
    // their place in the library alone), to name the calls the modules make of them.
    for (const char* name : {"strcmp", "strlen", "memcpy", "memmove", "memset", "memcmp"}) {
        Dl_info info;
        void* entry = dlsym(RTLD_DEFAULT, name);
        if (entry && dladdr(entry, &info) && info.dli_fname)
            std::printf("cfunc %s %s 0x%08lx\n", name, info.dli_fname,
                        static_cast<unsigned long>(static_cast<char*>(entry) - static_cast<char*>(info.dli_fbase)));
    }
    std::printf("bench: %zu modules, %d cold and %d flight updates, %d frames\n", modules, updates, flight_updates,
                frames);
    return 0;
}
