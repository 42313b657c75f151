// What a gauge file builds on: record builders, the service-routine skeleton, service calls,
// the sound binding and the conversions that C++ leaves undefined.
//
// A gauge file states only its own values. It declares its elements in chain order as
// `Element<...>` records, its module variables, its mouse areas and its `ServicePlan`, and
// defines the two records the frame's exported `Linkage` leads to: `frame::gauge_header` and
// `frame::root_cell`.
#pragma once

#include "frame/convert.h"
#include "frame/records.h"
#include "frame/tokens.h"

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

struct Point {
    i32 x;
    i32 y;
};

// The chain link an element record points on to; `last` ends the chain.
struct Next {
    ElementHeader* element;
    bool present;  // said apart from the address: a not-yet-defined record's address is no constant
};
constexpr Next last{nullptr, false};
template <class Record>
constexpr Next then(Element<Record>& next) {
    return Next{&next.record.header, true};
}

template <class Record>
constexpr ElementHeader element_header(Element<Record>& self, ElementKind kind, u32 bitmap_id, Point position,
                                       Point offset, Next next, u32 image_flags) {
    ElementHeader header{};
    header.element_kind = kind;
    header.bitmap_id = bitmap_id;
    header.position_x = position.x;
    header.position_y = position.y;
    header.offset_x = offset.x;
    header.offset_y = offset.y;
    header.gauge_header = &gauge_header;
    header.next_list = next.present ? &self.next : nullptr;
    header.failure_list = &self.failures;
    header.image_flags = image_flags;
    return header;
}

constexpr ElementList element_list(Next next) {
    return ElementList{{next.element, nullptr}};
}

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

constexpr Element<StaticImageElement> static_image(Element<StaticImageElement>& self, u32 bitmap_id, Next next,
                                                   u32 image_flags = ImageFlagsPlain) {
    Element<StaticImageElement> e{};
    e.record.header = element_header(self, ElementKindStaticImage, bitmap_id, {0, 0}, {0, 0}, next, image_flags);
    e.next = element_list(next);
    return e;
}

struct NeedleSpec {
    u32 bitmap_id = {};
    Point pivot = {};         // the pivot's place on the gauge
    Point pivot_inside = {};  // the pivot's place inside the needle picture
    u32 token = {};           // the needle's own variable, 0 where it reads none
    Span<NonlinearityPoint> table = {};  // the needle's scale, in the author's order
    NeedleCallback callback = {};
    u32 image_flags = ImageFlagsPlain;
};

constexpr Element<NeedleElement> needle(Element<NeedleElement>& self, const NeedleSpec& spec, Next next) {
    Element<NeedleElement> e{};
    e.record.header = element_header(self, ElementKindNeedle, spec.bitmap_id, spec.pivot, spec.pivot_inside, next,
                                     spec.image_flags);
    e.record.source_variable = variable(spec.token);
    e.record.nonlinearity_table = spec.table.items;
    e.record.nonlinearity_count = spec.table.count;
    e.record.value_callback = spec.callback;
    e.next = element_list(next);
    return e;
}

struct FontName {
    char text[32];
};

struct StringSpec {
    Point position = {};  // top-left of the text box
    i32 box_width = {};
    i32 box_height = {};
    u32 token = {};
    u32 text_colour = {};  // 0x00BBGGRR
    FontName font_name = {};
    i32 font_weight = {};
    StringCallback callback = {};
    u32 image_flags = ImageFlagsString;
};

constexpr Element<StringElement> string_element(Element<StringElement>& self, const StringSpec& spec, Next next) {
    Element<StringElement> e{};
    e.record.header =
        element_header(self, ElementKindString, BitmapIdNone, spec.position, {0, 0}, next, spec.image_flags);
    e.record.source_variable = variable(spec.token);
    e.record.box_width = spec.box_width;
    e.record.box_height = spec.box_height;
    e.record.text_colour = spec.text_colour;
    for (int i = 0; i < 32; ++i) e.record.font_name[i] = spec.font_name.text[i];
    e.record.font_weight = spec.font_weight;
    e.record.host_code_a = StringHostCodeA;
    e.record.host_code_b = StringHostCodeB;
    e.record.text_callback = spec.callback;
    e.next = element_list(next);
    return e;
}

struct SliderSpec {
    u32 bitmap_id = {};
    Point rest = {};  // the rest point of the picture
    u32 x_token = {};
    double x_scale = {};
    u32 y_token = {};
    double y_scale = {};
    SliderCallback x_callback = {};
    SliderCallback y_callback = {};
    u32 image_flags = ImageFlagsPlain;
};

constexpr Element<SliderElement> slider(Element<SliderElement>& self, const SliderSpec& spec, Next next) {
    Element<SliderElement> e{};
    e.record.header = element_header(self, ElementKindSlider, spec.bitmap_id, spec.rest, {0, 0}, next, spec.image_flags);
    e.record.x_variable = variable(spec.x_token);
    e.record.x_scale = spec.x_scale;
    e.record.y_variable = variable(spec.y_token);
    e.record.y_scale = spec.y_scale;
    e.record.x_callback = spec.x_callback;
    e.record.y_callback = spec.y_callback;
    e.next = element_list(next);
    return e;
}

struct IconSpec {
    u32 bitmap_id = {};
    Point position = {};  // top-left of the picture
    u32 token = {};
    u32 state_count = {};
    IconCallback callback = {};
    u32 image_flags = ImageFlagsPlain;
};

constexpr Element<IconElement> icon(Element<IconElement>& self, const IconSpec& spec, Next next) {
    Element<IconElement> e{};
    e.record.header =
        element_header(self, ElementKindIcon, spec.bitmap_id, spec.position, {0, 0}, next, spec.image_flags);
    e.record.source_variable = variable(spec.token);
    e.record.host_code = IconHostCode;
    e.record.state_count = spec.state_count;
    e.record.state_callback = spec.callback;
    e.next = element_list(next);
    return e;
}

struct MovingImageSpec {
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
};

constexpr Element<MovingImageElement> moving_image(Element<MovingImageElement>& self, const MovingImageSpec& spec,
                                                   Next next) {
    Element<MovingImageElement> e{};
    e.record.header =
        element_header(self, ElementKindMovingImage, spec.bitmap_id, spec.window, {0, 0}, next, spec.image_flags);
    e.record.x_variable = variable(spec.x_token);
    e.record.x_range_begin = spec.x_range_begin;
    e.record.x_range_end = spec.x_range_end;
    e.record.y_variable = variable(spec.y_token);
    e.record.y_range_begin = spec.y_range_begin;
    e.record.y_range_end = spec.y_range_end;
    e.record.x_callback = spec.x_callback;
    e.record.y_callback = spec.y_callback;
    e.next = element_list(next);
    return e;
}

struct SpriteSpec {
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
};

constexpr Element<SpriteElement> sprite(Element<SpriteElement>& self, const SpriteSpec& spec, Next next) {
    Element<SpriteElement> e{};
    e.record.header = element_header(self, ElementKindSprite, spec.bitmap_id, {0, 0}, spec.origin, next, spec.image_flags);
    e.record.x_variable = variable(spec.x_token);
    e.record.x_scale = spec.x_scale;
    e.record.y_variable = variable(spec.y_token);
    e.record.y_scale = spec.y_scale;
    e.record.rotation_variable = variable(spec.rotation_token);
    e.record.rotation_scale = spec.rotation_scale;
    e.record.host_float_a = 1.0f;
    e.record.host_float_b = 1.0f;
    e.record.x_callback = spec.x_callback;
    e.record.y_callback = spec.y_callback;
    e.record.rotation_callback = spec.rotation_callback;
    e.next = element_list(next);
    return e;
}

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

struct ClickSpec {
    i32 x = 0, y = 0, width = 0, height = 0;
    i32 cursor = {};
    u32 mouse_flags = {};
    MouseCallback callback = {};
};

constexpr MouseArea mouse_child(const ClickSpec& spec) {
    MouseArea a{};
    a.area_kind = MouseAreaChild;
    a.x = spec.x;
    a.y = spec.y;
    a.width = spec.width;
    a.height = spec.height;
    a.cursor = spec.cursor;
    a.mouse_flags = spec.mouse_flags;
    a.callback = spec.callback;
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

// Runs one service message through the skeleton; unknown numbers return at once.
void serve(const ServicePlan& plan, GaugeHeader* gauge, u32 message);

// Set by the first ServiceMessageStart and never cleared.
extern i32 one_time_flag;

// ---- Service calls (read ImportTable.service_table afresh on every call) ---------------------

void send_event(u32 event_id, i32 value = 0);

// ---- Sounds ---------------------------------------------------------------------------------

// A one-shot sound: the empty id, loop flag 0.
void play_sound(const char* path);
// A looping sound under its own id, or any explicit call form.
void play_sound(const char* path, const char* id, i32 loop);
void stop_sound(const char* id);

// ---- Text -----------------------------------------------------------------------------------

// Narrows the value to a 32-bit float and prints it with the fixed format into the element's
// text buffer, never past TextBufferSize; a null buffer is left alone.
void print_text(StringElement* element, const char* format, double value);

}  // namespace frame
