// The panel layout: where each gauge of the cockpit sits on the panel, read from a small
// line-based text file (its format is host/panel/FORMATS.md). The layout is the list of the
// cockpit's gauges: whatever it places is loaded where it is built.
#pragma once

#include <string>
#include <vector>

namespace host {

struct Placement {
    std::string gauge;
    int x = 0, y = 0;
    int width = 0, height = 0;  // the size to leave for the gauge while it is not built
    int line = 0;
};

struct PanelGroup {
    std::string label;
    int x = 0, y = 0, width = 0, height = 0;
};

struct Layout {
    std::string file;
    int width = 0, height = 0;
    std::vector<PanelGroup> groups;  // framed, labelled areas drawn behind the gauges
    std::vector<Placement> gauges;
    const Placement* find(const std::string& gauge) const;
};

// Reads a layout; on a fault gives false and "file:line: what is wrong".
bool read_layout(const std::string& path, Layout& layout, std::string* error);
bool parse_layout(const std::string& text, const std::string& file, Layout& layout, std::string* error);

// The statements of the format, each with what it does and an example, for its page.
struct LayoutStatementHelp {
    const char* form;
    const char* meaning;
    const char* example;
};
const std::vector<LayoutStatementHelp>& layout_statements();

}  // namespace host
