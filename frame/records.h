// The records a gauge module shares with the host simulator, word for word.
//
// Every record is a plain aggregate laid out exactly as the host reads it: 32-bit little-endian
// words, 32-bit pointers, 64-bit reals on 4-byte boundaries. Both builds are 32-bit, so the
// same layout holds in the PE modules and in the native ELF modules; the static_asserts below
// pin every size and every field offset in both.
#pragma once

#include <cstddef>
#include <cstdint>

// Fixes the memory that a gauge module and its host both read and write, so field order, width and
// packing carry the meaning. The exported linkage leads to the gauge header, and that to the
// service routine, the mouse areas and the root element, from which the picture runs on through
// element lists. The host writes variable values into these records and calls back through their
// function pointers; the module calls the host through the service table, by byte offset. A field
// can only be named by carving it out of a reserved run, keeping the words after it in place.
#define GAUGE_CALLBACK __attribute__((stdcall))

// Every word number below counts a pointer as one word, so a 64-bit build would shift each field
// that follows a pointer.
static_assert(sizeof(void*) == 4, "gauge modules are 32-bit");
static_assert(sizeof(double) == 8 && alignof(std::int32_t) == 4);

namespace frame {

using u32 = std::uint32_t;
using i32 = std::int32_t;

#pragma pack(push, 4)

// Named ahead because the callback types and the linkage hold pointers to these before their
// layouts are given. ServiceTable gets no layout in this header: its entries are reached by the
// byte offsets near the end.
struct GaugeHeader;
struct ElementHeader;
struct ServiceTable;

using ModuleHook = void (*)();
using ServiceRoutine = void(GAUGE_CALLBACK*)(GaugeHeader* gauge, u32 message, u32 extra);
using MouseCallback = u32(GAUGE_CALLBACK*)(u32 first, u32 second);

// The exported linkage record ("Linkage", ordinal 1).
struct Linkage {
    u32 head_code;  // 0x13
    ModuleHook module_init;
    ModuleHook module_deinit;
    u32 reserved_3;
    u32 reserved_4;
    u32 host_code;  // 0x800
    // Two cells, so that the null after the single header ends the list; the record carries no
    // count.
    GaugeHeader* gauge_headers[2];  // the one header, then 0
};

// The exported import table ("ImportTable", ordinal 2); the host fills service_table.
struct ImportTable {
    u32 head_code;  // 0x0F
    // Null in the record the module exports, so no service can be called before the host has
    // stored the table's address here.
    ServiceTable* service_table;
    u32 reserved_2;
    u32 reserved_3;
};

struct GaugeHeader {
    u32 head_code;  // 800
    const char* gauge_name;
    // One indirection more than a plain root pointer: the host reads the cell, then the element.
    // The cell itself therefore needs static storage, as the element does.
    ElementHeader** root_cell;  // one cell holding the root element's address, no terminator
    u32 reserved_3_10[8];
    u32 host_code;  // 100
    u32 reserved_12_19[8];
    // Writing `struct` here also declares MouseArea in the namespace, so the definition further
    // down completes this same type.
    struct MouseArea* mouse_areas;
    ServiceRoutine service_routine;
    u32 reserved_22_48[27];
};

// A simulator variable the module reads, or a record bound to a named variable (token 0).
struct ModuleVariable {
    u32 token;
    void* var_ptr;  // set by the host
    u32 reserved_2;
    // Starts at byte 12 (word 3), which is no multiple of 8. It stays there only because of the
    // 4-byte packing; with 8-byte alignment it would move to byte 16 and the record would outgrow
    // its 28 bytes.
    double value;  // written by the host
    u32 reserved_5_6[2];
};

struct FailureRecord {
    u32 words[3];  // the empty terminator, all 0
};

// The coordinates come before the value here, while ScalePoint has the value first, so a scale has
// to be converted field by field and cannot be copied as bytes.
struct NonlinearityPoint {
    i32 x;
    i32 y;
    double value;
    u32 reserved[2];
};

// The list that follows an element: exactly one element, then null.
struct ElementList {
    // Holds header pointers, which serve for every kind of element because the header is the first
    // member of each.
    ElementHeader* entries[2];
};

// The number has to agree with the struct that really follows the header: lists hold plain
// ElementHeader pointers, and nothing in the C++ types ties a kind to its struct.
enum ElementKind : u32 {
    ElementKindStaticImage = 0,
    ElementKindNeedle = 1,
    ElementKindString = 2,
    ElementKindSlider = 3,
    ElementKindIcon = 4,
    ElementKindMovingImage = 5,
    ElementKindSprite = 6,
};

constexpr u32 BitmapIdNone = 0xFFFFFFFFu;

constexpr u32 ImageFlagBit0 = 0x1;
constexpr u32 ImageFlagBit1 = 0x2;
constexpr u32 ImageFlagBit2 = 0x4;
constexpr u32 ImageFlagBit7 = 0x80;
constexpr u32 ImageFlagBit14 = 0x4000;
// Bit 30, part of neither combined value below, so it has to be added to one of them.
constexpr u32 ImageFlagHidden = 0x40000000;
// Bits 0, 1 and 7: 0x01 + 0x02 + 0x80 = 0x83. The plain value adds bit 14, 0x4000, and nothing
// else.
constexpr u32 ImageFlagsString = 0x83;  // strings, and every element of the HUD and the ADI
constexpr u32 ImageFlagsPlain = 0x4083;  // every other element

// Fifteen words, 60 bytes, at the start of every element. The reserved names in the element
// structs count from the start of the whole element, so their own fields begin at word 15.
struct ElementHeader {
    u32 element_kind;
    u32 bitmap_id;
    i32 position_x;
    i32 position_y;
    u32 reserved_4_5[2];
    i32 offset_x;
    i32 offset_y;
    GaugeHeader* gauge_header;
    u32 reserved_9;
    ElementList* next_list;
    FailureRecord* failure_list;
    u32 image_flags;
    u32 reserved_13_14[2];
};

// Each callback receives the element that holds it, so the callback types need these names before
// the structs are defined.
struct StaticImageElement;
struct NeedleElement;
struct StringElement;
struct SliderElement;
struct IconElement;
struct MovingImageElement;
struct SpriteElement;

using NeedleCallback = double(GAUGE_CALLBACK*)(NeedleElement*);
using StringCallback = double(GAUGE_CALLBACK*)(StringElement*);
using SliderCallback = double(GAUGE_CALLBACK*)(SliderElement*);
using IconCallback = double(GAUGE_CALLBACK*)(IconElement*);
using MovingImageCallback = double(GAUGE_CALLBACK*)(MovingImageElement*);
using SpriteCallback = double(GAUGE_CALLBACK*)(SpriteElement*);

struct StaticImageElement {
    ElementHeader header;
    u32 reserved_15_23[9];
};

struct NeedleElement {
    ElementHeader header;
    ModuleVariable source_variable;
    u32 reserved_22_27[6];
    // The pointer does not tell the table's length; the count in the next word does, so the two
    // have to be set together.
    NonlinearityPoint* nonlinearity_table;
    u32 nonlinearity_count;
    u32 reserved_30_55[26];
    NeedleCallback value_callback;
    u32 reserved_57_58[2];
};

struct StringElement {
    ElementHeader header;
    ModuleVariable source_variable;
    u32 reserved_22_45[24];
    // The record does not hold the buffer's size. Text written here has to fit TextBufferSize,
    // terminator included.
    char* text_buffer;  // stored by the host
    u32 reserved_47;
    i32 box_width;
    i32 box_height;
    u32 reserved_50_51[2];
    // Red is the lowest byte: pure red is 0x000000FF and pure blue 0x00FF0000, the reverse of the
    // usual RRGGBB notation.
    u32 text_colour;  // 0x00BBGGRR
    u32 reserved_53_61[9];
    // Stored in the record itself, not pointed to: 32 bytes fill words 62 to 69, which puts the
    // weight at 70. A name has room for 31 characters and its terminator.
    char font_name[32];
    i32 font_weight;
    u32 host_code_a;  // 1
    u32 reserved_72;
    u32 host_code_b;  // 0x4240
    u32 reserved_74_77[4];
    StringCallback text_callback;
    u32 reserved_79_80[2];
};

// The axis blocks of the slider, moving image and sprite look alike but are spaced differently.
// Here a reserved word follows x_scale, so the y variable starts at word 26; in the sprite it
// starts at 25.
struct SliderElement {
    ElementHeader header;
    ModuleVariable x_variable;
    u32 reserved_22;
    double x_scale;
    u32 reserved_25;
    ModuleVariable y_variable;
    u32 reserved_33;
    double y_scale;
    u32 reserved_36_41[6];
    // Both callbacks have the same type and receive the same element, so swapping them compiles
    // without complaint.
    SliderCallback x_callback;
    SliderCallback y_callback;
    u32 reserved_44_47[4];
};

struct IconElement {
    ElementHeader header;
    ModuleVariable source_variable;
    u32 reserved_22;
    u32 host_code;  // 3
    u32 reserved_24_27[4];
    // States count from 0 and state k shows bitmap_id + k, so three states on bitmap 100 take
    // pictures 100, 101 and 102, which need consecutive ids.
    u32 state_count;
    u32 reserved_29_32[4];
    IconCallback state_callback;
    u32 reserved_34;
};

struct MovingImageElement {
    ElementHeader header;
    ModuleVariable x_variable;
    u32 reserved_22;
    // Each axis has two reals, begin and end, where the slider and sprite have one scale. They
    // fill words 23 to 26.
    double x_range_begin;
    double x_range_end;
    u32 reserved_27;
    ModuleVariable y_variable;
    u32 reserved_35;
    double y_range_begin;
    double y_range_end;
    u32 reserved_40_60[21];
    MovingImageCallback x_callback;
    MovingImageCallback y_callback;
    u32 reserved_63_66[4];
};

struct SpriteElement {
    ElementHeader header;
    ModuleVariable x_variable;
    u32 reserved_22;
    double x_scale;
    ModuleVariable y_variable;
    u32 reserved_32;
    double y_scale;
    ModuleVariable rotation_variable;
    u32 reserved_42;
    double rotation_scale;  // 1.0 or -1.0
    // Single precision, one word each. As doubles they would push the three callbacks two words
    // down.
    float host_float_a;  // 1.0
    float host_float_b;  // 1.0
    u32 reserved_47_78[32];
    SpriteCallback x_callback;
    SpriteCallback y_callback;
    SpriteCallback rotation_callback;
    u32 reserved_82_87[6];
};

enum MouseAreaKind : u32 {
    // Zero, so a zeroed record ends the list. The gauge header gives only the address of the first
    // area, and no count.
    MouseAreaListEnd = 0,
    MouseAreaBegin = 1,
    MouseAreaChild = 2,
    MouseAreaEnd = 3,
    MouseAreaTooltip = 4,
};

constexpr i32 CursorNone = -1;
constexpr i32 CursorIncrease = 1;
constexpr i32 CursorDecrease = 2;
constexpr i32 CursorAction = 5;

constexpr u32 MouseFlagBit21 = 0x00200000;
constexpr u32 MouseFlagBit29 = 0x20000000;
constexpr u32 MouseFlagBit31 = 0x80000000;
// A click is bit 29 alone; a knob adds bit 21, giving 0x20200000.
constexpr u32 MouseFlagsClick = MouseFlagBit29;
constexpr u32 MouseFlagsKnob = MouseFlagBit29 | MouseFlagBit21;

struct MouseArea {
    u32 area_kind;
    i32 x;
    i32 y;
    i32 width;
    i32 height;
    i32 cursor;
    u32 reserved_6;
    u32 mouse_flags;
    u32 reserved_8;
    // Both members are one pointer in word 9, and area_kind decides which is meant. Plain
    // positional initialisation sets the callback, so a tooltip's text has to be named.
    union {
        MouseCallback callback;    // child
        const char* tooltip_text;  // tooltip
    };
    void* tooltip_data;
};

#pragma pack(pop)

// Word numbers are the host's; every numbered field is checked against them.
#define FRAME_WORD(type, field, word) static_assert(offsetof(type, field) == 4 * (word), #type "." #field)

// The size checks catch what the offset checks cannot: a wrong length in a trailing array, which
// moves no later field.
static_assert(sizeof(Linkage) == 32);
FRAME_WORD(Linkage, head_code, 0);
FRAME_WORD(Linkage, module_init, 1);
FRAME_WORD(Linkage, module_deinit, 2);
FRAME_WORD(Linkage, reserved_3, 3);
FRAME_WORD(Linkage, reserved_4, 4);
FRAME_WORD(Linkage, host_code, 5);
FRAME_WORD(Linkage, gauge_headers, 6);

static_assert(sizeof(ImportTable) == 16);
FRAME_WORD(ImportTable, head_code, 0);
FRAME_WORD(ImportTable, service_table, 1);
FRAME_WORD(ImportTable, reserved_2, 2);

static_assert(sizeof(GaugeHeader) == 196);
FRAME_WORD(GaugeHeader, head_code, 0);
FRAME_WORD(GaugeHeader, gauge_name, 1);
FRAME_WORD(GaugeHeader, root_cell, 2);
FRAME_WORD(GaugeHeader, reserved_3_10, 3);
FRAME_WORD(GaugeHeader, host_code, 11);
FRAME_WORD(GaugeHeader, reserved_12_19, 12);
FRAME_WORD(GaugeHeader, mouse_areas, 20);
FRAME_WORD(GaugeHeader, service_routine, 21);
FRAME_WORD(GaugeHeader, reserved_22_48, 22);

static_assert(sizeof(ModuleVariable) == 28);
FRAME_WORD(ModuleVariable, token, 0);
FRAME_WORD(ModuleVariable, var_ptr, 1);
FRAME_WORD(ModuleVariable, reserved_2, 2);
FRAME_WORD(ModuleVariable, value, 3);
// Word 5, not 4, because the real before it fills words 3 and 4.
FRAME_WORD(ModuleVariable, reserved_5_6, 5);

static_assert(sizeof(FailureRecord) == 12);
static_assert(sizeof(NonlinearityPoint) == 24);
static_assert(offsetof(NonlinearityPoint, x) == 0 && offsetof(NonlinearityPoint, y) == 4);
static_assert(offsetof(NonlinearityPoint, value) == 8 && offsetof(NonlinearityPoint, reserved) == 16);
static_assert(sizeof(ElementList) == 8);

static_assert(sizeof(ElementHeader) == 60);
FRAME_WORD(ElementHeader, element_kind, 0);
FRAME_WORD(ElementHeader, bitmap_id, 1);
FRAME_WORD(ElementHeader, position_x, 2);
FRAME_WORD(ElementHeader, position_y, 3);
FRAME_WORD(ElementHeader, reserved_4_5, 4);
FRAME_WORD(ElementHeader, offset_x, 6);
FRAME_WORD(ElementHeader, offset_y, 7);
FRAME_WORD(ElementHeader, gauge_header, 8);
FRAME_WORD(ElementHeader, reserved_9, 9);
FRAME_WORD(ElementHeader, next_list, 10);
FRAME_WORD(ElementHeader, failure_list, 11);
FRAME_WORD(ElementHeader, image_flags, 12);
FRAME_WORD(ElementHeader, reserved_13_14, 13);

static_assert(sizeof(StaticImageElement) == 96);
FRAME_WORD(StaticImageElement, reserved_15_23, 15);

static_assert(sizeof(NeedleElement) == 236);
FRAME_WORD(NeedleElement, source_variable, 15);
FRAME_WORD(NeedleElement, reserved_22_27, 22);
FRAME_WORD(NeedleElement, nonlinearity_table, 28);
FRAME_WORD(NeedleElement, nonlinearity_count, 29);
FRAME_WORD(NeedleElement, value_callback, 56);

static_assert(sizeof(StringElement) == 324);
FRAME_WORD(StringElement, source_variable, 15);
FRAME_WORD(StringElement, text_buffer, 46);
FRAME_WORD(StringElement, box_width, 48);
FRAME_WORD(StringElement, box_height, 49);
FRAME_WORD(StringElement, text_colour, 52);
FRAME_WORD(StringElement, font_name, 62);
FRAME_WORD(StringElement, font_weight, 70);
FRAME_WORD(StringElement, host_code_a, 71);
FRAME_WORD(StringElement, host_code_b, 73);
FRAME_WORD(StringElement, text_callback, 78);

static_assert(sizeof(SliderElement) == 192);
FRAME_WORD(SliderElement, x_variable, 15);
FRAME_WORD(SliderElement, x_scale, 23);
FRAME_WORD(SliderElement, y_variable, 26);
FRAME_WORD(SliderElement, y_scale, 34);
FRAME_WORD(SliderElement, x_callback, 42);
FRAME_WORD(SliderElement, y_callback, 43);

static_assert(sizeof(IconElement) == 140);
FRAME_WORD(IconElement, source_variable, 15);
FRAME_WORD(IconElement, host_code, 23);
FRAME_WORD(IconElement, state_count, 28);
FRAME_WORD(IconElement, state_callback, 33);

static_assert(sizeof(MovingImageElement) == 268);
FRAME_WORD(MovingImageElement, x_variable, 15);
FRAME_WORD(MovingImageElement, x_range_begin, 23);
FRAME_WORD(MovingImageElement, x_range_end, 25);
FRAME_WORD(MovingImageElement, y_variable, 28);
FRAME_WORD(MovingImageElement, y_range_begin, 36);
FRAME_WORD(MovingImageElement, y_range_end, 38);
FRAME_WORD(MovingImageElement, x_callback, 61);
FRAME_WORD(MovingImageElement, y_callback, 62);

static_assert(sizeof(SpriteElement) == 352);
FRAME_WORD(SpriteElement, x_variable, 15);
FRAME_WORD(SpriteElement, x_scale, 23);
FRAME_WORD(SpriteElement, y_variable, 25);
FRAME_WORD(SpriteElement, y_scale, 33);
FRAME_WORD(SpriteElement, rotation_variable, 35);
FRAME_WORD(SpriteElement, rotation_scale, 43);
FRAME_WORD(SpriteElement, host_float_a, 45);
FRAME_WORD(SpriteElement, host_float_b, 46);
FRAME_WORD(SpriteElement, x_callback, 79);
FRAME_WORD(SpriteElement, y_callback, 80);
FRAME_WORD(SpriteElement, rotation_callback, 81);

static_assert(sizeof(MouseArea) == 44);
FRAME_WORD(MouseArea, area_kind, 0);
FRAME_WORD(MouseArea, x, 1);
FRAME_WORD(MouseArea, y, 2);
FRAME_WORD(MouseArea, width, 3);
FRAME_WORD(MouseArea, height, 4);
FRAME_WORD(MouseArea, cursor, 5);
FRAME_WORD(MouseArea, mouse_flags, 7);
// Covers tooltip_text as well, since union members share one offset.
FRAME_WORD(MouseArea, callback, 9);
FRAME_WORD(MouseArea, tooltip_data, 10);

#undef FRAME_WORD

// Service messages the modules act on; every other number is ignored.
enum ServiceMessage : u32 {
    ServiceMessageRegister = 2,
    ServiceMessageBind = 4,
    ServiceMessageRefresh = 6,
    ServiceMessageStart = 10,
    ServiceMessageRelease = 12,
};

// Passed as the type code when a variable is registered; it has to match the i32 storage handed
// over with it.
constexpr u32 VariableTypeInt32 = 19;

// Byte offsets of the five service-table entries the modules call.
constexpr u32 ServiceSendEventOffset = 144;
// Offsets are in bytes: 148 is the pointer at index 37. The five are not all adjacent, as 152 is
// skipped, so they cannot be turned into a run of consecutive indexes.
constexpr u32 ServiceRegisterNamedVariableOffset = 148;
constexpr u32 ServiceBindModuleVariableOffset = 156;
constexpr u32 ServiceRefreshModuleVariableOffset = 160;
// This service takes only the name, so a variable has to be withdrawn under the same spelling it
// was registered with.
constexpr u32 ServiceUnregisterNamedVariableOffset = 164;

using ServiceSendEventFn = void(GAUGE_CALLBACK*)(u32 event_id, i32 value);
using ServiceRegisterNamedVariableFn = void(GAUGE_CALLBACK*)(i32* storage, u32 type_code, const char* name);
using ServiceBindModuleVariableFn = void(GAUGE_CALLBACK*)(ModuleVariable* record, const char* name);
using ServiceRefreshModuleVariableFn = void(GAUGE_CALLBACK*)(ModuleVariable* record);
using ServiceUnregisterNamedVariableFn = void(GAUGE_CALLBACK*)(const char* name);

// Fixed codes of the records.
constexpr u32 LinkageHeadCode = 0x13;
// Hexadecimal, so 2048; not to be confused with the decimal 800 that opens the gauge header.
constexpr u32 LinkageHostCode = 0x800;
constexpr u32 ImportTableHeadCode = 0x0F;
constexpr u32 GaugeHeaderHeadCode = 800;
constexpr u32 GaugeHeaderHostCode = 100;
constexpr u32 IconHostCode = 3;
constexpr u32 StringHostCodeA = 1;
constexpr u32 StringHostCodeB = 0x4240;

// The size of the text buffer the host supplies to every string element. The longest text a
// gauge prints is 52 bytes with its terminator; both hosts supply this size and the frame never
// prints past it.
constexpr u32 TextBufferSize = 64;

}  // namespace frame
