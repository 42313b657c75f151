/*
 * Turns layout text into a Layout, stopping at the first fault with a message that names the file
 * and line. The parser takes one line at a time, splits it into words and checks each statement
 * against what earlier lines gave, so the panel size has to come first: groups and gauges are
 * bounds-checked against it. Results gather in a local Layout that reaches the caller only when
 * the whole text has passed. The help table is separate from the parser, so a change to a
 * statement has to be made in both.
 */
#include "host/layout.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

#include "host/text_file.h"

namespace host {

const std::vector<LayoutStatementHelp>& layout_statements() {
    static const std::vector<LayoutStatementHelp> statements = {
        {"panel <width> <height>", "the panel's size in pixels; once, before anything else", "panel 2400 1430"},
        {"group \"<label>\" <x> <y> <width> <height>", "a framed, labelled area drawn behind its gauges",
         "group \"SYSTEMS\" 20 16 486 196"},
        {"gauge <GaugeName> <x> <y> <width> <height>",
         "places the module <GaugeName>.gau with its top-left corner at x, y; the box is the room kept for it (drawn "
         "empty while the module is not built); no two boxes may overlap, and a face larger than its box is warned of",
         "gauge Vt482_Lamp_MIL_Avionics 28 40 150 48"},
    };
    return statements;
}

// The pointer leads into the gauges vector, so it goes stale once that vector grows or the Layout
// is destroyed.
const Placement* Layout::find(const std::string& gauge) const {
    for (const Placement& p : gauges)
        if (p.gauge == gauge) return &p;
    return nullptr;
}

namespace {

// Limits positions as well as sizes, so a sum such as x + width stays within 16384 and cannot
// overflow an int.
constexpr long long MaxPanelSide = 8192;

// Indexes words without a bounds check: callers test the word count first, in the same condition.
// On false, out may be partly filled.
bool ints(const std::vector<std::string>& words, size_t first, int count, int* out) {
    for (int k = 0; k < count; ++k) {
        long long v = 0;
        if (!parse_int(words[first + k], v) || v < -MaxPanelSide || v > MaxPanelSide) return false;
        out[k] = static_cast<int>(v);
    }
    return true;
}

// Accepts 1 to 64 letters, digits or underscores, which keeps path separators and dots out of a
// name that also names a .gau file.
bool gauge_name_ok(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

// Strict comparisons let boxes share an edge: one at x 0, 150 wide, and one at x 150 do not
// overlap, as 150 < 150 is false.
bool overlap(const Placement& a, const Placement& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

// A built module is drawn at its face's own size from its box's top-left corner.
bool parse_layout(const std::string& text, const std::string& file, Layout& layout, std::string* error) {
    Layout result;
    result.file = file;
    std::istringstream in{std::string(without_byte_order_mark(text))};
    std::string line;
    int number = 0;
    std::set<std::string> placed;
    // Captures number by reference, so the message carries the line reached when it is called.
    auto fail = [&](const std::string& what) {
        if (error) *error = file + ":" + std::to_string(number) + ": " + what;
        return false;
    };
    while (std::getline(in, line)) {
        ++number;
        std::vector<std::string> words;
        std::string split_error;
        if (!split_words(line, words, &split_error)) return fail(split_error);
        // Lines without words are skipped after being counted, so reported numbers match the file.
        if (words.empty()) continue;
        const std::string& what = words[0];
        if (what == "panel") {
            // A nonzero width marks the panel as seen, which holds because only positive sizes are
            // stored.
            if (result.width) return fail("a second panel statement");
            int size[2];
            if (words.size() != 3 || !ints(words, 1, 2, size)) return fail("expected: panel <width> <height>");
            if (size[0] <= 0 || size[1] <= 0) return fail("the panel size must be positive");
            result.width = size[0];
            result.height = size[1];
            continue;
        }
        if (!result.width) return fail("the layout must begin with: panel <width> <height>");
        if (what == "group") {
            int box[4];
            if (words.size() != 6 || !ints(words, 2, 4, box))
                return fail("expected: group \"<label>\" <x> <y> <width> <height>");
            if (box[2] <= 0 || box[3] <= 0) return fail("a group's size must be positive");
            if (box[0] < 0 || box[1] < 0 || box[0] + box[2] > result.width || box[1] + box[3] > result.height)
                return fail("group \"" + words[1] + "\" lies outside the panel");
            result.groups.push_back({words[1], box[0], box[1], box[2], box[3]});
        } else if (what == "gauge") {
            int box[4];
            if (words.size() != 6 || !ints(words, 2, 4, box))
                return fail("expected: gauge <GaugeName> <x> <y> <width> <height>");
            const std::string& name = words[1];
            if (!gauge_name_ok(name)) return fail(shown(name) + " is not a gauge name");
            if (!placed.insert(name).second) return fail(name + " is placed twice");
            if (box[2] <= 0 || box[3] <= 0) return fail("the size of " + name + " must be positive");
            // Touching the edge is allowed: on a panel 2400 wide, a 150-wide box fits at x 2250
            // but not at 2251.
            if (box[0] < 0 || box[1] < 0 || box[0] + box[2] > result.width || box[1] + box[3] > result.height)
                return fail(name + " lies outside the panel");
            const Placement placed_here{name, box[0], box[1], box[2], box[3], number};
            // Comparing with the gauges already accepted covers each pair once; groups take no
            // part.
            for (const Placement& other : result.gauges)
                if (overlap(placed_here, other))
                    return fail(name + " overlaps " + other.gauge + " (placed at line " + std::to_string(other.line) + ")");
            result.gauges.push_back(placed_here);
        } else {
            return fail("unknown statement " + shown(what) + " (expected panel, group or gauge)");
        }
    }
    if (!result.width) {
        // Empty text leaves number at 0, so it is raised to 1 to name a real line.
        number = std::max(number, 1);
        return fail("the layout has no panel statement");
    }
    layout = std::move(result);
    return true;
}

bool read_layout(const std::string& path, Layout& layout, std::string* error) {
    std::string text;
    if (!read_text_file(path, text, error)) return false;
    return parse_layout(text, path, layout, error);
}

}  // namespace host
