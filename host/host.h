// The stand-in simulator: loads gauge modules, gives them a service table, keeps the
// simulator's variables, the named-variable registry and the logs of events and sounds, and
// drives modules through their messages, element callbacks and clicks as the simulator would.
//
// One Host is active at a time; the service-table entries the modules call reach it through
// Host::active().
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/records.h"

namespace host {

using frame::i32;
using frame::u32;

class Library;  // an opened module file (loader_*.cpp)

// What one element's callbacks gave on their last call.
struct ElementResult {
    double value = 0;     // needle, icon state, string result; x of sliders, moving images, sprites
    double y = 0;         // sliders, moving images, sprites
    double rotation = 0;  // sprites
    std::string text;     // strings: the buffer's text after the call
    bool hidden = false;  // ImageFlagHidden after the call
    bool called = false;
};

struct EventRecord {
    std::string module;
    u32 event;
    i32 value;
    bool operator==(const EventRecord&) const = default;
};

struct SoundCall {
    enum Kind { Play, Stop, Terminate } kind;
    std::string path;  // Play only
    std::string id;    // Play and Stop
    int loop = 0;      // Play only
    bool operator==(const SoundCall&) const = default;
};

// One call a module made through the service table.
struct ServiceCall {
    enum Kind { SendEvent, Register, Bind, Refresh, Unregister } kind;
    std::string module;
    u32 token_or_event = 0;
    i32 value = 0;
    std::string name;
};

class Module {
public:
    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    frame::GaugeHeader* header() const { return header_; }
    frame::ImportTable* import_table() const { return import_table_; }
    const frame::Linkage* linkage() const { return linkage_; }
    // The element chain, root first.
    const std::vector<frame::ElementHeader*>& elements() const { return elements_; }
    // Every mouse-area record, begin to list end.
    const std::vector<frame::MouseArea*>& mouse_records() const { return mouse_records_; }
    // The click areas (MouseAreaChild records) in array order.
    const std::vector<frame::MouseArea*>& click_areas() const { return click_areas_; }
    const ElementResult& result(size_t element) const { return results_.at(element); }
    Library& library() const { return *library_; }
    // The text buffer the host supplied to a string element (TextBufferSize bytes).
    const char* text_buffer(size_t element) const;
    bool started() const { return started_; }
    bool released() const { return released_; }

private:
    friend class Host;
    std::string name_;
    std::string path_;
    std::unique_ptr<Library> library_;
    frame::Linkage* linkage_ = nullptr;
    frame::ImportTable* import_table_ = nullptr;
    frame::GaugeHeader* header_ = nullptr;
    std::vector<frame::ElementHeader*> elements_;
    std::vector<frame::MouseArea*> mouse_records_;
    std::vector<frame::MouseArea*> click_areas_;
    std::vector<ElementResult> results_;
    std::map<size_t, std::unique_ptr<char[]>> text_buffers_;
    std::vector<const char*> element_text_;  // each element's text buffer, null but for strings
    bool bound_ = false;
    bool started_ = false;
    bool released_ = false;
};

// The stand-in sound module's record of calls, read by the host after every module call.
struct SoundLog;

class Host {
public:
    // module_dir: where <GaugeName>.gau files lie; sound_module: the stand-in "GaugeSound".
    Host(std::string module_dir, std::string sound_module_path);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    static Host* active();

    // Whether the stand-in sound module is loaded (and so found by name) when modules bind.
    // Set before loading modules; default true.
    void set_sound_module_available(bool available);
    // How many references the system's loader holds on the stand-in sound module, the host's
    // own included; 0 when it is not loaded. Counted by freeing it until it unloads and loading
    // it back as often, so the stand-in comes back afresh (its log empty, perhaps at another
    // address): only a module that looks its entries up again before it uses them (the attitude
    // director's binding) may stay bound across a count.
    int sound_module_load_count();

    // Opens the stand-in sound module now (it is otherwise opened with the first module);
    // false with the reason when it cannot be used.
    bool load_sound_module(std::string* error);
    // Loads <module_dir>/<gauge_name>.gau and checks it; on a fault gives null and an error
    // that names the module and the fault.
    Module* load(const std::string& gauge_name, std::string* error);
    Module* load_path(const std::string& path, std::string* error);
    const std::vector<std::unique_ptr<Module>>& modules() const { return modules_; }
    Module* find(const std::string& gauge_name) const;
    // Releases (if started) and unloads one module.
    void unload(Module& module);

    // ---- Simulator state ----
    // The simulator's variables by token number (the tokens are small numbers) lie in a table of
    // this many; a number past its reach is kept beside it.
    static constexpr u32 TokenTableSize = 4096;
    void set_token(u32 token, double value);
    double token(u32 token) const { return token < TokenTableSize ? tokens_[token] : far_token(token); }
    // An outside publisher's named variable (such as "lamptest"): registered by the host on
    // first use and written directly.
    void publish(const std::string& name, i32 value);
    // The value behind a registered name, if registered.
    std::optional<i32> named(const std::string& name) const;
    // Every registered name and its value, by name: what the modules and the outside
    // publishers have registered so far.
    std::vector<std::pair<std::string, i32>> named_variables() const;
    // Attached responder, run on every event as the simulator answers it (toggling tokens).
    void set_responder(std::function<void(Host&, const EventRecord&)> responder);

    // ---- Driving ----
    // Sends one raw message to one module.
    void send(Module& module, u32 message);
    // Register for all modules, then bind for all, then start for all.
    void start();
    // One frame: ServiceMessageRefresh for every module, then every element callback of every
    // module in chain order, with the embedded variables made current first.
    void update();
    // Release for every module that has not been released.
    void release();
    // Calls one element's callbacks (embedded variables made current first).
    const ElementResult& call_element(Module& module, size_t element);
    // Clicks one click area (index among the module's click areas); gives the callback's result.
    u32 click(Module& module, size_t area);
    // Clicks the first click area whose box holds the gauge point; false when none does.
    bool click_at(Module& module, int x, int y);

    // ---- Logs ----
    const std::vector<EventRecord>& events() const { return events_; }
    const std::vector<SoundCall>& sounds() const { return sounds_; }
    // Every service call, kept only while the call log is on (off unless asked for): the tests
    // read it; a run leaves it off, since it grows with every refresh of every module.
    const std::vector<ServiceCall>& service_calls() const { return service_calls_; }
    void set_call_log(bool on);
    void clear_logs();
    // Heap allocations made while module code ran (refresh, start, callbacks, clicks), where the
    // build can count them (the sanitized native build); -1 where it cannot.
    long long module_allocations() const;
    // Text callbacks that wrote past the buffer the host supplied.
    int text_overruns() const { return text_overruns_; }

    // ---- Service-table entries (called by the modules) ----
    void on_send_event(u32 event, i32 value);
    void on_register(i32* storage, u32 type_code, const char* name);
    void on_bind(frame::ModuleVariable* record, const char* name);
    void on_refresh(frame::ModuleVariable* record);
    void on_unregister(const char* name);

private:
    struct Registration {
        i32* storage;
        std::string owner;
    };
    // What an update walks: the modules that run (started and not released), and their
    // elements in chain order with what the host keeps of each; made again before an update
    // once a module was loaded, unloaded, started or released.
    struct Step {
        Module* module;
        frame::ElementHeader* element;
        ElementResult* result;
        const char* text;  // strings: the buffer the host supplied
    };
    void make_steps();
    void enter(Module& module);
    void leave();
    void take_sounds();
    void run_element(frame::ElementHeader* element, ElementResult& result);
    void take_text(ElementResult& result, const char* buffer);
    std::string check(Module& module);  // module_check.cpp
    void on_unregister_name(const std::string& name);
    [[gnu::noinline]] double far_token(u32 token) const;
    [[gnu::noinline]] void log_refresh(const frame::ModuleVariable* record);  // off the refresh path

    std::string module_dir_;
    std::string sound_module_path_;
    bool sound_available_ = true;
    void* sound_library_ = nullptr;
    SoundLog* sound_log_ = nullptr;
    std::vector<std::unique_ptr<Module>> modules_;
    std::vector<Module*> running_;
    std::vector<Step> steps_;
    bool steps_stale_ = true;
    std::vector<double> tokens_ = std::vector<double>(TokenTableSize, 0.0);
    std::map<u32, double> far_tokens_;
    std::map<std::string, Registration> registry_;
    struct Binding {
        frame::ModuleVariable* record;
        std::string owner;
    };
    std::multimap<std::string, Binding> bound_;
    std::map<std::string, std::unique_ptr<i32>> outside_storage_;
    std::function<void(Host&, const EventRecord&)> responder_;
    std::vector<EventRecord> events_;
    std::vector<SoundCall> sounds_;
    std::vector<ServiceCall> service_calls_;
    bool call_log_ = false;
    Module* current_ = nullptr;
    int text_overruns_ = 0;
    std::vector<void*> service_table_;
};

}  // namespace host
