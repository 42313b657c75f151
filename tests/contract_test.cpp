// What every built module gives the host, record by record: its exports, the fixed codes and
// reserved words of every record, the shape of its element chain and mouse-area array, the
// bitmaps its elements imply, its version resource and imports, and the messages it acts on.
//
// The records are walked here from the exported Linkage on, independently of the host's own
// walk, and compared with it where both exist.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/library.h"
#include "support.h"

namespace {

using frame::i32;
using frame::u32;
using host::ServiceCall;

// The index counts 4-byte words from the start of the record, so word 11 is bytes 44 to 47.
// Nothing checks the index against the record's size; the callers keep it in range. Copying the
// bytes lets the checks read a float, a pointer or a code alike as a plain number, without
// aliasing a typed field.
u32 word(const void* record, size_t index) {
    u32 w;
    std::memcpy(&w, static_cast<const char*>(record) + 4 * index, 4);
    return w;
}

std::string hex(u32 v) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", v);
    return text;
}

bool flat_flags_gauge(const std::string& name) { return name == "Hud_verde" || name == "Qwn_Tamrix_ADIv2"; }

// ---- Element layouts: which words of each kind are fields; every other word is reserved ----

struct Layout {
    u32 words;
    // Both lists count from the start of the record, not from the end of the head. A word that is
    // missing here is expected to be zero in every module, so a new field has to be added before a
    // module may store something in it.
    std::vector<u32> fields;     // body words that carry a field
    std::vector<u32> variables;  // first words of the embedded module variables
};

// An unknown kind makes at() throw, so the callers compare the kind with ElementKindSprite first.
// The map is built on the first call and lives to the end of the program, which keeps the returned
// reference valid.
const Layout& layout(u32 kind) {
    static const std::map<u32, Layout> layouts = {
        {frame::ElementKindStaticImage, {24, {}, {}}},
        {frame::ElementKindNeedle, {59, {28, 29, 56}, {15}}},
        {frame::ElementKindString, {81, {46, 48, 49, 52, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 73, 78}, {15}}},
        {frame::ElementKindSlider, {48, {23, 24, 34, 35, 42, 43}, {15, 26}}},
        {frame::ElementKindIcon, {35, {23, 28, 33}, {15}}},
        {frame::ElementKindMovingImage, {67, {23, 24, 25, 26, 36, 37, 38, 39, 61, 62}, {15, 28}}},
        {frame::ElementKindSprite, {88, {23, 24, 33, 34, 43, 44, 45, 46, 79, 80, 81}, {15, 25, 35}}},
    };
    return layouts.at(kind);
}

// The words that are reserved in an element record of its kind.
std::vector<u32> reserved_words(u32 kind) {
    const Layout& l = layout(kind);
    // Words 4, 5, 9, 13 and 14 are in neither this set nor any layout above, so they are reserved
    // in every kind. A static image adds no fields, which leaves its words 13 to 23 reserved as
    // well.
    std::set<u32> fields = {0, 1, 2, 3, 6, 7, 8, 10, 11, 12};  // the element head's fields
    fields.insert(l.fields.begin(), l.fields.end());
    // Offset 2 is left out, so the third word of each variable stays reserved. For the variable at
    // 15 the fields are 15, 16, 18 and 19, and word 17 must be zero; the value takes the last two
    // words.
    for (u32 v : l.variables)
        for (u32 w : {0u, 1u, 3u, 4u}) fields.insert(v + w);  // token, var_ptr, value
    std::vector<u32> reserved;
    for (u32 w = 0; w < l.words; ++w)
        if (!fields.count(w)) reserved.push_back(w);
    return reserved;
}

// The bitmaps one element names.
std::vector<u32> implied_bitmaps(const frame::ElementHeader* e) {
    // The ids run upward from the element's base. An icon with base 0x300 and three states gives
    // 0x300, 0x301 and 0x302, a sprite gives its base and the next id, and a string gives none.
    // Static images, needles and sliders keep the starting count of one.
    u32 count = 1;
    switch (e->element_kind) {
        case frame::ElementKindString: count = 0; break;
        case frame::ElementKindIcon: count = reinterpret_cast<const frame::IconElement*>(e)->state_count; break;
        case frame::ElementKindMovingImage:
        case frame::ElementKindSprite: count = 2; break;
        default: break;
    }
    std::vector<u32> ids;
    for (u32 k = 0; k < count; ++k) ids.push_back(e->bitmap_id + k);
    return ids;
}

// The chain as the records give it, root first; a cycle or an overlong chain is a failure.
std::vector<const frame::ElementHeader*> walk_chain(const frame::GaugeHeader* h) {
    std::vector<const frame::ElementHeader*> chain;
    std::set<const frame::ElementHeader*> seen;
    // The root is reached through its cell, so the cell itself must not be null. Only entries[0]
    // of each next list is followed; a second entry would go unseen here, which is why the chain
    // test checks entries[1] itself.
    for (const frame::ElementHeader* e = *h->root_cell; e;) {
        // Both failures only leave the loop. The elements found so far are still returned, so the
        // calling test goes on with a finite list.
        if (!seen.insert(e).second) {
            ADD_FAILURE() << "the element chain returns to element " << chain.size();
            break;
        }
        // Three hundred elements are accepted and one more is not. The set above stops a loop;
        // this limit stops a run of pointers that keeps leading to new addresses.
        if (chain.size() == 300) {
            ADD_FAILURE() << "the element chain does not end";
            break;
        }
        chain.push_back(e);
        if (!e->next_list) break;
        e = e->next_list->entries[0];
    }
    return chain;
}

// One record's bytes, for the check that no two records share storage.
struct Extent {
    const char* begin;
    size_t size;
    std::string what;
};

void expect_apart(std::vector<Extent> extents) {
    // After sorting by start address it is enough to compare neighbours: if a record reaches into
    // any later one, it also reaches into the next, which starts no later.
    std::sort(extents.begin(), extents.end(), [](const Extent& a, const Extent& b) { return a.begin < b.begin; });
    // Records may touch. One of 16 bytes at 0x100 allows the next to start at 0x110, while a start
    // at 0x10F fails. With fewer than two extents the loop does nothing.
    for (size_t i = 1; i < extents.size(); ++i)
        EXPECT_LE(extents[i - 1].begin + extents[i - 1].size, extents[i].begin)
            << extents[i - 1].what << " and " << extents[i].what << " share storage";
}

// The art generator's summary: id -> (width, height, depth).
std::map<u32, std::tuple<int, int, int>> declared_pictures(const std::string& gauge) {
    // The stream reads decimal numbers, so base 0x100 has to stand in the file as 256. Reading
    // ends at the first line that does not parse, and a second line for the same id replaces the
    // first. An unreadable file is reported and gives an empty map.
    std::map<u32, std::tuple<int, int, int>> pictures;
    const std::string path = std::string(GAUGE_ART_DIR) + "/" + gauge + GAUGE_ART_SUFFIX + "/bitmaps.txt";
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << "cannot read " << path;
    u32 id;
    int width, height, depth;
    while (in >> id >> width >> height >> depth) pictures[id] = {width, height, depth};
    return pictures;
}

// ---- The fixture: one module, loaded alone ----

class Contract : public testing::TestWithParam<const char*> {
protected:
    // A failed load ends SetUp with a fatal failure, and googletest then skips the test body, so
    // the tests use module_ and header_ without checking them. The module is only loaded here, not
    // started; a test that needs messages sends them itself.
    void SetUp() override {
        std::string error;
        module_ = g_.host.load(GetParam(), &error);
        ASSERT_NE(module_, nullptr) << error;
        header_ = module_->header();
    }
    std::string name() const { return GetParam(); }
    host::Library& library() const { return module_->library(); }

    test::GaugeHost g_;
    host::Module* module_ = nullptr;
    frame::GaugeHeader* header_ = nullptr;
};

TEST_P(Contract, ExportsExactlyLinkageAndImportTable) {
    std::string error;
    auto exports = library().exports(&error);
    ASSERT_TRUE(error.empty()) << error;
    std::sort(exports.begin(), exports.end());
#if defined(_WIN32)
    const std::vector<std::pair<std::string, std::uint32_t>> expected = {{"ImportTable", 2}, {"Linkage", 1}};
#else
    const std::vector<std::pair<std::string, std::uint32_t>> expected = {{"ImportTable", 0}, {"Linkage", 0}};
#endif
    EXPECT_EQ(exports, expected);
    EXPECT_EQ(library().symbol("Linkage"), module_->linkage());
    EXPECT_EQ(library().symbol("ImportTable"), module_->import_table());
    // The module's own routines and variables stay inside it.
    for (const char* other : {"linkage", "IMPORTTABLE", "module_init", "module_deinit", "DllMainCRTStartup",
                              "_DllMainCRTStartup@12", "DllMainCRTStartup@12", "gauge_header", "root_cell",
                              "_ZN5frame12gauge_headerE", "_ZN5frame9root_cellE", "_ZN5frame13one_time_flagE",
                              "_ZN5frame18saved_root_elementE", "one_time_flag", "saved_root_element"})
        EXPECT_EQ(library().symbol(other), nullptr) << other;
#if defined(_WIN32)
    // By ordinal: 1 and 2 are the two records, no other ordinal leads anywhere.
    auto by_ordinal = [&](std::uintptr_t ordinal) { return library().symbol(reinterpret_cast<const char*>(ordinal)); };
    // The ordinal travels as a small integer in place of the name pointer, the form GetProcAddress
    // accepts. Ordinals and names must lead to the same two addresses.
    EXPECT_EQ(by_ordinal(1), module_->linkage());
    EXPECT_EQ(by_ordinal(2), module_->import_table());
    for (std::uintptr_t ordinal : {0u, 3u, 4u, 100u}) EXPECT_EQ(by_ordinal(ordinal), nullptr) << "ordinal " << ordinal;
#endif
}

TEST_P(Contract, LinkageImportTableAndHeaderCarryTheFixedCodes) {
    const auto* l = static_cast<const frame::Linkage*>(library().symbol("Linkage"));
    const auto* it = static_cast<const frame::ImportTable*>(library().symbol("ImportTable"));
    ASSERT_TRUE(l && it);
    // The checks read by word index, so they hold the stored layout and not just the declared
    // fields. The header entry itself is an address without a fixed value and is compared as a
    // pointer below.
    EXPECT_EQ(word(l, 0), 0x13u);
    EXPECT_NE(word(l, 1), 0u) << "module_init";
    EXPECT_NE(word(l, 2), 0u) << "module_deinit";
    EXPECT_EQ(word(l, 3), 0u);
    EXPECT_EQ(word(l, 4), 0u);
    EXPECT_EQ(word(l, 5), 0x800u);
    EXPECT_EQ(word(l, 7), 0u) << "the header list ends after one header";
    ASSERT_EQ(l->gauge_headers[0], header_);

    EXPECT_EQ(word(it, 0), 0x0Fu);
    EXPECT_EQ(it->service_table, module_->import_table()->service_table) << "the host's table, stored at load";
    EXPECT_EQ(word(it, 2), 0u);
    EXPECT_EQ(word(it, 3), 0u);

    const frame::GaugeHeader* h = header_;
    EXPECT_EQ(word(h, 0), 800u);
    EXPECT_EQ(word(h, 11), 100u);
    // Word 11 has its code checked above. Words 1, 2, 20 and 21 are not compared with a number;
    // the header's pointers are checked by name below. Every other word from 3 to 48 must be zero.
    for (u32 w = 3; w < 49; ++w)
        if (w != 11 && w != 20 && w != 21) {
            EXPECT_EQ(word(h, w), 0u) << "gauge header word " << w;
        }
    ASSERT_NE(h->gauge_name, nullptr);
    EXPECT_STREQ(h->gauge_name, GetParam()) << "the gauge name is the file name";
    ASSERT_NE(h->root_cell, nullptr);
    EXPECT_NE(*h->root_cell, nullptr);
    EXPECT_NE(h->mouse_areas, nullptr);
    EXPECT_NE(h->service_routine, nullptr);

    // The hooks do nothing: no service call, no sound.
    g_.host.clear_logs();
    // The log was cleared just before, so a service call made while loading cannot be taken for
    // one of the hooks'. The init hook runs before the deinit hook, and the module stays loaded
    // through both.
    l->module_init();
    l->module_deinit();
    EXPECT_TRUE(g_.host.service_calls().empty());
}

TEST_P(Contract, ElementChainIsOneListFromTheStaticFace) {
    const std::vector<const frame::ElementHeader*> chain = walk_chain(header_);
    ASSERT_FALSE(chain.empty());
    EXPECT_EQ(chain.front(), *header_->root_cell) << "the root cell holds the root";
    EXPECT_EQ(std::vector<const frame::ElementHeader*>(module_->elements().begin(), module_->elements().end()), chain)
        << "the host walked the same chain";
    for (size_t i = 0; i < chain.size(); ++i) {
        const frame::ElementHeader* e = chain[i];
        SCOPED_TRACE("element " + std::to_string(i) + " of kind " + std::to_string(e->element_kind));
        if (i == 0)
            EXPECT_EQ(e->element_kind, frame::ElementKindStaticImage) << "the root is the static face";
        else
            EXPECT_TRUE(e->element_kind >= frame::ElementKindNeedle && e->element_kind <= frame::ElementKindSprite)
                << "only the root is a static image";
        if (i + 1 < chain.size()) {
            ASSERT_NE(e->next_list, nullptr);
            EXPECT_EQ(e->next_list->entries[1], nullptr) << "a next list holds exactly one element";
        } else {
            EXPECT_EQ(e->next_list, nullptr) << "the last element has no next list";
        }
    }
}

TEST_P(Contract, ElementsCarryTheirFixedCodesAndReservedWords) {
    const std::vector<const frame::ElementHeader*> chain = walk_chain(header_);
    for (size_t i = 0; i < chain.size(); ++i) {
        const frame::ElementHeader* e = chain[i];
        const u32 kind = e->element_kind;
        SCOPED_TRACE("element " + std::to_string(i) + " of kind " + std::to_string(kind));
        // The continue has to come before reserved_words, whose table lookup throws for a kind it
        // does not know.
        if (kind > frame::ElementKindSprite) {
            ADD_FAILURE() << "unknown kind";
            continue;
        }
        for (u32 w : reserved_words(kind)) EXPECT_EQ(word(e, w), 0u) << "reserved word " << w;
        EXPECT_EQ(e->gauge_header, header_) << "every element names the module's header";

        const bool string = kind == frame::ElementKindString;
        // The condition is the whole of string or flat_flags_gauge. A needle in Hud_verde is
        // expected to carry ImageFlagsString, a needle in Vt482_Ind_VSI ImageFlagsPlain, and a
        // string ImageFlagsString in any module.
        const u32 flags = string || flat_flags_gauge(name()) ? frame::ImageFlagsString : frame::ImageFlagsPlain;
        EXPECT_EQ(e->image_flags, flags) << "image flags as stored";
        if (string) {
            EXPECT_EQ(e->bitmap_id, frame::BitmapIdNone);
        } else {
            // Bases stand 0x100 apart, which leaves the ids up to the next base for an icon's
            // states or a second picture. 0x1100 passes and 0x1101 does not.
            EXPECT_EQ(e->bitmap_id % 0x100, 0u) << "bitmap base " << hex(e->bitmap_id);
            EXPECT_TRUE(e->bitmap_id >= 0x100 && e->bitmap_id <= 0x3400) << "bitmap base " << hex(e->bitmap_id);
        }
        if (kind == frame::ElementKindStaticImage || kind == frame::ElementKindSprite) {
            EXPECT_EQ(e->position_x, 0);
            EXPECT_EQ(e->position_y, 0);
        }
        if (kind != frame::ElementKindNeedle && kind != frame::ElementKindSprite) {
            EXPECT_EQ(e->offset_x, 0);
            EXPECT_EQ(e->offset_y, 0);
        }
        ASSERT_NE(e->failure_list, nullptr);
        for (u32 w = 0; w < 3; ++w) EXPECT_EQ(e->failure_list->words[w], 0u) << "failure record word " << w;

        switch (kind) {
            case frame::ElementKindNeedle: {
                const auto* n = reinterpret_cast<const frame::NeedleElement*>(e);
                EXPECT_TRUE(n->nonlinearity_count >= 2 && n->nonlinearity_count <= 13) << n->nonlinearity_count;
                ASSERT_NE(n->nonlinearity_table, nullptr);
                // The range check on the count does not end the test, so the loop carries a bound
                // of its own and a wild count cannot take it far beyond the table.
                for (u32 p = 0; p < n->nonlinearity_count && p <= 13; ++p) {
                    EXPECT_EQ(n->nonlinearity_table[p].reserved[0], 0u) << "table point " << p;
                    EXPECT_EQ(n->nonlinearity_table[p].reserved[1], 0u) << "table point " << p;
                }
                break;
            }
            case frame::ElementKindString: {
                const auto* s = reinterpret_cast<const frame::StringElement*>(e);
                EXPECT_EQ(s->host_code_a, 1u);
                EXPECT_EQ(s->host_code_b, 0x4240u);
                EXPECT_GT(s->box_width, 0);
                EXPECT_GT(s->box_height, 0);
                // A name that fills the field has no terminator, so the length is bounded by the
                // field's size. The loop below then requires zero in the bytes that remain, for
                // Arial from index 5 on.
                const std::string font(s->font_name, strnlen(s->font_name, sizeof s->font_name));
                EXPECT_TRUE(font == "Quartz" || font == "Arial") << font;
                for (size_t c = font.size(); c < sizeof s->font_name; ++c)
                    EXPECT_EQ(s->font_name[c], 0) << "the font name is NUL-padded";
                break;
            }
            case frame::ElementKindIcon: {
                const auto* c = reinterpret_cast<const frame::IconElement*>(e);
                EXPECT_EQ(c->host_code, 3u);
                EXPECT_GE(c->state_count, 1u);
                break;
            }
            case frame::ElementKindSprite: {
                const auto* s = reinterpret_cast<const frame::SpriteElement*>(e);
                EXPECT_EQ(s->host_float_a, 1.0f);
                EXPECT_EQ(s->host_float_b, 1.0f);
                EXPECT_TRUE(s->rotation_scale == 1.0 || s->rotation_scale == -1.0) << s->rotation_scale;
                break;
            }
            default: break;
        }
    }
}

TEST_P(Contract, NoTwoRecordsShareStorage) {
    std::vector<Extent> extents;
    auto add = [&](const void* p, size_t size, std::string what) {
        if (p) extents.push_back({static_cast<const char*>(p), size, std::move(what)});
    };
    add(header_, sizeof(frame::GaugeHeader), "the gauge header");
    add(header_->root_cell, 4, "the root cell");
    add(module_->linkage(), sizeof(frame::Linkage), "Linkage");
    add(module_->import_table(), sizeof(frame::ImportTable), "ImportTable");
    const std::vector<const frame::ElementHeader*> chain = walk_chain(header_);
    for (size_t i = 0; i < chain.size(); ++i) {
        const frame::ElementHeader* e = chain[i];
        const std::string n = "element " + std::to_string(i);
        if (e->element_kind > frame::ElementKindSprite) continue;
        // The size comes from the layout table, so the words counted as reserved are covered too
        // and no other record may lie in them.
        add(e, 4 * layout(e->element_kind).words, n);
        add(e->failure_list, sizeof(frame::FailureRecord), "the failure list of " + n);
        add(e->next_list, sizeof(frame::ElementList), "the next list of " + n);
        if (e->element_kind == frame::ElementKindNeedle) {
            const auto* needle = reinterpret_cast<const frame::NeedleElement*>(e);
            add(needle->nonlinearity_table, sizeof(frame::NonlinearityPoint) * needle->nonlinearity_count,
                "the nonlinearity table of " + n);
        }
    }
    // The host's record list includes the list end, so the extent covers the array to its last
    // record: three records for a module with neither tooltip nor click areas.
    add(header_->mouse_areas, sizeof(frame::MouseArea) * module_->mouse_records().size(), "the mouse areas");
    expect_apart(extents);
}

TEST_P(Contract, MouseAreasRunFromBeginToListEnd) {
    const frame::MouseArea* a = header_->mouse_areas;
    ASSERT_NE(a, nullptr);
    std::vector<const frame::MouseArea*> records;
    // The list end is stored before the loop stops, so records.back() is the end record whenever
    // one was found. The limit keeps an array without an end from being read on and on.
    for (int i = 0; i < 256; ++i) {
        records.push_back(a + i);
        if (a[i].area_kind == frame::MouseAreaListEnd) break;
    }
    ASSERT_GE(records.size(), 3u);
    ASSERT_EQ(records.back()->area_kind, frame::MouseAreaListEnd) << "no list end within 256 records";
    EXPECT_EQ(records.front()->area_kind, frame::MouseAreaBegin);
    EXPECT_EQ(records[records.size() - 2]->area_kind, frame::MouseAreaEnd) << "the end record precedes the list end";

    std::vector<const frame::MouseArea*> children;
    for (size_t i = 0; i < records.size(); ++i) {
        const frame::MouseArea& r = *records[i];
        SCOPED_TRACE("mouse record " + std::to_string(i) + " of kind " + std::to_string(r.area_kind));
        EXPECT_EQ(r.reserved_6, 0u);
        EXPECT_EQ(r.reserved_8, 0u);
        // With five records, indices 1 and 2 are inner, 3 is the end record and 4 the list end.
        // Adding to i instead of subtracting from the size avoids unsigned wraparound.
        const bool inner = i > 0 && i + 2 < records.size();
        if (inner) {
            EXPECT_TRUE(r.area_kind == frame::MouseAreaChild || r.area_kind == frame::MouseAreaTooltip)
                << "between begin and end only click areas and tooltips";
        }
        if (r.area_kind == frame::MouseAreaChild) {
            children.push_back(&r);
            EXPECT_TRUE(r.cursor == 1 || r.cursor == 2 || r.cursor == 5) << "cursor " << r.cursor;
            EXPECT_TRUE(r.mouse_flags == 0x20000000u || r.mouse_flags == 0x20200000u || r.mouse_flags == 0x80000000u)
                << "flags " << hex(r.mouse_flags);
            if (r.mouse_flags != 0x20000000u) {
                EXPECT_TRUE(r.cursor == 1 || r.cursor == 2) << "flags " << hex(r.mouse_flags) << " with cursor 5";
            }
            EXPECT_NE(r.callback, nullptr);
            EXPECT_EQ(r.tooltip_data, nullptr);
            EXPECT_GT(r.width, 0);
            EXPECT_GT(r.height, 0);
            // Click areas are finished here. The checks that follow are for begin, tooltip, end
            // and list end, which have no rectangle, no cursor and no flags.
            continue;
        }
        EXPECT_EQ(r.x, 0);
        EXPECT_EQ(r.y, 0);
        EXPECT_EQ(r.width, 0);
        EXPECT_EQ(r.height, 0);
        EXPECT_EQ(r.cursor, -1);
        EXPECT_EQ(r.mouse_flags, 0u);
        if (r.area_kind == frame::MouseAreaTooltip) {
            EXPECT_EQ(i, 1u) << "a tooltip follows the begin record";
            ASSERT_NE(r.tooltip_text, nullptr);
            EXPECT_GT(strnlen(r.tooltip_text, 256), 0u);
            ASSERT_NE(r.tooltip_data, nullptr);
            EXPECT_EQ(word(r.tooltip_data, 0), 0u) << "the tooltip data is zero-filled";
        } else {
            EXPECT_EQ(word(&r, 9), 0u);
            EXPECT_EQ(r.tooltip_data, nullptr);
        }
    }
    EXPECT_EQ(std::vector<const frame::MouseArea*>(module_->click_areas().begin(), module_->click_areas().end()),
              children)
        << "the host clicks the same areas";
}

TEST_P(Contract, CarriesExactlyTheBitmapsItsElementsImply) {
    std::set<u32> implied;
    for (const frame::ElementHeader* e : walk_chain(header_))
        for (u32 id : implied_bitmaps(e)) implied.insert(id);
    std::string error;
    const std::vector<host::BitmapInfo> carried = library().bitmaps(false, &error);
    EXPECT_TRUE(error.empty()) << error;
    std::set<u32> carried_ids;
    for (const host::BitmapInfo& b : carried) EXPECT_TRUE(carried_ids.insert(b.id).second) << "bitmap " << hex(b.id) << " twice";
    for (u32 id : implied) EXPECT_TRUE(carried_ids.count(id)) << "missing bitmap " << hex(id);
    for (u32 id : carried_ids) EXPECT_TRUE(implied.count(id)) << "bitmap " << hex(id) << " that no element names";

    // Sizes and depths as the art generator drew them.
    const auto declared = declared_pictures(name());
    std::set<u32> declared_ids;
    for (auto& [id, picture] : declared) declared_ids.insert(id);
    EXPECT_EQ(declared_ids, carried_ids) << "the module carries what the generator drew";
    for (const host::BitmapInfo& b : carried) {
        auto it = declared.find(b.id);
        if (it == declared.end()) continue;
        auto [width, height, depth] = it->second;
        EXPECT_EQ(b.width, width) << "bitmap " << hex(b.id);
        EXPECT_EQ(b.height, height) << "bitmap " << hex(b.id);
        EXPECT_EQ(b.depth, depth) << "bitmap " << hex(b.id);
        EXPECT_TRUE(b.depth == 8 || b.depth == 24) << "bitmap " << hex(b.id);
    }
}

TEST_P(Contract, VersionResource) {
    std::string error;
    const auto v = library().version(&error);
#if defined(_WIN32)
    ASSERT_TRUE(v.has_value()) << "no version resource " << error;
    // The high half holds the major number and the low half the minor, so 0x00010000 is version
    // 1.0, as the two version strings say.
    EXPECT_EQ(v->file_version_ms, 0x00010000u);
    EXPECT_EQ(v->file_version_ls, 0u);
    EXPECT_EQ(v->product_version_ms, 0x00010000u);
    EXPECT_EQ(v->product_version_ls, 0u);
    EXPECT_EQ(v->file_os, 0x10004u);
    EXPECT_EQ(v->file_type, 1u);
    EXPECT_EQ(v->language, 0x0409);
    EXPECT_EQ(v->translation_language, 0x0409);
    EXPECT_EQ(v->translation_code_page, 1200);
    // The key repeats the translation in hexadecimal: 0409 is the language and 04B0 is 1200, the
    // code page.
    EXPECT_EQ(v->string_table_key, "040904B0");
    std::map<std::string, std::vector<std::string>> strings;
    // Values are gathered per key, so a key that occurs twice gives two entries and fails the
    // comparison. A key that is absent gives an empty list and fails as well.
    for (auto& [key, value] : v->strings) strings[key].push_back(value);
    EXPECT_EQ(strings["FileVersion"], std::vector<std::string>{"1.0"});
    EXPECT_EQ(strings["ProductVersion"], std::vector<std::string>{"1.0"});
#else
    EXPECT_FALSE(v.has_value()) << "the native modules carry no version resource";
#endif
}

TEST_P(Contract, ImportsOnlyLibraryLoadingAndRemainder) {
    std::string error;
    const std::vector<host::Import> imports = library().imports(&error);
    EXPECT_TRUE(error.empty()) << error;
#if !defined(_WIN32)
    GTEST_SKIP() << "the native modules' imports are the build's, not the contract's";
#endif
    const std::set<std::string> kernel = {"LoadLibraryA", "GetProcAddress", "FreeLibrary", "GetModuleHandleA"};
    // Library names are compared without regard to case, function names as written. The cast
    // matters because tolower is undefined for negative char values.
    auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    std::set<std::pair<std::string, std::string>> seen;
    for (const host::Import& i : imports) {
        EXPECT_TRUE(seen.insert({lower(i.library), i.name}).second) << i.library << "!" << i.name << " twice";
        if (lower(i.library) == "kernel32.dll")
            EXPECT_TRUE(kernel.count(i.name)) << "imports " << i.library << "!" << i.name;
        else if (lower(i.library) == "msvcrt.dll")
            EXPECT_EQ(i.name, "fmod") << "imports " << i.library << "!" << i.name;
        else
            ADD_FAILURE() << "imports from " << i.library << ": " << i.name;
    }
}

TEST_P(Contract, UnknownMessagesMakeNoServiceCall) {
    g_.host.start();
    g_.host.update();
    g_.host.clear_logs();
    // Messages 2, 6 and 12 are left out because they are register, refresh and release. The last
    // two values would be negative as signed numbers, so they would show up a range test done with
    // the wrong sign.
    for (u32 message : {0u, 1u, 3u, 5u, 7u, 8u, 9u, 11u, 13u, 14u, 31u, 32u, 255u, 0x80000000u, 0xFFFFFFFFu})
        g_.host.send(*module_, message);
    EXPECT_TRUE(g_.host.service_calls().empty());
    EXPECT_TRUE(g_.host.sounds().empty());
}

// The names each publisher registers, in its order of registering; every other module
// publishes nothing.
const std::map<std::string, std::vector<std::string>> Publishers = {
    {"Vt482_Ind_ALT_mb", {"vt482mbhg"}},
    {"Vt482_Ind_RadAlt", {"vt482raa"}},
    {"Vt482_Lamp_MIL_Gear", {"vt482gea"}},
    {"Vt482_Lamp_MIL_GBrakes", {"vt482gbr"}},
    {"Vt482_Lamp_MIL_Flaps", {"vt482fla"}},
    {"Vt482_Lamp_MIL_PBrakes", {"vt482pbr"}},
    {"Vt482_Lamp_MIL_GWarn", {"vt482gw"}},
    {"Vt482_Lamp_MIL_OilPress", {"vt482oilpress"}},
    {"Vt482_Lamp_MIL_FuelLow", {"vt482_fuellow"}},
    {"Vt482_Lamp_MIL_AltitW", {"vt482altitw"}},
    {"Vt482_Lamp_MIL_IceWarn", {"vt482icw"}},
    {"Vt482_Lamp_MIL_StallWarn", {"vtstallw"}},
    {"Vt482_Sw_EltMast", {"vt482eltmast", "vt482sck"}},
    {"Vt482_Sw_SalvJet", {"recmalfunction"}},
};

// Modules that leave out messages most modules act on.
const std::set<std::string> WithoutRefresh = {"Vt482_Ind_NoseUD", "Vt482_Ind_OXY", "Vt482_Ind_FuFl",
                                              "Vt482_Ind_Turb_RPM"};
const std::string HeadUpDisplay = "Hud_verde";

// The names come back in call order. A call of another kind is a failure and is left out, so
// comparing the result also proves that the message caused nothing else.
std::vector<std::string> names_of(const std::vector<ServiceCall>& calls, ServiceCall::Kind kind) {
    std::vector<std::string> names;
    for (const ServiceCall& c : calls) {
        EXPECT_EQ(c.kind, kind) << "a call of kind " << c.kind << " (" << c.name << ")";
        if (c.kind == kind) names.push_back(c.name);
        if (c.kind == ServiceCall::Register) {
            EXPECT_EQ(c.token_or_event, frame::VariableTypeInt32) << c.name;
        }
    }
    return names;
}

TEST_P(Contract, MessageSet) {
    auto it = Publishers.find(name());
    // A module that is not in the table gets an empty list, and the comparisons below then demand
    // that it registers and unregisters nothing.
    const std::vector<std::string> published = it == Publishers.end() ? std::vector<std::string>{} : it->second;

    g_.host.clear_logs();
    g_.host.send(*module_, frame::ServiceMessageRegister);
    EXPECT_EQ(names_of(g_.host.service_calls(), ServiceCall::Register), published) << "names registered at 2";

    g_.host.clear_logs();
    g_.host.send(*module_, frame::ServiceMessageBind);
    if (name() == HeadUpDisplay) {
        EXPECT_TRUE(g_.host.service_calls().empty()) << "the head-up display binds nothing";
    }
    g_.host.send(*module_, frame::ServiceMessageStart);

    g_.host.clear_logs();
    g_.host.send(*module_, frame::ServiceMessageRefresh);
    if (WithoutRefresh.count(name())) {
        EXPECT_TRUE(g_.host.service_calls().empty()) << "message 6 is not acted on";
    }

    g_.host.clear_logs();
    // The names must be unregistered in the order they were registered. Vt482_Sw_EltMast gives
    // vt482eltmast and then vt482sck both times.
    g_.host.send(*module_, frame::ServiceMessageRelease);
    EXPECT_EQ(names_of(g_.host.service_calls(), ServiceCall::Unregister), published) << "names unregistered at 12";
}

// googletest accepts only letters, digits and underscores in these names and needs them to be
// unique, so the module names have to keep to that.
std::string test_name(const testing::TestParamInfo<const char*>& info) { return info.param; }

INSTANTIATE_TEST_SUITE_P(Modules, Contract, testing::ValuesIn(GaugeNames), test_name);

}  // namespace
