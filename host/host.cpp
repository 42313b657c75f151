/*
 * Loads gauge modules, drives them with messages, element callbacks and clicks, and answers the
 * calls they make back through a table of function pointers. Modules are loaded first, then
 * start() sends the three opening messages, and each update() refreshes the running modules and
 * calls their elements. While module code runs, current_ names the module, so that events,
 * registrations and bindings are put down to the right owner; leave() clears it and collects the
 * sounds. Named variables are shared between modules by raw pointer, which is why unloading has to
 * clear every pointer into the module that goes.
 */
#include "host/host.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>

#include "host/alloc_count.h"
#include "host/library.h"
#include "host/sound/sound_log.h"

namespace host {
namespace {

// The table entries are plain functions that get no host argument, so they find the host here. The
// constructor sets it, which makes the host constructed last the one that answers.
Host* active_host = nullptr;

// ---- The service table the modules call into, by byte offset ----

void GAUGE_CALLBACK send_event_entry(u32 event, i32 value) { active_host->on_send_event(event, value); }
void GAUGE_CALLBACK register_entry(i32* storage, u32 type_code, const char* name) {
    active_host->on_register(storage, type_code, name);
}
void GAUGE_CALLBACK bind_entry(frame::ModuleVariable* record, const char* name) { active_host->on_bind(record, name); }
// The refresh entry is called for every module variable of every module on every update, so it
// reads the active host's token table directly; while the call log is on, the host puts the
// logging one in its place.
const double* active_tokens = nullptr;

// Token numbers from TokenTableSize up have no slot in the array behind active_tokens and take the
// host's slower lookup, kept out of line so that the usual path stays short.
[[gnu::noinline]] void GAUGE_CALLBACK refresh_far(frame::ModuleVariable* record) {
    record->value = active_host->token(record->token);
}

void GAUGE_CALLBACK refresh_entry(frame::ModuleVariable* record) {
    if (!record) return;
    if (record->token < Host::TokenTableSize)
        record->value = active_tokens[record->token];
    else
        refresh_far(record);
}
void GAUGE_CALLBACK logged_refresh_entry(frame::ModuleVariable* record) { active_host->on_refresh(record); }
void GAUGE_CALLBACK unregister_entry(const char* name) { active_host->on_unregister(name); }

template <class Fn>
void put_entry(std::vector<void*>& table, u32 offset, Fn fn) {
    // Offsets count four bytes to a slot, so offset 12 is slot 3. The at() throws for an offset
    // beyond the 64 slots the constructor makes.
    table.at(offset / 4) = reinterpret_cast<void*>(fn);
}

// The guard byte is not zero, so that even a lone terminator written one past the buffer changes
// it.
constexpr unsigned char TextGuard = 0xA5;
constexpr size_t TextGuardSize = 16;
// What lies past every text buffer until a callback writes there.
constexpr struct TextGuardBytes {
    unsigned char bytes[TextGuardSize];
    constexpr TextGuardBytes() : bytes{} {
        for (unsigned char& b : bytes) b = TextGuard;
    }
} text_guard_bytes;
constexpr const unsigned char* text_guard = text_guard_bytes.bytes;

bool counted_message(u32 message) {
    // Binding and releasing load and free the sound module through the system's loader, which
    // allocates on its own account; every other message runs only module code.
    return message != frame::ServiceMessageBind && message != frame::ServiceMessageRelease;
}

// Both kinds of slash end the folder part: "modules/Vt482_Sw_SalvJet.gau" gives
// "Vt482_Sw_SalvJet". A name without ".gau" is kept whole.
std::string file_stem(const std::string& path) {
    size_t slash = path.find_last_of("/\\");
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = file.rfind(".gau");
    return dot == std::string::npos ? file : file.substr(0, dot);
}

}  // namespace

const char* Module::text_buffer(size_t element) const {
    auto it = text_buffers_.find(element);
    return it == text_buffers_.end() ? nullptr : it->second.get();
}

Host::Host(std::string module_dir, std::string sound_module_path)
    : module_dir_(std::move(module_dir)), sound_module_path_(std::move(sound_module_path)) {
    active_host = this;
    // This raw pointer holds only as long as tokens_ keeps its storage; anything that moves the
    // table must set it again.
    active_tokens = tokens_.data();
    service_table_.assign(64, nullptr);
    put_entry(service_table_, frame::ServiceSendEventOffset, send_event_entry);
    put_entry(service_table_, frame::ServiceRegisterNamedVariableOffset, register_entry);
    put_entry(service_table_, frame::ServiceBindModuleVariableOffset, bind_entry);
    put_entry(service_table_, frame::ServiceRefreshModuleVariableOffset, refresh_entry);
    put_entry(service_table_, frame::ServiceUnregisterNamedVariableOffset, unregister_entry);
    // Asked for its side effect: the first call installs the allocation hooks, here before this
    // host runs any module.
    allocations::available();
}

Host::~Host() {
    // All modules get their release message while every one of them is still loaded, and are then
    // unloaded from the last to the first. Their release code may call the service table, so
    // active_host is cleared only after that.
    release();
    while (!modules_.empty()) unload(*modules_.back());
    if (sound_library_) close_plain_library(sound_library_);
    if (active_host == this) {
        active_host = nullptr;
        active_tokens = nullptr;
    }
}

Host* Host::active() { return active_host; }

void Host::set_sound_module_available(bool available) { sound_available_ = available; }

// Finds how many references the process holds on the sound module by dropping them until the
// library is gone, then takes the same number again. With three held, the loop runs three times,
// each pass opening once and closing twice, and three opens restore the count. The host's own
// reference is included.
int Host::sound_module_load_count() {
    constexpr int Limit = 64;
    std::vector<void*> taken;
    while (plain_library_loaded(sound_module_path_) && taken.size() < Limit) {
        void* handle = open_plain_library(sound_module_path_, nullptr);
        close_plain_library(handle);  // the reference just taken
        close_plain_library(handle);  // one of those held
        taken.push_back(handle);
    }
    // The log lives inside the library that has just been unloaded, so the old pointer must not be
    // used again; it is fetched anew from the reloaded library below.
    sound_log_ = nullptr;
    void* handle = nullptr;
    for (size_t i = 0; i < taken.size(); ++i) handle = open_plain_library(sound_module_path_, nullptr);
    if (sound_library_) sound_library_ = handle;
    if (handle) {
        sound_log_ = static_cast<SoundLog*>(
            reinterpret_cast<SoundLog* (*)()>(plain_library_symbol(handle, "GaugeSoundStandInLog"))());
        sound_log_->count = 0;
    }
    return static_cast<int>(taken.size());
}

Module* Host::find(const std::string& gauge_name) const {
    for (auto& m : modules_)
        if (m->name() == gauge_name) return m.get();
    return nullptr;
}

bool Host::load_sound_module(std::string* error) {
    // Also true when the sound module is set as unavailable: modules then load without it, and
    // sound_log_ stays null.
    if (!sound_available_ || sound_library_) return true;
    std::string sound_error;
    void* library = open_plain_library(sound_module_path_, &sound_error);
    if (!library) {
        if (error) *error = "cannot load the stand-in sound module: " + sound_error;
        return false;
    }
    auto log_entry = reinterpret_cast<SoundLog* (*)()>(plain_library_symbol(library, "GaugeSoundStandInLog"));
    SoundLog* log = log_entry ? log_entry() : nullptr;
    if (!log) {
        close_plain_library(library);
        if (error)
            *error = "cannot use " + sound_module_path_ +
                     " as the stand-in sound module: it has no entry point GaugeSoundStandInLog";
        return false;
    }
    sound_library_ = library;
    sound_log_ = log;
    sound_log_->count = 0;
    return true;
}

Module* Host::load(const std::string& gauge_name, std::string* error) {
    return load_path(module_dir_ + "/" + gauge_name + ".gau", error);
}

Module* Host::load_path(const std::string& path, std::string* error) {
    std::string stem = file_stem(path);
    auto fail = [&](const std::string& fault) -> Module* {
        if (error) *error = "module " + stem + ": " + fault;
        return nullptr;
    };
    // A module's name is its key, both in find and in unload, which picks out registrations and
    // bindings by owner name. Two modules of one name could not be told apart there.
    if (find(stem)) return fail("already loaded");
    if (std::string sound_error; !load_sound_module(&sound_error)) return fail(sound_error);

    // Until it is moved into modules_ at the end, the module belongs to this function alone, so
    // each failure below drops it without a trace in the host's lists.
    auto module = std::make_unique<Module>();
    module->name_ = stem;
    module->path_ = path;
    std::string open_error;
    module->library_ = Library::open(path, &open_error);
    if (!module->library_) return fail(open_error);
    // The host writes its pointers into the module only after check has found no fault.
    std::string fault = check(*module);
    if (!fault.empty()) return fail(fault);

    // The host stores its service table into the module, and a text buffer into each string.
    module->import_table_->service_table = reinterpret_cast<frame::ServiceTable*>(service_table_.data());
    for (size_t i = 0; i < module->elements_.size(); ++i) {
        frame::ElementHeader* e = module->elements_[i];
        if (e->element_kind != frame::ElementKindString) continue;
        auto buffer = std::make_unique<char[]>(frame::TextBufferSize + TextGuardSize);
        // The text part starts as an empty string with the guard right behind it, where take_text
        // looks for overruns.
        std::memset(buffer.get(), 0, frame::TextBufferSize);
        std::memset(buffer.get() + frame::TextBufferSize, TextGuard, TextGuardSize);
        reinterpret_cast<frame::StringElement*>(e)->text_buffer = buffer.get();
        module->text_buffers_[i] = std::move(buffer);
    }
    // One pointer for each element, null where it is not a string, so that the update loop needs
    // no map lookup.
    module->element_text_.assign(module->elements_.size(), nullptr);
    for (auto& [i, buffer] : module->text_buffers_) module->element_text_[i] = buffer.get();
    module->results_.assign(module->elements_.size(), ElementResult{});
    modules_.push_back(std::move(module));
    steps_stale_ = true;
    return modules_.back().get();
}

void Host::unload(Module& module) {
    if (module.started_ && !module.released_) send(module, frame::ServiceMessageRelease);
    // Nothing may keep pointing into the module once it is gone.
    for (auto it = registry_.begin(); it != registry_.end();) {
        if (it->second.owner == module.name()) {
            // This comes before the erase because it takes the key by reference, and the erase
            // destroys that key. It sets var_ptr to null in the records bound to the name, in
            // other modules too, whose storage is about to go.
            on_unregister_name(it->first);
            it = registry_.erase(it);
        } else {
            ++it;
        }
    }
    // What is left are this module's own records bound to names of others. Were they kept, a later
    // unregistering of such a name would write null into memory that is gone.
    for (auto it = bound_.begin(); it != bound_.end();)
        it = it->second.owner == module.name() ? bound_.erase(it) : std::next(it);
    auto it = std::find_if(modules_.begin(), modules_.end(), [&](auto& m) { return m.get() == &module; });
    // This destroys the module, so the reference passed in must not be used after it.
    if (it != modules_.end()) modules_.erase(it);
    // The steps hold raw pointers to modules, elements and results, so they are made again before
    // the next update uses them.
    steps_stale_ = true;
}

// ---- Simulator state ----

void Host::set_token(u32 token, double value) {
    if (token < TokenTableSize)
        tokens_[token] = value;
    else
        far_tokens_[token] = value;
}

double Host::far_token(u32 token) const {
    auto it = far_tokens_.find(token);
    return it == far_tokens_.end() ? 0.0 : it->second;
}

void Host::publish(const std::string& name, i32 value) {
    auto& storage = outside_storage_[name];
    // Only the first call for a name registers it. Later calls write to the same address, so a
    // record already bound sees the new value without binding again. A module finds the name only
    // if it was published before the module's bind message.
    if (!storage) {
        storage = std::make_unique<i32>(0);
        on_register(storage.get(), frame::VariableTypeInt32, name.c_str());
    }
    *storage = value;
}

std::vector<std::pair<std::string, i32>> Host::named_variables() const {
    std::vector<std::pair<std::string, i32>> all;
    for (const auto& [name, r] : registry_) all.emplace_back(name, *r.storage);
    return all;
}

std::optional<i32> Host::named(const std::string& name) const {
    auto it = registry_.find(name);
    // An unknown name gives nullopt, which keeps it apart from a variable that is registered and
    // holds 0.
    if (it == registry_.end()) return std::nullopt;
    return *it->second.storage;
}

void Host::set_responder(std::function<void(Host&, const EventRecord&)> responder) {
    responder_ = std::move(responder);
}

// ---- Driving ----

void Host::enter(Module& module) { current_ = &module; }

// The sounds the modules made are taken from the stand-in's log once the host's call is done
// (an update, a message, a click or an element call), in the order they were made.
void Host::leave() {
    // send and click leave counting on after the module's code returns and rely on this to end it,
    // before take_sounds allocates for the host.
    allocations::end_counting();
    current_ = nullptr;
    take_sounds();
}

void Host::take_sounds() {
    if (!sound_log_) return;
    for (u32 i = 0; i < sound_log_->count; ++i) {
        const SoundLogEntry& e = sound_log_->entries[i];
        SoundCall call{static_cast<SoundCall::Kind>(e.kind), e.path, e.id, e.loop};
        sounds_.push_back(call);
    }
    sound_log_->count = 0;
}

void Host::send(Module& module, u32 message) {
    if (message == frame::ServiceMessageRelease && module.released_) return;
    enter(module);
    if (counted_message(message)) allocations::begin_counting();
    module.header_->service_routine(module.header_, message, 0);
    leave();
    // The flags change only below, so this is whether the module was running before the message.
    // The steps go stale only when that answer changes: on the first start, on release, and on a
    // bind after a release, which sets a started module running again without a second start.
    const bool ran = module.started_ && !module.released_;
    if (message == frame::ServiceMessageBind) {
        module.bound_ = true;
        module.released_ = false;  // bound again, the module holds the sound module again
    }
    if (message == frame::ServiceMessageStart) module.started_ = true;
    if (message == frame::ServiceMessageRelease) module.released_ = true;
    if (ran != (module.started_ && !module.released_)) steps_stale_ = true;
}

void Host::start() {
    // Each message goes to all modules before the next one is sent. on_bind gives a null pointer
    // for a name not registered yet, so with one pass per module a lamp loaded before the SALVO
    // JETTISON button would never find its "recmalfunction".
    for (auto& m : modules_) send(*m, frame::ServiceMessageRegister);
    for (auto& m : modules_) send(*m, frame::ServiceMessageBind);
    for (auto& m : modules_) send(*m, frame::ServiceMessageStart);
}

void Host::release() {
    for (auto& m : modules_)
        if (m->started_ && !m->released_) send(*m, frame::ServiceMessageRelease);
}

// One element: its embedded variables made current, then its callbacks in the record's field
// order. An element without callbacks (a static image) runs no module code. The caller has made
// the element's module the current one.
[[gnu::always_inline]] inline void Host::run_element(frame::ElementHeader* e, ElementResult& r) {
    using namespace frame;
    // Token 0 means that the record has no variable, and its value is left as it is.
    auto keep = [&](ModuleVariable& v) {
        if (v.token) v.value = token(v.token);
    };
    // Counting (where the build counts) covers the module's code and not the host's own.
    auto call = [](auto callback, auto* element) {
        allocations::begin_counting();
        const double value = callback(element);
        allocations::end_counting();
        return value;
    };
    // A callback that is not set leaves its field of the result at the earlier value. Elements
    // with two axes put x in value and y in y; a sprite adds rotation.
    switch (e->element_kind) {
        case ElementKindNeedle: {
            auto* n = reinterpret_cast<NeedleElement*>(e);
            keep(n->source_variable);
            if (n->value_callback) r.value = call(n->value_callback, n);
            break;
        }
        case ElementKindString: {
            auto* s = reinterpret_cast<StringElement*>(e);
            keep(s->source_variable);
            if (s->text_callback) r.value = call(s->text_callback, s);
            break;
        }
        case ElementKindIcon: {
            auto* i = reinterpret_cast<IconElement*>(e);
            keep(i->source_variable);
            if (i->state_callback) r.value = call(i->state_callback, i);
            break;
        }
        case ElementKindSlider: {
            auto* s = reinterpret_cast<SliderElement*>(e);
            keep(s->x_variable);
            keep(s->y_variable);
            if (s->x_callback) r.value = call(s->x_callback, s);
            if (s->y_callback) r.y = call(s->y_callback, s);
            break;
        }
        case ElementKindMovingImage: {
            auto* m = reinterpret_cast<MovingImageElement*>(e);
            keep(m->x_variable);
            keep(m->y_variable);
            if (m->x_callback) r.value = call(m->x_callback, m);
            if (m->y_callback) r.y = call(m->y_callback, m);
            break;
        }
        case ElementKindSprite: {
            auto* s = reinterpret_cast<SpriteElement*>(e);
            keep(s->x_variable);
            keep(s->y_variable);
            keep(s->rotation_variable);
            if (s->x_callback) r.value = call(s->x_callback, s);
            if (s->y_callback) r.y = call(s->y_callback, s);
            if (s->rotation_callback) r.rotation = call(s->rotation_callback, s);
            break;
        }
        default: break;
    }
    r.called = true;
    // Read after the callbacks, so that a change they make to the flag counts in the same call.
    r.hidden = (e->image_flags & ImageFlagHidden) != 0;
}

// A string's text as its callback left it, and whether the callback wrote past its buffer. Most
// texts read as they did on the last call, and are then left as they are.
[[gnu::always_inline]] inline void Host::take_text(ElementResult& r, const char* buffer) {
    const size_t kept = r.text.size();
    const char* old = r.text.data();
    size_t same = 0;
    while (same < kept && buffer[same] == old[same]) ++same;
    // With "120" kept, "125" differs at index 2 and is copied. "1205" agrees for all three
    // characters, so the missing terminator at index 3 is what shows the change. A kept text that
    // fills the buffer has no terminator to look at, and the size test stops a read into the
    // guard.
    if (same != kept || (kept < frame::TextBufferSize && buffer[kept] != '\0'))
        r.text.assign(buffer, strnlen(buffer, frame::TextBufferSize));
    // The guard is not written afresh, so one overrun is counted again on each later call of that
    // element.
    if (std::memcmp(buffer + frame::TextBufferSize, text_guard, TextGuardSize) != 0) ++text_overruns_;
}

const ElementResult& Host::call_element(Module& module, size_t element) {
    // The checked access throws for a bad index and so covers the two unchecked ones below: load
    // gives all three lists the same length.
    ElementResult& r = module.results_.at(element);
    enter(module);
    run_element(module.elements_[element], r);
    if (const char* buffer = module.element_text_[element]) take_text(r, buffer);
    leave();
    return r;
}

void Host::make_steps() {
    running_.clear();
    steps_.clear();
    for (auto& owned : modules_) {
        Module& m = *owned;
        // Modules not started yet or already released get neither refresh messages nor element
        // calls.
        if (!m.started_ || m.released_) continue;
        running_.push_back(&m);
        for (size_t i = 0; i < m.elements_.size(); ++i)
            steps_.push_back(Step{&m, m.elements_[i], &m.results_[i], m.element_text_[i]});
    }
    steps_stale_ = false;
}

void Host::update() {
    // The lists are made anew only here, so nothing called during an update, such as the
    // responder, may unload a module.
    if (steps_stale_) make_steps();
    // All modules refresh before the first element is called, so an element sees what a module
    // loaded after its own has published in this same update.
    for (Module* m : running_) {
        current_ = m;
        allocations::begin_counting();
        m->header_->service_routine(m->header_, frame::ServiceMessageRefresh, 0);
        allocations::end_counting();
    }
    for (const Step& s : steps_) {
        current_ = s.module;
        run_element(s.element, *s.result);
        if (s.text) take_text(*s.result, s.text);
    }
    leave();
}

u32 Host::click(Module& module, size_t area) {
    frame::MouseArea* a = module.click_areas_.at(area);
    enter(module);
    allocations::begin_counting();
    // The callback's two arguments are the host's: the gauge point clicked, and the area's flags.
    u32 point = static_cast<u32>((a->y + a->height / 2) << 16 | ((a->x + a->width / 2) & 0xFFFF));
    // The point has y in the high half and x in the low half. For an area at 23, 66 of 37 by 42
    // the middle is x 41, y 87, which gives 0x570029.
    u32 result = a->callback(point, a->mouse_flags);
    leave();
    return result;
}

bool Host::click_at(Module& module, int x, int y) {
    for (size_t i = 0; i < module.click_areas_.size(); ++i) {
        frame::MouseArea* a = module.click_areas_[i];
        // The right and bottom edges are outside: an area at x 23 with width 37 takes 23 to 59.
        // Where areas overlap, the first in the list gets the click, and its callback is told the
        // middle of the area, not x and y.
        if (x >= a->x && x < a->x + a->width && y >= a->y && y < a->y + a->height) {
            click(module, i);
            return true;
        }
    }
    return false;
}

void Host::set_call_log(bool on) {
    call_log_ = on;
    // Modules hold a pointer to this table, not a copy, so the change reaches those already loaded
    // at once.
    put_entry(service_table_, frame::ServiceRefreshModuleVariableOffset, on ? logged_refresh_entry : refresh_entry);
}

void Host::clear_logs() {
    events_.clear();
    sounds_.clear();
    service_calls_.clear();
}

// This is the running total over all hosts in the process, or -1 where the build cannot count.
long long Host::module_allocations() const { return allocations::counted(); }

// ---- Service-table entries ----

namespace {
std::string module_name(Module* m) { return m ? m->name() : std::string("(host)"); }
}  // namespace

void Host::on_send_event(u32 event, i32 value) {
    // The strings and records made from here on are the host's, though a module's call is under
    // way. The pause lasts to the end of the function and so covers the responder too.
    allocations::Pause pause;
    EventRecord record{module_name(current_), event, value};
    events_.push_back(record);
    if (call_log_) service_calls_.push_back({ServiceCall::SendEvent, record.module, event, value, ""});
    // Called last, with the local record and not the one in events_, so the responder may clear
    // the logs or cause further events. It runs inside the module's own call, and tokens it sets
    // are in place when that call returns.
    if (responder_) responder_(*this, record);
}

void Host::on_register(i32* storage, u32 type_code, const char* name) {
    allocations::Pause pause;
    if (call_log_) service_calls_.push_back({ServiceCall::Register, module_name(current_), type_code, 0, name ? name : ""});
    // Faulty calls and other types are logged above but never registered, so whatever is in
    // registry_ can be read as an i32.
    if (!name || !storage || type_code != frame::VariableTypeInt32) return;
    // A later registration of a name replaces the earlier one.
    registry_[name] = Registration{storage, module_name(current_)};
}

void Host::on_bind(frame::ModuleVariable* record, const char* name) {
    allocations::Pause pause;
    if (call_log_) service_calls_.push_back({ServiceCall::Bind, module_name(current_), 0, 0, name ? name : ""});
    if (!record || !name) return;
    auto it = registry_.find(name);
    // The lookup happens once, at this moment. A name registered later does not fill in a record
    // that was left null here.
    record->var_ptr = it == registry_.end() ? nullptr : it->second.storage;
    bound_.emplace(name, Binding{record, module_name(current_)});
}

void Host::on_refresh(frame::ModuleVariable* record) {
    if (call_log_) log_refresh(record);
    if (record) record->value = token(record->token);
}

void Host::log_refresh(const frame::ModuleVariable* record) {
    allocations::Pause pause;
    service_calls_.push_back({ServiceCall::Refresh, module_name(current_), record ? record->token : 0, 0, ""});
}

void Host::on_unregister(const char* name) {
    allocations::Pause pause;
    if (call_log_) service_calls_.push_back({ServiceCall::Unregister, module_name(current_), 0, 0, name ? name : ""});
    if (!name) return;
    registry_.erase(name);
    on_unregister_name(name);
}

// Every record bound to the name is set back to null.
void Host::on_unregister_name(const std::string& name) {
    auto [from, to] = bound_.equal_range(name);
    // The bindings are forgotten along with the pointers, so a record gets a variable of this name
    // again only by binding once more.
    for (auto it = from; it != to; ++it) it->second.record->var_ptr = nullptr;
    bound_.erase(from, to);
}

}  // namespace host
