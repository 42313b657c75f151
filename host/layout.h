// The panel layout: where each gauge of the cockpit sits on the panel, read from a small
// line-based text file (see panel/cockpit.layout for the format).
#pragma once

#include <string>
#include <vector>

namespace host {

// Every module of the cockpit, by gauge name.
const std::vector<std::string>& cockpit_gauges();
bool is_cockpit_gauge(const std::string& name);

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

// Shared by the layout and scenario readers: a file's text, or false with an error.
bool read_text_file(const std::string& path, std::string& text, std::string* error);
// Splits a line into words; a double-quoted word may hold spaces; '#' starts a comment.
bool split_words(const std::string& line, std::vector<std::string>& words, std::string* error);
// Whole-word number parsing: false unless the word is a number and nothing else.
bool parse_int(const std::string& word, long long& value);
bool parse_real(const std::string& word, double& value);

}  // namespace host
