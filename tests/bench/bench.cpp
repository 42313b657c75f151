// The figures of the benchmark, one phase a function, for callgrind to count (run.py runs it
// and prints the table): loading and checking every module, whole-panel updates, printing each
// of the gauges' formats beside the C library's printf, and drawing the whole panel.
//
//   bench <updates> <frames> [folder of the windows modules]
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

__attribute__((noipa)) void bench_load(host::Host& h) {
    std::string error;
    for (const char* name : GaugeNames)
        if (!h.load(name, &error)) std::fprintf(stderr, "bench: %s\n", error.c_str());
}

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

}  // namespace

int main(int argc, char** argv) {
    const int updates = argc > 1 ? std::atoi(argv[1]) : 100;
    const int frames = argc > 2 ? std::atoi(argv[2]) : 2;
    print_all(std::make_integer_sequence<int, FormatCount>{});

    host::Host h(GAUGE_MODULE_DIR, GAUGE_SOUND_MODULE);
    bench_load(h);
    h.start();
    for (int i = 0; i < updates; ++i) bench_update(h, i);

    std::string error;
    host::Layout layout;
    if (!host::read_layout(COCKPIT_DATA_DIR "/cockpit.layout", layout, &error)) {
        std::fprintf(stderr, "bench: %s\n", error.c_str());
        return 1;
    }
    {
        const auto panel = bench_first_picture(layout, h);
        for (int k = 0; k < frames; ++k) bench_steady_picture(*panel);
        h.set_token(753, 35.0);
        h.update();
        h.clear_logs();
        bench_changed_picture(*panel);
    }
    // The sizes of this build's modules, and of the real (windows) modules where a folder of
    // them is given.
    const std::set<std::string> lamps(std::begin(GaugeLampNames), std::end(GaugeLampNames));
    for (const char* name : GaugeNames) {
        const char* kind = lamps.count(name) ? "lamp" : "module";
        const module_sizes::Size size = module_sizes::of_file(std::string(GAUGE_MODULE_DIR) + "/" + name + ".gau");
        std::printf("size %s %s %u %u\n", name, kind, size.code, size.data);
        if (argc > 3) {
            const module_sizes::Size real = module_sizes::of_file(std::string(argv[3]) + "/" + name + ".gau");
            if (real.read) std::printf("realsize %s %s %u %u\n", name, kind, real.code, real.data);
        }
    }
    std::printf("bench: %zu modules, %d updates, %d steady frames\n", h.modules().size(), updates, frames);
    h.release();
    return 0;
}
