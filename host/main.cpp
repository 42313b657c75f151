// cockpit: runs the panel through a scenario and writes what it showed and did (see usage()).
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#ifdef _WIN32
#include <io.h>
// The Windows C runtime declares these two names with a leading underscore, so the terminal test
// in Progress can be written once for both builds.
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

#include "host/formats.h"
#include "host/host.h"
#include "host/layout.h"
#include "host/library.h"
#include "host/out_folder.h"
#include "host/scenario.h"
#include "host/text_file.h"
#ifdef COCKPIT_RENDER
#include "host/render.h"
#endif

namespace fs = std::filesystem;

namespace {

#ifdef COCKPIT_RENDER
// The name appears in the help and version texts and, in the message about a missing modules
// folder, as the CMake preset to build. Renaming it changes the command the user is told to run.
constexpr const char* BuildName = "native";
#else
constexpr const char* BuildName = "windows";
#endif

// The defaults of a run, overwritten by the command line. The COCKPIT_ macros must expand to
// string literals, since two of them are joined to a file name by literal concatenation. An empty
// gauge means no restriction: the panel and each loaded gauge are drawn.
struct Options {
    std::string scenario = COCKPIT_DATA_DIR "/default.scenario";
    std::string layout = COCKPIT_DATA_DIR "/cockpit.layout";
    std::string out = "out";
    std::string gauge;
    std::string modules = COCKPIT_MODULE_DIR;
    std::string sound_module = COCKPIT_SOUND_MODULE;
};

// The command as the user typed it, for the messages that tell how to get help: the panel script
// runs this program as "./panel run" and says so in COCKPIT_COMMAND.
const char* command_name() {
    // A variable that is unset and one that is set but empty both fall back to the program's own
    // name.
    const char* typed = std::getenv("COCKPIT_COMMAND");
    return typed && *typed ? typed : "cockpit";
}

void usage(std::FILE* to) {
    // A fresh Options supplies the defaults shown, so the text follows the initialisers even when
    // earlier arguments have already changed main's own copy.
    const Options d;
    std::fprintf(to, "usage: %s [option ...]\n", command_name());
    // The six %s are filled by position: scenario, layout, out, build name, modules, sound module.
    // An option added in the middle of the text needs its argument at the same place in the list.
    std::fprintf(to,
                 "Runs the panel through a scenario: loads every gauge the layout places that is built, plays the\n"
                 "scenario's steps and writes at each of its frames the pictures and the log into one folder.\n"
                 "\n"
                 "  --scenario FILE      the scenario to play (default %s)\n"
                 "  --layout FILE        where the gauges sit on the panel (default %s)\n"
                 "  --out DIR            the folder the run writes (default %s, under the current folder): a new\n"
                 "                       or empty folder, or an earlier run's output, which the run replaces\n"
                 "                       whole when it succeeds; any other folder, and the current folder or\n"
                 "                       one that holds it, is refused\n"
                 "  --gauge NAME         runs the whole panel but draws only this gauge's pictures\n"
                 "  --modules DIR        where the <GaugeName>.gau files of this (%s) build lie (default %s)\n"
                 "  --sound-module FILE  the stand-in sound module (default %s)\n"
                 "  --formats            prints the page that describes the layout, scenario and log formats\n"
                 "  --help               prints this and exits\n"
                 "  --version            prints the version and exits\n"
                 "Options take their value as --opt VALUE or --opt=VALUE; relative paths are taken from the\n"
                 "current folder.\n"
                 "\n"
                 "The run writes into DIR:\n"
                 "  <frame>.png          the whole panel at each frame (native build; not with --gauge)\n"
                 "  <frame>/<Gauge>.png  each loaded gauge alone at that frame (native build)\n"
                 "  cockpit.log          every step, what it caused, and every gauge's values at each frame\n"
                 "Exit status: 0 when everything asked for was drawn; 1 when a file is wrong, a placed gauge\n"
                 "that is built cannot be used, no gauge loaded or the sound module cannot be loaded; 2 for a\n"
                 "wrong command line; 128 + the signal when interrupted (DIR then keeps the earlier run).\n",
                 d.scenario.c_str(), d.layout.c_str(), d.out.c_str(), BuildName, d.modules.c_str(),
                 d.sound_module.c_str());
}

// Gives main its exit status as well as printing, so a caller writes "return refuse_usage(...)".
// Status 2 is kept for command-line faults; fail() gives 1 for the rest.
int refuse_usage(const std::string& why) {
    std::fprintf(stderr, "cockpit: %s\n(%s --help lists the options)\n", why.c_str(), command_name());
    return 2;
}

int fail(const std::string& why) {
    std::fprintf(stderr, "cockpit: %s\n", why.c_str());
    return 1;
}

// Holds 0 until a signal arrives, then its number. A volatile sig_atomic_t is what a handler may
// portably write, so the handler does nothing more and the run's callbacks look at the flag.
volatile std::sig_atomic_t stop_signal = 0;
extern "C" void on_stop_signal(int signal) { stop_signal = signal; }

// Modules refused for one reason are told in one line.
void tell_refusals(const std::vector<std::pair<std::string, std::string>>& refusals) {
    // The map gathers names under each fault, while the vector keeps the faults in the order they
    // were first met, which a map sorted by text would lose. With A and C refused for x and B for
    // y, the output is "module A and 1 more: x", then "module B: y".
    std::map<std::string, std::vector<std::string>> by_fault;
    std::vector<std::string> order;
    for (const auto& [name, fault] : refusals) {
        if (!by_fault.count(fault)) order.push_back(fault);
        by_fault[fault].push_back(name);
    }
    for (const std::string& fault : order) {
        const auto& names = by_fault[fault];
        if (names.size() == 1)
            std::fprintf(stderr, "cockpit: module %s: %s\n", names[0].c_str(), fault.c_str());
        else
            std::fprintf(stderr, "cockpit: module %s and %zu more: %s\n", names[0].c_str(), names.size() - 1, fault.c_str());
    }
}

// A one-line progress on a terminal, rewritten at most a few times a second.
class Progress {
public:
    // Tests stderr, not stdout, because the progress is written there. When stderr goes to a file
    // or a pipe, show() returns at once and no escape codes end up in it.
    explicit Progress(size_t frames) : on_(isatty(fileno(stderr))), frames_(frames) {}
    void show(int line, long long updates, size_t frames_done) {
        if (!on_) return;
        const auto now = std::chrono::steady_clock::now();
        // Since last_ starts at construction, the first line also waits 200 ms, and a run shorter
        // than that shows none. Later calls give at most five lines a second.
        if (now - last_ < std::chrono::milliseconds(200)) return;
        last_ = now;
        // The carriage return goes back to the start of the line and ESC[K erases what is right of
        // the new text, so a shorter line leaves no tail of a longer one.
        std::fprintf(stderr, "\rcockpit: line %d, %lld updates, %zu of %zu frames\x1b[K", line, updates, frames_done,
                     frames_);
        shown_ = true;
    }
    void clear() {
        // Erases only what show() has drawn, so calling this twice, or with nothing shown, prints
        // nothing.
        if (shown_) std::fprintf(stderr, "\r\x1b[K");
        shown_ = false;
    }

private:
    bool on_;
    size_t frames_;
    bool shown_ = false;
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

}  // namespace

// Control runs in one direction: parse the options, check the inputs, load the gauges, open the
// staging folder, play the scenario, then commit. A return before the commit leaves the new output
// unpublished, so a step that can fail belongs ahead of it.
int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            usage(stdout);
            return 0;
        }
        if (a == "--version") {
            std::printf("cockpit " COCKPIT_VERSION " (%s build)\n", BuildName);
            return 0;
        }
        if (a == "--formats") {
            std::fputs(host::formats_page().c_str(), stdout);
            return 0;
        }
        std::string value;
        bool has_value = false;
        // Only an argument that starts with "--" is split, and at its first '=', so a value may
        // hold more of them: "--out=a=b" gives the option "--out" and the value "a=b".
        if (size_t eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = a.substr(eq + 1);
            a.resize(eq);
            has_value = true;
        }
        // Picks the field that the value will be stored in; null marks an unknown option. The name
        // is tested before the value is looked for, so a mistyped last option is reported as
        // unknown, not as lacking a value.
        std::string* into = a == "--scenario"       ? &o.scenario
                            : a == "--layout"       ? &o.layout
                            : a == "--out"          ? &o.out
                            : a == "--gauge"        ? &o.gauge
                            : a == "--modules"      ? &o.modules
                            : a == "--sound-module" ? &o.sound_module
                                                    : nullptr;
        if (!into) return refuse_usage("unknown argument " + host::shown(a));
        if (!has_value) {
            if (i + 1 >= argc) return refuse_usage(a + " needs a value");
            value = argv[++i];
        }
        // Catches both "--out=" and an empty separate argument. For --gauge this matters because
        // an empty name would otherwise read as no restriction.
        if (value.empty()) return refuse_usage(a + " needs a value");
        *into = value;
    }

    // Everything the run reads is checked before anything is loaded or written.
    std::string error;
    host::Layout layout;
    if (!host::read_layout(o.layout, layout, &error)) return fail(error);
    host::Scenario scenario;
    if (!host::read_scenario(o.scenario, scenario, &error)) return fail(error);
    if (scenario.frames().empty()) return fail(o.scenario + ": the scenario has no frame, so there is nothing to draw");
    // Clicks are matched against the layout here, before any module is loaded. Whether the clicked
    // area exists can only be told from the loaded module, so that test comes after loading.
    for (const host::ScenarioStep& s : scenario.steps)
        if ((s.kind == host::ScenarioStep::Click || s.kind == host::ScenarioStep::ClickAt) && !layout.find(s.name))
            return fail(o.scenario + ":" + std::to_string(s.line) + ": " + s.name + " is not placed in " + o.layout);
    if (!o.gauge.empty() && !layout.find(o.gauge)) return fail(o.gauge + " is not placed in " + o.layout);
    host::OutFolder out(o.out);
    if (!out.check(&error)) return fail(error);
    std::error_code ec;
    // The overload with an error code does not throw; a path that cannot be examined counts as no
    // folder.
    if (!fs::is_directory(o.modules, ec))
        return fail(o.modules + ": no such folder of modules (the " + std::string(BuildName) +
                    " build makes it: ./panel or cmake --build --preset " + BuildName + ")");

    host::Host host(o.modules, o.sound_module);
    host.set_call_log(false);
    if (!host.load_sound_module(&error)) return fail(error);
    // The heading is gathered in memory because the staging folder does not exist yet. A run
    // refused while loading therefore returns before any log file is opened.
    std::string log = std::string(host::RunMark) + "\n# scenario " + o.scenario + "\n# layout " + o.layout +
                      "\n# modules " + o.modules + "\n" + host::log_format_help();
    std::vector<std::pair<std::string, std::string>> refusals;
    int built = 0;
    for (const host::Placement& p : layout.gauges) {
        const fs::path file = fs::path(o.modules) / (p.gauge + ".gau");
        // A missing file is not a fault, only a line in the log. Such a gauge is left out of the
        // built count, which the refusal message uses as its total.
        if (!fs::exists(file, ec)) {
            log += "# not built: " + p.gauge + "\n";
            continue;
        }
        ++built;
        std::string load_error;
        if (host::Module* m = host.load(p.gauge, &load_error)) {
            // A face larger than its box runs over its neighbours.
            const auto face = m->library().bitmap(m->elements()[0]->bitmap_id, false);
            // Only the face's size is asked for, without pixels. A face as large as its box
            // passes; one of 200x100 in a box of 200x90 gives the warning, and loading goes on.
            if (face && (face->width > p.width || face->height > p.height))
                std::fprintf(stderr, "cockpit: warning: %s:%d: the face of %s is %dx%d, larger than its box %dx%d\n",
                             layout.file.c_str(), p.line, p.gauge.c_str(), face->width, face->height, p.width,
                             p.height);
            continue;
        }
        const std::string prefix = "module " + p.gauge + ": ";
        // The module's own name is cut off the front so that equal faults compare equal in
        // tell_refusals: "module A: bad table" and "module B: bad table" both become "bad table".
        // Text without that prefix is kept whole.
        const std::string fault = load_error.rfind(prefix, 0) == 0 ? load_error.substr(prefix.size()) : load_error;
        log += "# refused: " + load_error + "\n";
        refusals.emplace_back(p.gauge, fault);
    }
    const int loaded = static_cast<int>(host.modules().size());
    // One refused module ends the run even if others loaded, but only after the loop has tried
    // them all, so the user sees every refusal at once.
    if (!refusals.empty()) {
        tell_refusals(refusals);
        return fail(std::to_string(refusals.size()) + " of the " + std::to_string(built) + " gauges built in " +
                    o.modules + " cannot be used");
    }
    if (loaded == 0) return fail("no gauge of " + o.layout + " is built in " + o.modules);
    // The earlier test proved only that the gauge is placed; it may still have had no module file.
    if (!o.gauge.empty() && !host.find(o.gauge)) return fail(o.gauge + " is not built in " + o.modules);
    // A click on an area the loaded module does not have is a fault of the scenario.
    for (const host::ScenarioStep& s : scenario.steps) {
        if (s.kind != host::ScenarioStep::Click) continue;
        const host::Module* m = host.find(s.name);
        // A gauge that is placed but not built has no module to ask, so its clicks give an empty
        // fault and pass.
        if (std::string fault = m ? host::missing_click_area(scenario, s, *m) : ""; !fault.empty()) return fail(fault);
    }
    log += "# loaded " + std::to_string(loaded) + " of " + std::to_string(layout.gauges.size()) + " gauges\n";

    if (!out.begin(&error)) return fail(error);
    // From here SIGINT and SIGTERM no longer end the process at once. They set the flag, and the
    // run stops when the tick or the frame callback next returns false.
    std::signal(SIGINT, on_stop_signal);
    std::signal(SIGTERM, on_stop_signal);
    const fs::path log_path = out.staging() / "cockpit.log";
    std::ofstream log_file(log_path, std::ios::binary);
    log_file << log;
    if (!log_file) return fail(log_path.string() + ": cannot be written: " + std::strerror(errno));

    host::publish_outside_and_start(host, scenario);
    int pictures = 0;
    size_t frames_done = 0;
    // Stays 0 until the run has ended. The tick callback's parameter of the same name hides it and
    // carries the live count.
    long long updates = 0;
    Progress progress(scenario.frames().size());
    bool ran = false;
    {
        // The run writes to the same stream as the heading, so its lines follow it. The enclosing
        // block ends the life of the run and, in the drawing build, of the painters before the
        // drawing library's data is released.
        host::ScenarioRun run(host, scenario, &log_file);
        run.set_tick([&](int line, long long updates) {
            progress.show(line, updates, frames_done);
            return stop_signal == 0;
        });
#ifdef COCKPIT_RENDER
        host::render::PanelPainter panel(layout, host);
        std::vector<std::unique_ptr<host::render::GaugePainter>> singles;
        for (const auto& m : host.modules())
            if (o.gauge.empty() || m->name() == o.gauge)
                singles.push_back(std::make_unique<host::render::GaugePainter>(*m));
        // Called for a frame of the scenario; returning false stops the run. A fault fills
        // frame_error, while an interruption leaves it alone, which is why main looks at
        // stop_signal before it reports an error.
        auto on_frame = [&](const std::string& frame, std::string* frame_error) {
            const fs::path folder = out.staging() / frame;
            std::error_code made;
            fs::create_directories(folder, made);
            if (made) {
                if (frame_error) *frame_error = folder.string() + ": cannot be made: " + made.message();
                return false;
            }
            // With --gauge the whole panel is not drawn. Two frames with three loaded gauges make
            // 2 * (1 + 3) = 8 pictures, but 2 pictures with --gauge.
            if (o.gauge.empty()) {
                cairo_surface_t* s = panel.draw();
                const bool ok = host::render::write_png(s, (out.staging() / (frame + ".png")).string(), frame_error);
                // The surface is released before the result is tested, so a failed write does not
                // leak it. The loop below keeps the same order.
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
            // Reached only once the frame's pictures are written, so the count leaves out a frame
            // that failed partway.
            ++frames_done;
            // The stream buffers its output, so a full disk may show only on a flush. Flushing
            // here stops the run at this frame instead of at its end.
            log_file.flush();
            if (!log_file) {
                if (frame_error) *frame_error = log_path.string() + ": cannot be written: " + std::strerror(errno);
                return false;
            }
            return stop_signal == 0;
        };
#else
        // This build draws nothing: the frames are logged only.
        auto on_frame = [&](const std::string&, std::string*) {
            ++frames_done;
            return stop_signal == 0;
        };
#endif
        ran = run.run(on_frame, &error);
        // The progress line has no newline, so it is wiped before a message or the summary is
        // printed over it.
        progress.clear();
        // Runs for a failed or interrupted run too, so the started modules get their release
        // message while the host still exists.
        host.release();
        updates = run.updates();
        if (ran) log_file << "# " << updates << " updates, " << frames_done << " frames, " << pictures << " pictures\n";
    }
#ifdef COCKPIT_RENDER
    host::render::release_static_data();
#endif
    // Tested ahead of both the error and the commit: an interrupted run has ran false with perhaps
    // no error text, and one stopped after its last frame must not replace the earlier output.
    // SIGINT, number 2, gives status 130.
    if (stop_signal) {
        std::fprintf(stderr, "cockpit: interrupted; %s keeps the earlier run\n", out.folder().string().c_str());
        return 128 + stop_signal;
    }
    if (!ran) return fail(error);
    // Closing writes out what is still buffered and sets the stream's fail state if that fails, so
    // the test after it covers the last lines before the folder is committed.
    log_file.close();
    if (!log_file) return fail(log_path.string() + ": cannot be written: " + std::strerror(errno));
    // The last step that can fail; until it succeeds, the folder the user named has not been
    // replaced by this run.
    if (!out.commit(&error)) return fail(error);
    std::printf("cockpit: %d gauges loaded, %lld updates, %zu frames, %d pictures and cockpit.log in %s\n", loaded,
                updates, frames_done, pictures, out.folder().string().c_str());
    return 0;
}
