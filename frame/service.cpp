/*
 * Carries out a gauge module's service messages from a table, its ServicePlan, so that a gauge
 * supplies data and an optional start hook instead of its own handler. A message enters through
 * serve, which drops those the plan's mask leaves out and passes the rest to one of four steps:
 * register the published variables, bind the sound module and the variables read, start once, or
 * release. The steps share the sound binding, and the one-time flag keeps a repeated start from
 * clearing values again. Events to the simulator leave through send_event, whatever message is
 * being served.
 */
#include "frame/gauge.h"
#include "frame/sound.h"

namespace frame {

// 0 until the first Start message is served, then 1. Nothing in this file sets it back, so a
// Release followed by another Start does not run the start step again while the module stays
// loaded.
constinit i32 one_time_flag = 0;
// Null until the first Bind message; each later Bind overwrites it.
constinit ElementHeader* saved_root_element = nullptr;
// An area list with no entries between its begin and end marks, for a gauge that takes no clicks.
// The order of the three marks is what makes it a well-formed empty list.
constinit MouseArea no_mouse_areas[3] = {mouse_begin(), mouse_end(), mouse_list_end()};

namespace {

// Hands over the address of each variable's storage, not its value, so the storage has to outlive
// the registration, which release ends by name. The type passed is fixed, so every published
// variable must be a 32-bit integer. An empty list registers nothing.
void register_named_variables(const ServicePlan& plan) {
    for (u32 i = 0; i < plan.published.count; ++i) {
        const Published& p = plan.published.items[i];
        service_entry<ServiceRegisterNamedVariableFn>(ServiceRegisterNamedVariableOffset)(p.storage, VariableTypeInt32,
                                                                                    p.name);
    }
}

// Runs on every Bind message, so it must bear repeating. The load comes before the look-up because
// the look-up works on the handle the load leaves; with a null handle the entries become null and
// the gauge goes on without sound.
void bind(const ServicePlan& plan, GaugeHeader* gauge) {
    const bool director = plan.sound == SoundBindingKind::AttitudeDirector;
    // The attitude director keeps a reference it already holds: with a handle set and
    // holds_reference at 1, load_once does nothing. It also needs the terminate entry, which only
    // look_up_all_entries fetches, because release calls it.
    if (director)
        sound::load_once();
    else
        sound::load();
    // Copies the pointer the cell holds at this moment. A later change to the cell is not seen
    // here until the next Bind.
    saved_root_element = *gauge->root_cell;
    if (director)
        sound::look_up_all_entries();
    else
        sound::look_up_entries();
    // Pairs each record with the name of the variable it is to follow. The name and the record
    // come from the same row, so the order of the rows does not matter.
    for (u32 i = 0; i < plan.read.count; ++i) {
        const Read& r = plan.read.items[i];
        service_entry<ServiceBindModuleVariableFn>(ServiceBindModuleVariableOffset)(r.record, r.name);
    }
}

// The first call does the work and later ones return at once, so a repeated Start message cannot
// wipe values the gauge has since gathered.
void start(const ServicePlan& plan) {
    if (one_time_flag != 0) return;
    // Set before the hook runs, so a Start message that arrives while the hook is still at work
    // finds 1 and returns.
    one_time_flag = 1;
    // Both lists are zeroed before the hook, so whatever the hook stores in them stays. Run the
    // other way round, its starting values would be lost.
    for (u32 i = 0; i < plan.read.count; ++i) *plan.read.items[i].copy = 0;
    for (u32 i = 0; i < plan.published.count; ++i) *plan.published.items[i].storage = 0;
    // The hook is optional. The auto-coordination push-button uses it to set its own state to 1
    // and send the matching event; a plan without one ends with the zeroing.
    if (plan.start) plan.start();
}

// Undoes the other steps: sound first, then the published names. It does not touch the one-time
// flag or the saved root element.
void release(const ServicePlan& plan) {
    if (plan.sound == SoundBindingKind::AttitudeDirector) {
        // Finds the module afresh, or loads it if it is no longer there, and looks the entries up
        // again, so that terminate calls through a current pointer. Both calls must precede
        // sound::release, which clears the binding and would leave terminate with nothing to call.
        sound::reacquire();
        sound::terminate();
    }
    // Runs for every kind of sound binding. It frees the library only if a reference is held, and
    // clears the handle and entries either way, so a sound asked for afterwards is silently
    // dropped.
    sound::release();
    // Only the name is passed here, so it must be the same one given at registration.
    for (u32 i = 0; i < plan.published.count; ++i)
        service_entry<ServiceUnregisterNamedVariableFn>(ServiceUnregisterNamedVariableOffset)(plan.published.items[i].name);
}

}  // namespace

// Only the Bind step uses gauge, and it reads through both gauge and its root cell, so both must
// be valid for that message. The other steps ignore it.
void serve(const ServicePlan& plan, GaugeHeader* gauge, u32 message) {
    // Bit n of the mask admits message n: message 3 is served only if the mask has 8 set. The test
    // against 31 must come first, since shifting a 32-bit value by 32 or more is undefined.
    if (message > 31 || (plan.messages & (1u << message)) == 0) return;
    switch (message) {
        case ServiceMessageRegister: register_named_variables(plan); break;
        case ServiceMessageBind: bind(plan, gauge); break;
        case ServiceMessageStart: start(plan); break;
        case ServiceMessageRelease: release(plan); break;
        default: break;
    }
}

// The meaning of value depends on the event: the push-buttons pass 0 with their toggles, while a
// Set event takes its new setting from it. The service entry is fetched on each call, so no
// pointer is kept here.
void send_event(u32 event_id, i32 value) {
    service_entry<ServiceSendEventFn>(ServiceSendEventOffset)(event_id, value);
}

}  // namespace frame
