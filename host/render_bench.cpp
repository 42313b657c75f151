// render_bench [--layout FILE] [--modules DIR] [--frames N]: the time to draw the whole panel
// once, from the modules of this build at the results of one update.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/host.h"
#include "host/layout.h"
#include "host/render.h"

int main(int argc, char** argv) {
    std::string layout_path = COCKPIT_DATA_DIR "/cockpit.layout";
    std::string module_dir = COCKPIT_MODULE_DIR;
    int frames = 50;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--layout") layout_path = argv[i + 1];
        else if (a == "--modules") module_dir = argv[i + 1];
        else if (a == "--frames") frames = std::max(1, std::atoi(argv[i + 1]));
    }
    std::string error;
    host::Layout layout;
    if (!host::read_layout(layout_path, layout, &error)) {
        std::fprintf(stderr, "render_bench: %s\n", error.c_str());
        return 1;
    }
    host::Host host(module_dir, COCKPIT_SOUND_MODULE);
    int loaded = 0;
    for (const host::Placement& p : layout.gauges)
        if (std::filesystem::exists(module_dir + "/" + p.gauge + ".gau") && host.load(p.gauge, &error)) ++loaded;
    host.start();
    host.set_token(753, 28);
    host.update();
    double ms = 0;
    {
        host::render::PanelPainter panel(layout, host);
        cairo_surface_destroy(panel.draw());  // pictures made into surfaces once, as in a run
        const auto begin = std::chrono::steady_clock::now();
        for (int k = 0; k < frames; ++k) cairo_surface_destroy(panel.draw());
        const auto end = std::chrono::steady_clock::now();
        ms = std::chrono::duration<double, std::milli>(end - begin).count() / frames;
    }
    host::render::release_static_data();
    std::printf("render_bench: whole panel %dx%d, %d of %zu gauges built: %.2f ms per frame (%d frames)\n",
                layout.width, layout.height, loaded, layout.gauges.size(), ms, frames);
    host.release();
    return 0;
}
