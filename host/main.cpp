// cockpit: runs the panel through a scenario and writes what it showed and did.
//
//   cockpit [--scenario FILE] [--layout FILE] [--out DIR] [--gauge NAME] [--modules DIR]
//           [--sound-module FILE]
//
// With no arguments it runs the default scenario against every module of the default layout
// that is built, and writes into out/ under the current folder:
//   <frame>.png           the whole panel at each frame of the scenario (native build)
//   <frame>/<Gauge>.png   each loaded gauge alone at that frame (native build)
//   cockpit.log           every step, the events and sounds it caused, and at each frame the
//                         named variables and every gauge's callback results
// --gauge runs the scenario against that one module and writes only its pictures.
// The scenario and the layout are read and checked whole before anything is loaded or written;
// every file is written whole (temporary name, then rename) or not at all.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "host/host.h"
#include "host/layout.h"
#include "host/scenario.h"
#include "platform/whole_file.h"
#ifdef COCKPIT_RENDER
#include "host/render.h"
#endif

namespace fs = std::filesystem;

namespace {

int usage(const char* why) {
    if (why) std::fprintf(stderr, "cockpit: %s\n", why);
    std::fprintf(stderr,
                 "usage: cockpit [--scenario FILE] [--layout FILE] [--out DIR] [--gauge NAME] [--modules DIR]\n"
                 "               [--sound-module FILE]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string scenario_path = COCKPIT_DATA_DIR "/default.scenario";
    std::string layout_path = COCKPIT_DATA_DIR "/cockpit.layout";
    std::string out_dir = "out";
    std::string only_gauge;
    std::string module_dir = COCKPIT_MODULE_DIR;
    std::string sound_module = COCKPIT_SOUND_MODULE;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return !into.empty();
        };
        bool ok = true;
        if (a == "--scenario") ok = value(scenario_path);
        else if (a == "--layout") ok = value(layout_path);
        else if (a == "--out") ok = value(out_dir);
        else if (a == "--gauge") ok = value(only_gauge);
        else if (a == "--modules") ok = value(module_dir);
        else if (a == "--sound-module") ok = value(sound_module);
        else if (a == "--help" || a == "-h") return usage(nullptr);
        else return usage(("unknown argument " + a).c_str());
        if (!ok) return usage((a + " needs a value").c_str());
    }

    // Everything the run reads is checked before anything is written.
    std::string error;
    host::Layout layout;
    if (!host::read_layout(layout_path, layout, &error)) {
        std::fprintf(stderr, "cockpit: %s\n", error.c_str());
        return 1;
    }
    host::Scenario scenario;
    if (!host::read_scenario(scenario_path, scenario, &error)) {
        std::fprintf(stderr, "cockpit: %s\n", error.c_str());
        return 1;
    }
    if (!only_gauge.empty() && !layout.find(only_gauge))
        return usage((only_gauge + " is not placed in " + layout_path).c_str());

    host::Host host(module_dir, sound_module);
    std::string log = "# cockpit run\n# scenario " + scenario_path + "\n# layout " + layout_path + "\n# modules " +
                      module_dir + "\n";
    std::vector<std::string> wanted;
    if (only_gauge.empty()) {
        for (const host::Placement& p : layout.gauges) wanted.push_back(p.gauge);
    } else {
        wanted.push_back(only_gauge);
    }
    int loaded = 0;
    for (const std::string& name : wanted) {
        const fs::path file = fs::path(module_dir) / (name + ".gau");
        if (!fs::exists(file)) {
            log += "# not built: " + name + "\n";
            continue;
        }
        std::string load_error;
        if (!host.load(name, &load_error)) {
            log += "# refused: " + load_error + "\n";
            std::fprintf(stderr, "cockpit: %s\n", load_error.c_str());
            continue;
        }
        ++loaded;
    }
    if (!only_gauge.empty() && loaded == 0) {
        std::fprintf(stderr, "cockpit: %s is not built in %s\n", only_gauge.c_str(), module_dir.c_str());
        return 1;
    }
    // A click on an area the loaded module does not have is a fault of the scenario.
    for (const host::ScenarioStep& s : scenario.steps) {
        if (s.kind != host::ScenarioStep::Click) continue;
        const host::Module* m = host.find(s.name);
        if (m && static_cast<size_t>(s.area) >= m->click_areas().size()) {
            std::fprintf(stderr, "cockpit: %s:%d: %s has %zu click areas, no area %d\n", scenario.file.c_str(), s.line,
                         s.name.c_str(), m->click_areas().size(), s.area);
            return 1;
        }
    }
    log += "# loaded " + std::to_string(loaded) + " of " + std::to_string(wanted.size()) + " gauges\n";

    std::error_code ec;
    fs::create_directories(out_dir, ec);
    if (ec) {
        std::fprintf(stderr, "cockpit: %s: cannot be made\n", out_dir.c_str());
        return 1;
    }

    // Outside publishers (the cockpit's lamp-test switch and the like) are there before any
    // module binds, as the simulator's own switches are.
    for (const host::ScenarioStep& s : scenario.steps)
        if (s.kind == host::ScenarioStep::Publish) host.publish(s.name, 0);
    host.start();
    host::ScenarioRun run(host, scenario);
    int pictures = 0;
    bool ran = false;
    {
#ifdef COCKPIT_RENDER
    host::render::PanelPainter panel(layout, host);
    std::vector<std::unique_ptr<host::render::GaugePainter>> singles;
    for (const auto& m : host.modules()) singles.push_back(std::make_unique<host::render::GaugePainter>(*m));
    auto on_frame = [&](const std::string& frame, std::string* frame_error) {
        const fs::path folder = fs::path(out_dir) / frame;
        std::error_code made;
        fs::create_directories(folder, made);
        if (made) {
            if (frame_error) *frame_error = folder.string() + ": cannot be made";
            return false;
        }
        if (only_gauge.empty()) {
            cairo_surface_t* s = panel.draw();
            const bool ok = host::render::write_png(s, (fs::path(out_dir) / (frame + ".png")).string(), frame_error);
            cairo_surface_destroy(s);
            if (!ok) return false;
            ++pictures;
        }
        for (const auto& painter : singles) {
            cairo_surface_t* s = host::render::draw_gauge(*painter);
            const bool ok =
                host::render::write_png(s, (folder / (painter->source().name() + ".png")).string(), frame_error);
            cairo_surface_destroy(s);
            if (!ok) return false;
            ++pictures;
        }
        return true;
    };
#else
    // This build draws nothing: the frames are logged only.
    auto on_frame = [](const std::string&, std::string*) { return true; };
#endif
    ran = run.run(on_frame, &error);
    }
#ifdef COCKPIT_RENDER
    host::render::release_static_data();
#endif
    host.release();
    log += run.log();
    if (!ran) log += "# stopped: " + error + "\n";
    std::string log_error;
    if (!platform::write_whole(fs::path(out_dir) / "cockpit.log", log, &log_error)) {
        std::fprintf(stderr, "cockpit: %s\n", log_error.c_str());
        return 1;
    }
    if (!ran) {
        std::fprintf(stderr, "cockpit: %s\n", error.c_str());
        return 1;
    }
    std::printf("cockpit: %d gauges loaded, %lld updates, %zu frames, %d pictures and cockpit.log in %s\n", loaded,
                run.updates(), scenario.frames().size(), pictures, out_dir.c_str());
    return 0;
}
