// The checks a module passes before the host uses it: its exports, the fixed codes of its
// records, the shape of its element chain and mouse areas, and every bitmap its elements imply.
#include <cstdio>
#include <cstring>
#include <set>

#include "host/host.h"
#include "host/library.h"

namespace host {
namespace {

// Accepts every number from 0 up to ElementKindSprite, so a kind numbered above it is refused
// until this bound moves.
bool known_kind(u32 kind) { return kind <= frame::ElementKindSprite; }

}  // namespace

// Checks what the host relies on before it uses a module; gives the fault, or "" when sound.
std::string Host::check(Module& m) {
    // Later steps follow pointers that earlier ones have tested, so the order of the checks
    // matters, and the first fault ends them. The module's fields are filled along the way: after
    // a fault they may describe only part of it.
    Library& lib = *m.library_;
    std::string export_error;
    auto exports = lib.exports(&export_error);
    if (!export_error.empty()) return export_error;
    std::set<std::string> names;
    for (auto& [name, ordinal] : exports) names.insert(name);
    for (const char* required : {"Linkage", "ImportTable"})
        if (!names.count(required)) return std::string("missing export ") + required;
    // Both required names are present by now, so refusing every other name leaves exactly these
    // two.
    for (auto& [name, ordinal] : exports) {
        if (name != "Linkage" && name != "ImportTable") return "extra export " + name;
        // Linkage belongs at ordinal 1 and ImportTable at 2, but ordinal 0 passes for either.
        // Linkage at 2 gives "export Linkage at ordinal 2, not 1".
        u32 wanted = name == "Linkage" ? 1 : 2;
        if (ordinal != 0 && ordinal != wanted)
            return "export " + name + " at ordinal " + std::to_string(ordinal) + ", not " + std::to_string(wanted);
    }

    // Both symbols are data: the address found is taken as the record itself.
    m.linkage_ = static_cast<frame::Linkage*>(lib.symbol("Linkage"));
    m.import_table_ = static_cast<frame::ImportTable*>(lib.symbol("ImportTable"));
    if (!m.linkage_ || !m.import_table_) return "exports cannot be resolved";
    const frame::Linkage& l = *m.linkage_;
    if (l.head_code != frame::LinkageHeadCode || l.host_code != frame::LinkageHostCode || l.reserved_3 || l.reserved_4)
        return "Linkage carries wrong fixed codes";
    // The first slot must be filled and the second null, so one header is the whole list.
    if (!l.gauge_headers[0] || l.gauge_headers[1]) return "Linkage must name exactly one gauge header";
    const frame::ImportTable& it = *m.import_table_;
    if (it.head_code != frame::ImportTableHeadCode || it.service_table || it.reserved_2 || it.reserved_3)
        return "ImportTable carries wrong fixed codes";

    frame::GaugeHeader* h = l.gauge_headers[0];
    m.header_ = h;
    if (h->head_code != frame::GaugeHeaderHeadCode || h->host_code != frame::GaugeHeaderHostCode)
        return "gauge header carries wrong fixed codes";
    for (u32 w : h->reserved_3_10)
        if (w) return "gauge header reserved word is not 0";
    for (u32 w : h->reserved_12_19)
        if (w) return "gauge header reserved word is not 0";
    for (u32 w : h->reserved_22_48)
        if (w) return "gauge header reserved word is not 0";
    if (!h->gauge_name) return "gauge header has no gauge name";
    // At most 256 characters are read, so a name without a terminator cannot run the comparison
    // on; the message quotes at most 64.
    if (std::string(h->gauge_name, strnlen(h->gauge_name, 256)) != m.name_)
        return std::string("gauge name \"") + std::string(h->gauge_name, strnlen(h->gauge_name, 64)) +
               "\" differs from the file name";
    if (!h->service_routine) return "gauge header has no service routine";
    // root_cell points to a cell that holds the element pointer. Both must be non-null, because
    // the walk below starts from *root_cell.
    if (!h->root_cell || !*h->root_cell) return "gauge header has no root element";

    // The element chain: one list of one element each, no cycle, every element of a known kind.
    std::set<frame::ElementHeader*> seen;
    for (frame::ElementHeader* e = *h->root_cell; e;) {
        // Tested before the element is read any further: an address met twice means the chain
        // loops, and the walk would not end by itself.
        if (!seen.insert(e).second) return "element chain is cyclic";
        // 512 elements pass; the 513th is refused.
        if (seen.size() > 512) return "element chain is too long";
        if (!known_kind(e->element_kind)) return "element of unknown kind " + std::to_string(e->element_kind);
        // elements_ is empty only while the first element is checked, since the append comes after
        // these tests. It must therefore be empty when check() starts.
        if (m.elements_.empty() && e->element_kind != frame::ElementKindStaticImage)
            return "element chain does not begin with a static image";
        if (!m.elements_.empty() && e->element_kind == frame::ElementKindStaticImage)
            return "element chain has a second static image";
        if (e->gauge_header != h) return "element does not name the gauge header";
        if (!e->failure_list) return "element has no failure list";
        // Appended in chain order, so the index here is the number that later messages give.
        m.elements_.push_back(e);
        // A null next_list ends the chain. A list that is present must hold one element and then
        // null; one that starts with null is a fault, not another way to end.
        if (!e->next_list) break;
        if (!e->next_list->entries[0]) return "element list is empty";
        if (e->next_list->entries[1]) return "element list holds more than one element";
        e = e->next_list->entries[0];
    }

    // What each element carries for the host: its fixed codes, zero reserved head words, an
    // empty failure record, and a scale for every needle.
    for (size_t i = 0; i < m.elements_.size(); ++i) {
        frame::ElementHeader* e = m.elements_[i];
        const std::string which = "element " + std::to_string(i) + ": ";
        if (e->reserved_4_5[0] || e->reserved_4_5[1] || e->reserved_9 || e->reserved_13_14[0] || e->reserved_13_14[1])
            return which + "reserved word of the element head is not 0";
        // The walk above refused a null failure_list, so it can be followed here.
        const frame::FailureRecord& f = *e->failure_list;
        if (f.words[0] || f.words[1] || f.words[2]) return which + "failure list is not the empty record";
        switch (e->element_kind) {
            case frame::ElementKindNeedle: {
                auto* n = reinterpret_cast<frame::NeedleElement*>(e);
                // 2 to 64 points pass; counts of 1 and 65 are refused.
                if (!n->nonlinearity_table || n->nonlinearity_count < 2 || n->nonlinearity_count > 64)
                    return which + "needle has no usable nonlinearity table";
                break;
            }
            case frame::ElementKindString: {
                auto* s = reinterpret_cast<frame::StringElement*>(e);
                if (e->bitmap_id != frame::BitmapIdNone) return which + "string element names a bitmap";
                if (s->host_code_a != frame::StringHostCodeA || s->host_code_b != frame::StringHostCodeB) {
                    // The longest message takes 61 characters (18 + 10 digits + 7 + 8 hex digits +
                    // 18) and its terminator, which fits in 64.
                    char codes[64];
                    std::snprintf(codes, sizeof codes, "string host codes %u and 0x%X, not 1 and 0x4240",
                                  s->host_code_a, s->host_code_b);
                    return which + codes;
                }
                break;
            }
            case frame::ElementKindIcon: {
                auto* c = reinterpret_cast<frame::IconElement*>(e);
                if (c->host_code != frame::IconHostCode)
                    return which + "icon host code " + std::to_string(c->host_code) + ", not 3";
                // 1 to 256 states pass. The upper limit also bounds the bitmap loop at the end,
                // which looks up one picture per state.
                if (c->state_count == 0 || c->state_count > 256) return which + "icon has no pictures";
                break;
            }
            case frame::ElementKindSprite: {
                auto* s = reinterpret_cast<frame::SpriteElement*>(e);
                // 1.0 is exact in a float, so comparing without a tolerance is enough.
                if (s->host_float_a != 1.0f || s->host_float_b != 1.0f) return which + "sprite host floats are not 1.0";
                break;
            }
            default: break;
        }
    }

    // The mouse areas: begin, children and tooltips, end, list end. Nothing is read past the
    // first record that breaks this order.
    frame::MouseArea* area = h->mouse_areas;
    if (!area) return "gauge header has no mouse areas";
    if (area->area_kind != frame::MouseAreaBegin) return "mouse areas do not begin with a begin record";
    bool ended = false;
    // The records lie side by side with no count, so only the list-end record stops the walk. The
    // limit is tested before the record is touched: 256 are read at most. The shortest sound array
    // is begin, end, list end.
    for (int i = 0;; ++i, ++area) {
        if (i == 256) return "mouse areas lack their list-end record";
        // Keeps every record, the begin and end marks included, while click_areas_ takes only the
        // child records.
        m.mouse_records_.push_back(area);
        const u32 kind = area->area_kind;
        // Set by the record before this one: once the end record has been met, only the list end
        // may follow.
        if (ended) {
            if (kind != frame::MouseAreaListEnd) return "mouse areas lack their list-end record";
            break;
        }
        if (i > 0 && kind == frame::MouseAreaBegin) return "mouse areas hold a second begin record";
        if (kind == frame::MouseAreaChild) {
            if (!area->callback) return "click area without a callback";
            m.click_areas_.push_back(area);
        } else if (kind == frame::MouseAreaEnd) {
            ended = true;
        } else if (kind == frame::MouseAreaListEnd) {
            return "mouse areas lack their end record";
        } else if (kind != frame::MouseAreaBegin && kind != frame::MouseAreaTooltip) {
            return "mouse area of unknown kind " + std::to_string(kind);
        }
    }

    // Every bitmap the elements imply.
    for (frame::ElementHeader* e : m.elements_) {
        // The pictures have consecutive ids from bitmap_id. A string has none, an icon one per
        // state, and a moving image or sprite a second one at bitmap_id + 1. An icon with id 0x10
        // and 3 states needs 0x10, 0x11 and 0x12.
        u32 count = 1;
        if (e->element_kind == frame::ElementKindString) count = 0;
        if (e->element_kind == frame::ElementKindIcon) count = reinterpret_cast<frame::IconElement*>(e)->state_count;
        if (e->element_kind == frame::ElementKindMovingImage || e->element_kind == frame::ElementKindSprite) count = 2;
        for (u32 k = 0; k < count; ++k)
            if (!lib.bitmap(e->bitmap_id + k, false)) {
                char id[16];
                std::snprintf(id, sizeof id, "0x%X", e->bitmap_id + k);
                return std::string("missing bitmap ") + id;
            }
    }
    return "";
}

}  // namespace host
