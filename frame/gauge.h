// What a gauge file builds on: record builders, the service-routine skeleton, service calls,
// the sound binding and the conversions that C++ leaves undefined.
//
// A gauge file states only its own values. It declares its elements in chain order as
// `Element<...>` records, its module variables, its mouse areas and its `ServicePlan`, and
// defines the two records the frame's exported `Linkage` leads to: `frame::gauge_header` and
// `frame::root_cell`.
#pragma once

#include "frame/convert.h"
#include "frame/geometry.h"
#include "frame/records.h"
#include "frame/tokens.h"

// The module's exported import table, into which the host stores its service table.
extern "C" frame::ImportTable ImportTable;

namespace frame {

// ---- Records the frame exports and the gauge defines ----------------------------------------

extern GaugeHeader gauge_header;  // defined by the gauge file
extern ElementHeader* root_cell;  // defined by the gauge file: the root element's address

// Set at ServiceMessageBind from the header's root cell; nothing reads it.
extern ElementHeader* saved_root_element;

// ---- Element records ------------------------------------------------------------------------

// A fixed array the records name, with its length.
template <class T>
struct Span {
    T* items = nullptr;
    u32 count = 0;
    constexpr Span() = default;
    template <u32 N>
    constexpr Span(T (&array)[N]) : items(array), count(N) {}
};

// An element with its own failure list and its own next-list.
template <class Record>
struct Element {
    Record record;
    FailureRecord failures;
    ElementList next;
};

constexpr ModuleVariable variable(u32 token) {
    ModuleVariable v{};
    v.token = token;
    return v;
}

// A name-bound record: token 0, bound to a named variable at ServiceMessageBind.
constexpr ModuleVariable name_bound() { return ModuleVariable{}; }

constexpr NonlinearityPoint point(double value, i32 x, i32 y) {
    NonlinearityPoint p{};
    p.x = x;
    p.y = y;
    p.value = value;
    return p;
}

// ---- Elements as a gauge describes them ------------------------------------------------------
//
// A gauge lists its elements in chain order, each as the values that are its own; the chain
// fills in the rest (the element kind, the fixed host codes, the gauge header, the element's
// failure list and the link to the next element):
//
//     constinit Chain chain{
//         StaticImage{.bitmap_id = 0x100},
//         Needle{.bitmap_id = 0x1100, .pivot = {146, 153}, ..., .callback = ind_vsi_needle_value},
//     };
//
// The first element is the root the gauge header's root cell leads to.

// A needle's scale in record form, made from the points the gauge's geometry gives (ScalePoint
// has no host words, so the pictures of the face are drawn from the same points).
template <u32 N>
struct NonlinearityTable {
    NonlinearityPoint points[N];
};
template <u32 N>
constexpr NonlinearityTable<N> nonlinearity_table(const ScalePoint (&scale)[N]) {
    NonlinearityTable<N> t{};
    for (u32 i = 0; i < N; ++i) t.points[i] = point(scale[i].value, scale[i].x, scale[i].y);
    return t;
}

// A background picture.
struct StaticImage {
    using Record = StaticImageElement;
    u32 bitmap_id = {};
    u32 image_flags = ImageFlagsPlain;

    constexpr Record record() const {
        Record r{};
        r.header.element_kind = ElementKindStaticImage;
        r.header.bitmap_id = bitmap_id;
        r.header.image_flags = image_flags;
        return r;
    }
};

// A needle turned about its pivot by the value its callback returns, through its scale.
struct Needle {
    using Record = NeedleElement;
    u32 bitmap_id = {};
    Point pivot = {};         // the pivot's place on the gauge
    Point pivot_inside = {};  // the pivot's place inside the needle picture
    u32 token = {};           // the needle's own variable, 0 where it reads none
    Span<NonlinearityPoint> table = {};  // the scale, in the order the gauge gives it
    NeedleCallback callback = {};
    u32 image_flags = ImageFlagsPlain;

    constexpr Record record() const {
        Record r{};
        r.header.element_kind = ElementKindNeedle;
        r.header.bitmap_id = bitmap_id;
        r.header.position_x = pivot.x;
        r.header.position_y = pivot.y;
        r.header.offset_x = pivot_inside.x;
        r.header.offset_y = pivot_inside.y;
        r.header.image_flags = image_flags;
        r.source_variable = variable(token);
        r.nonlinearity_table = table.items;
        r.nonlinearity_count = table.count;
        r.value_callback = callback;
        return r;
    }
};

// The name of a font the host draws a text in, as the record stores it.
struct FontName {
    char text[32];
};

// A line of text the callback prints into the host's buffer.
struct Text {
    using Record = StringElement;
    Point position = {};  // top-left of the text box
    i32 box_width = {};
    i32 box_height = {};
    u32 token = {};
    u32 text_colour = {};  // 0x00BBGGRR
    FontName font_name = {};
    i32 font_weight = {};
    StringCallback callback = {};
    u32 image_flags = ImageFlagsString;

    constexpr Record record() const {
        Record r{};
        r.header.element_kind = ElementKindString;
        r.header.bitmap_id = BitmapIdNone;
        r.header.position_x = position.x;
        r.header.position_y = position.y;
        r.header.image_flags = image_flags;
        r.source_variable = variable(token);
        r.box_width = box_width;
        r.box_height = box_height;
        r.text_colour = text_colour;
        for (int i = 0; i < 32; ++i) r.font_name[i] = font_name.text[i];
        r.font_weight = font_weight;
        r.host_code_a = StringHostCodeA;
        r.host_code_b = StringHostCodeB;
        r.text_callback = callback;
        return r;
    }
};

// A picture moved along x and y from its rest point by value times scale.
struct Slider {
    using Record = SliderElement;
    u32 bitmap_id = {};
    Point rest = {};
    u32 x_token = {};
    double x_scale = {};
    u32 y_token = {};
    double y_scale = {};
    SliderCallback x_callback = {};
    SliderCallback y_callback = {};
    u32 image_flags = ImageFlagsPlain;

    constexpr Record record() const {
        Record r{};
        r.header.element_kind = ElementKindSlider;
        r.header.bitmap_id = bitmap_id;
        r.header.position_x = rest.x;
        r.header.position_y = rest.y;
        r.header.image_flags = image_flags;
        r.x_variable = variable(x_token);
        r.x_scale = x_scale;
        r.y_variable = variable(y_token);
        r.y_scale = y_scale;
        r.x_callback = x_callback;
        r.y_callback = y_callback;
        return r;
    }
};

// One of several pictures, chosen by the state its callback returns.
struct Icon {
    using Record = IconElement;
    u32 bitmap_id = {};   // state k shows bitmap_id + k
    Point position = {};  // top-left of the picture
    u32 token = {};
    u32 state_count = {};
    IconCallback callback = {};
    u32 image_flags = ImageFlagsPlain;

    constexpr Record record() const {
        Record r{};
        r.header.element_kind = ElementKindIcon;
        r.header.bitmap_id = bitmap_id;
        r.header.position_x = position.x;
        r.header.position_y = position.y;
        r.header.image_flags = image_flags;
        r.source_variable = variable(token);
        r.host_code = IconHostCode;
        r.state_count = state_count;
        r.state_callback = callback;
        return r;
    }
};

// A picture seen through a fixed window and moved under it by its values.
struct MovingImage {
    using Record = MovingImageElement;
    u32 bitmap_id = {};
    Point window = {};  // top-left of the visible window
    u32 x_token = {};
    double x_range_begin = {};
    double x_range_end = {};
    u32 y_token = {};
    double y_range_begin = {};
    double y_range_end = {};
    MovingImageCallback x_callback = {};
    MovingImageCallback y_callback = {};
    u32 image_flags = ImageFlagsPlain;

    constexpr Record record() const {
        Record r{};
        r.header.element_kind = ElementKindMovingImage;
        r.header.bitmap_id = bitmap_id;
        r.header.position_x = window.x;
        r.header.position_y = window.y;
        r.header.image_flags = image_flags;
        r.x_variable = variable(x_token);
        r.x_range_begin = x_range_begin;
        r.x_range_end = x_range_end;
        r.y_variable = variable(y_token);
        r.y_range_begin = y_range_begin;
        r.y_range_end = y_range_end;
        r.x_callback = x_callback;
        r.y_callback = y_callback;
        return r;
    }
};

// A texture placed at a point, shifted and turned by its values.
struct Sprite {
    using Record = SpriteElement;
    u32 bitmap_id = {};
    Point origin = {};  // the gauge point at which the texture is placed and about which it turns
    u32 x_token = {};
    double x_scale = {};
    u32 y_token = {};
    double y_scale = {};
    u32 rotation_token = {};
    double rotation_scale = {};  // 1.0 or -1.0
    SpriteCallback x_callback = {};
    SpriteCallback y_callback = {};
    SpriteCallback rotation_callback = {};
    u32 image_flags = ImageFlagsPlain;

    constexpr Record record() const {
        Record r{};
        r.header.element_kind = ElementKindSprite;
        r.header.bitmap_id = bitmap_id;
        r.header.offset_x = origin.x;
        r.header.offset_y = origin.y;
        r.header.image_flags = image_flags;
        r.x_variable = variable(x_token);
        r.x_scale = x_scale;
        r.y_variable = variable(y_token);
        r.y_scale = y_scale;
        r.rotation_variable = variable(rotation_token);
        r.rotation_scale = rotation_scale;
        r.host_float_a = 1.0f;
        r.host_float_b = 1.0f;
        r.x_callback = x_callback;
        r.y_callback = y_callback;
        r.rotation_callback = rotation_callback;
        return r;
    }
};

// The element chain: every element with its own failure list and next-list, each leading to
// the one after it. Built at compile time, so every record is in place when the module loads.
template <class... Descriptions>
struct Chain;

template <>
struct Chain<> {};

template <class First, class... Rest>
struct Chain<First, Rest...> {
    Element<typename First::Record> first;
    Chain<Rest...> rest;

    constexpr Chain(const First& element, const Rest&... others) : first{element.record(), {}, {}}, rest(others...) {
        ElementHeader& header = first.record.header;
        header.gauge_header = &gauge_header;
        header.failure_list = &first.failures;
        if constexpr (sizeof...(Rest) > 0) {
            first.next.entries[0] = &rest.first.record.header;
            header.next_list = &first.next;
        }
    }

    // Built in place only: a copy would lead on into the original.
    Chain(const Chain&) = delete;
    Chain& operator=(const Chain&) = delete;

    // The root element, the first of the chain.
    constexpr ElementHeader* root() { return &first.record.header; }
};

template <class... Descriptions>
Chain(Descriptions...) -> Chain<Descriptions...>;

// ---- Module variables -----------------------------------------------------------------------

// The module variables the service routine refreshes, in the order given, reached by their
// tokens: `module_variables.get<token::Heading>()`. The order is part of the module's contract
// with the simulator (it refreshes them in this order), so a record that is refreshed and never
// read keeps its place.
// Not constexpr (and never defined): a call reached in a constant evaluation fails the build
// with its name as the message. Modules are built without exceptions, so no throw can say it.
void the_token_must_be_carried_exactly_once_to_be_reached_by_it();

template <u32... Tokens>
struct ModuleVariables {
    static constexpr u32 count = sizeof...(Tokens);
    static constexpr u32 tokens[count] = {Tokens...};
    ModuleVariable items[count] = {variable(Tokens)...};

    template <u32 Token>
    static consteval u32 times_carried() {
        u32 times = 0;
        for (u32 i = 0; i < count; ++i)
            if (tokens[i] == Token) ++times;
        return times;
    }

    template <u32 Token>
    static consteval u32 index_of() {
        for (u32 i = 0; i < count; ++i)
            if (tokens[i] == Token) return i;
        return count;
    }

    template <u32 Token>
    constexpr ModuleVariable& get() {
        static_assert(times_carried<Token>() == 1, "the token must be carried exactly once to be reached by it");
        return items[index_of<Token>()];
    }

    constexpr operator Span<ModuleVariable>() { return Span<ModuleVariable>(items); }
};

template <>
struct ModuleVariables<> {
    static constexpr u32 count = 0;
    constexpr operator Span<ModuleVariable>() { return {}; }
};

// Shows or hides an element from its own callback (decided afresh on every call).
inline void set_hidden(ElementHeader& header, bool hidden) {
    if (hidden)
        header.image_flags |= ImageFlagHidden;
    else
        header.image_flags &= ~ImageFlagHidden;
}

// ---- Gauge header and mouse areas -----------------------------------------------------------

constexpr GaugeHeader header(const char* gauge_name, MouseArea* mouse_areas, ServiceRoutine service_routine) {
    GaugeHeader h{};
    h.head_code = GaugeHeaderHeadCode;
    h.gauge_name = gauge_name;
    h.root_cell = &root_cell;
    h.host_code = GaugeHeaderHostCode;
    h.mouse_areas = mouse_areas;
    h.service_routine = service_routine;
    return h;
}

constexpr MouseArea mouse_record(MouseAreaKind kind) {
    MouseArea a{};
    a.area_kind = kind;
    a.cursor = CursorNone;
    a.callback = nullptr;
    return a;
}
constexpr MouseArea mouse_begin() { return mouse_record(MouseAreaBegin); }
constexpr MouseArea mouse_end() { return mouse_record(MouseAreaEnd); }
constexpr MouseArea mouse_list_end() { return mouse_record(MouseAreaListEnd); }

// A click area: its box on the gauge, the cursor it shows, its flags and its callback.
struct Click {
    i32 x = 0, y = 0, width = 0, height = 0;
    i32 cursor = {};
    u32 mouse_flags = {};
    MouseCallback callback = {};
};

constexpr MouseArea mouse_child(const Click& click) {
    MouseArea a{};
    a.area_kind = MouseAreaChild;
    a.x = click.x;
    a.y = click.y;
    a.width = click.width;
    a.height = click.height;
    a.cursor = click.cursor;
    a.mouse_flags = click.mouse_flags;
    a.callback = click.callback;
    return a;
}

constexpr MouseArea mouse_tooltip(const char* text, void* data) {
    MouseArea a{};
    a.area_kind = MouseAreaTooltip;
    a.cursor = CursorNone;
    a.tooltip_text = text;
    a.tooltip_data = data;
    return a;
}

// ---- Service routine ------------------------------------------------------------------------


// A named variable the module publishes: its storage and its name.
struct Published {
    i32* storage;
    const char* name;
};

// A named variable the module reads: its name-bound record, the module's copy, the name.
struct Read {
    ModuleVariable* record;
    i32* copy;
    const char* name;
};

constexpr u32 message_bit(ServiceMessage m) { return 1u << m; }
constexpr u32 MessagesPublisher = message_bit(ServiceMessageRegister) | message_bit(ServiceMessageBind) |
                                  message_bit(ServiceMessageRefresh) | message_bit(ServiceMessageStart) |
                                  message_bit(ServiceMessageRelease);
constexpr u32 MessagesStandard = message_bit(ServiceMessageBind) | message_bit(ServiceMessageRefresh) |
                                 message_bit(ServiceMessageStart) | message_bit(ServiceMessageRelease);
constexpr u32 MessagesWithoutRefresh =
    message_bit(ServiceMessageBind) | message_bit(ServiceMessageStart) | message_bit(ServiceMessageRelease);
constexpr u32 MessagesRefreshStart = message_bit(ServiceMessageRefresh) | message_bit(ServiceMessageStart);

enum class SoundBindingKind : u32 {
    Standard,          // load at every bind, free at release
    AttitudeDirector,  // load once, re-acquire at every refresh, terminate before freeing
};

// What the skeleton runs for one module: the message set and the module's own steps.
struct ServicePlan {
    u32 messages = 0;
    Span<ModuleVariable> module_variables = {};  // in refresh order
    Span<const Published> published = {};        // in register order
    Span<const Read> read = {};                  // in bind order
    void (*start)() = nullptr;              // the one-time block's own start values and events
    void (*update)() = nullptr;             // per-update rules after the refreshes and copies
    SoundBindingKind sound = SoundBindingKind::Standard;
};

// Runs one service message but the refresh through the skeleton (the service routine runs the
// refresh itself); unknown numbers return at once.
void serve(const ServicePlan& plan, GaugeHeader* gauge, u32 message);

namespace sound {
void reacquire();
}

// The host's table as it stands now: the host may store it at any time, so it is read afresh
// before every call into it and never kept.
inline ServiceTable* service_table() {
    return *static_cast<ServiceTable* const volatile*>(&::ImportTable.service_table);
}

template <class Fn>
Fn service_entry(u32 offset) {
    Fn fn;
    __builtin_memcpy(&fn, reinterpret_cast<const char*>(service_table()) + offset, sizeof fn);
    return fn;
}

// The refresh message, the one the host sends every update: the module variables refreshed in
// order, the named values read copied, then the module's own rules. Inline, so that a gauge's
// service routine runs it with its plan's counts and addresses known.
inline void refresh(const ServicePlan& plan) {
    if (plan.sound == SoundBindingKind::AttitudeDirector) sound::reacquire();
#pragma GCC unroll 16
    for (u32 i = 0; i < plan.module_variables.count; ++i)
        service_entry<ServiceRefreshModuleVariableFn>(ServiceRefreshModuleVariableOffset)(
            &plan.module_variables.items[i]);
#pragma GCC unroll 8
    for (u32 i = 0; i < plan.read.count; ++i) {
        const Read& r = plan.read.items[i];
        if (r.record->var_ptr) *r.copy = *static_cast<const i32*>(r.record->var_ptr);
    }
    if (plan.update) plan.update();
}

// A gauge's service routine: its plan run through the skeleton. The third word is never read.
template <const ServicePlan& Plan>
void GAUGE_CALLBACK service_routine(GaugeHeader* gauge, u32 message, u32) {
    if (message == ServiceMessageRefresh) {
        if ((Plan.messages & message_bit(ServiceMessageRefresh)) != 0) refresh(Plan);
        return;
    }
    serve(Plan, gauge, message);
}

// Set by the first ServiceMessageStart and never cleared.
extern i32 one_time_flag;

// ---- Service calls (read ImportTable.service_table afresh on every call) ---------------------

void send_event(u32 event_id, i32 value = 0);

// A click area's callback that sends one event with value 0 and does nothing else.
template <u32 EventId>
u32 GAUGE_CALLBACK click_sends(u32, u32) {
    send_event(EventId, 0);
    return 0;
}

// ---- Sounds ---------------------------------------------------------------------------------

// A one-shot sound: the empty id, loop flag 0.
void play_sound(const char* path);
// A looping sound under its own id, or any explicit call form.
void play_sound(const char* path, const char* id, i32 loop);
void stop_sound(const char* id);

// ---- Text -----------------------------------------------------------------------------------

// Narrows the value to a 32-bit float and prints it with the fixed format into the element's
// text buffer, never past TextBufferSize; a null buffer is left alone.
//   print_text<"%05.1f Nm"_format>(self, value);
template <const Format& F>
inline void print_text(StringElement* element, double value) {
    if (element->text_buffer) print_fixed<F, TextBufferSize>(element->text_buffer, to_float(value));
}

// The same without the narrowing, for the texts whose value is worked and printed in 64 bits.
template <const Format& F>
inline void print_text_wide(StringElement* element, double value) {
    if (element->text_buffer) print_fixed<F, TextBufferSize>(element->text_buffer, value);
}

}  // namespace frame

// ---- The module -----------------------------------------------------------------------------

namespace frame {
// The mouse-area list of a gauge without click areas.
extern MouseArea no_mouse_areas[3];
}  // namespace frame

// Makes the gauge a module: its header (named after the module, which the build passes as
// GAUGE_NAME) with its mouse areas and its service routine, and the root cell leading to the
// first element of its chain. Written once, at the end of the gauge file, outside any namespace.
#define GAUGE_MODULE(chain, mouse_areas, plan)                                                            \
    constinit ::frame::GaugeHeader frame::gauge_header =                                                  \
        ::frame::header(GAUGE_NAME, mouse_areas, ::frame::service_routine<plan>);                         \
    constinit ::frame::ElementHeader* frame::root_cell = (chain).root()
