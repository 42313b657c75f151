#include "host/layout.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace host {

const std::vector<std::string>& cockpit_gauges() {
    static const std::vector<std::string> names = {
        // Flight and engine instruments.
        "Qwn_Tamrix_ADIv2", "Vt482_Ind_ALT_mb", "Vt482_Ind_AOA", "Vt482_Ind_ASI_Mac", "Vt482_Ind_AmpsLoad",
        "Vt482_Ind_FQ_Kg", "Vt482_Ind_FuFl", "Vt482_Ind_GMet", "Vt482_Ind_HSI", "Vt482_Ind_NoseUD",
        "Vt482_Ind_OXY", "Vt482_Ind_RadAlt", "Vt482_Ind_Turb_EGT", "Vt482_Ind_Turb_RPM", "Vt482_Ind_VSI",
        "Vt482_Ind_VoltMB",
        // Annunciator lamps.
        "Vt482_Lamp_Fuel_FUS", "Vt482_Lamp_Fuel_LPyl", "Vt482_Lamp_Fuel_LTip", "Vt482_Lamp_Fuel_RPyl",
        "Vt482_Lamp_Fuel_RTip", "Vt482_Lamp_MIL_AOAW", "Vt482_Lamp_MIL_AltitW", "Vt482_Lamp_MIL_Avionics",
        "Vt482_Lamp_MIL_BattVolt", "Vt482_Lamp_MIL_DeIce", "Vt482_Lamp_MIL_Flaps", "Vt482_Lamp_MIL_FuelLow",
        "Vt482_Lamp_MIL_FuelPump", "Vt482_Lamp_MIL_GBrakes", "Vt482_Lamp_MIL_GWarn", "Vt482_Lamp_MIL_Gear",
        "Vt482_Lamp_MIL_Generators", "Vt482_Lamp_MIL_IceWarn", "Vt482_Lamp_MIL_Ignition",
        "Vt482_Lamp_MIL_Lamptest", "Vt482_Lamp_MIL_LndLite", "Vt482_Lamp_MIL_MBVolt", "Vt482_Lamp_MIL_Malfunction",
        "Vt482_Lamp_MIL_NavLite", "Vt482_Lamp_MIL_OilPress", "Vt482_Lamp_MIL_OverSpWarn", "Vt482_Lamp_MIL_OxyW",
        "Vt482_Lamp_MIL_PBrakes", "Vt482_Lamp_MIL_PitotHeat", "Vt482_Lamp_MIL_RBcnLite", "Vt482_Lamp_MIL_SpdBrakes",
        "Vt482_Lamp_MIL_StByVac", "Vt482_Lamp_MIL_StallWarn", "Vt482_Lamp_MIL_Steer", "Vt482_Lamp_MIL_StrbLite",
        "Vt482_Lamp_MIL_VSpeedW", "Vt482_Lamp_MIL_Windw", "Vt482_Lamp_Mil_BatLoad", "Vt482_Lamp_Mil_EngFail",
        "Vt482_Lamp_Mil_TkOffTrim",
        // Autopilot panel.
        "Vt482_Lamp_MIL_AP_APR", "Vt482_Lamp_MIL_AP_AltH", "Vt482_Lamp_MIL_AP_AutoCoord",
        "Vt482_Lamp_MIL_AP_AutoThro", "Vt482_Lamp_MIL_AP_BC", "Vt482_Lamp_MIL_AP_Disp_Alt",
        "Vt482_Lamp_MIL_AP_Disp_IAS", "Vt482_Lamp_MIL_AP_Disp_VSpd", "Vt482_Lamp_MIL_AP_GpsNav",
        "Vt482_Lamp_MIL_AP_HDG", "Vt482_Lamp_MIL_AP_IASH", "Vt482_Lamp_MIL_AP_Master", "Vt482_Lamp_MIL_AP_NAV",
        "Vt482_Lamp_MIL_AP_ToGa", "Vt482_Lamp_MIL_AP_VSpd", "Vt482_Lamp_MIL_AP_WingLVL",
        // Cockpit panels, information displays, switches; the head-up display.
        "Vt482_Ind_Amb_Inf", "Vt482_Ind_AudioPanel", "Vt482_Ind_Info2", "Vt482_Sw_EltMast", "Vt482_Sw_SalvJet",
        "Hud_verde",
    };
    return names;
}

bool is_cockpit_gauge(const std::string& name) {
    static const std::set<std::string> names(cockpit_gauges().begin(), cockpit_gauges().end());
    return names.count(name) != 0;
}

const Placement* Layout::find(const std::string& gauge) const {
    for (const Placement& p : gauges)
        if (p.gauge == gauge) return &p;
    return nullptr;
}

bool read_text_file(const std::string& path, std::string& text, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = path + ": cannot be read";
        return false;
    }
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

bool split_words(const std::string& line, std::vector<std::string>& words, std::string* error) {
    words.clear();
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            size_t end = line.find('"', i + 1);
            if (end == std::string::npos) {
                if (error) *error = "unterminated quoted word";
                return false;
            }
            words.push_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            size_t end = line.find_first_of(" \t\r#", i);
            if (end == std::string::npos) end = line.size();
            words.push_back(line.substr(i, end - i));
            i = end;
        }
    }
    return true;
}

bool parse_int(const std::string& word, long long& value) {
    if (word.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(word.c_str(), &end, 0);
    if (errno || *end) return false;
    value = v;
    return true;
}

bool parse_real(const std::string& word, double& value) {
    if (word.empty()) return false;
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(word.c_str(), &end);
    if (errno == ERANGE || *end) return false;
    value = v;
    return true;
}

namespace {

constexpr long long MaxPanelSide = 8192;

bool ints(const std::vector<std::string>& words, size_t first, int count, int* out) {
    for (int k = 0; k < count; ++k) {
        long long v = 0;
        if (!parse_int(words[first + k], v) || v < -MaxPanelSide || v > MaxPanelSide) return false;
        out[k] = static_cast<int>(v);
    }
    return true;
}

}  // namespace

// The format, one statement a line ('#' starts a comment):
//   panel <width> <height>                    once, before anything else
//   group "<label>" <x> <y> <width> <height>  a framed, labelled area drawn behind its gauges
//   gauge <GaugeName> <x> <y> <width> <height>
// A gauge's width and height are the room kept for it while its module is not built; a built
// module is drawn at its face's own size from the same top-left corner.
bool parse_layout(const std::string& text, const std::string& file, Layout& layout, std::string* error) {
    Layout result;
    result.file = file;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    std::set<std::string> placed;
    auto fail = [&](const std::string& what) {
        if (error) *error = file + ":" + std::to_string(number) + ": " + what;
        return false;
    };
    while (std::getline(in, line)) {
        ++number;
        std::vector<std::string> words;
        std::string split_error;
        if (!split_words(line, words, &split_error)) return fail(split_error);
        if (words.empty()) continue;
        const std::string& what = words[0];
        if (what == "panel") {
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
            if (!is_cockpit_gauge(name)) return fail("no gauge of the cockpit is called " + name);
            if (!placed.insert(name).second) return fail(name + " is placed twice");
            if (box[2] <= 0 || box[3] <= 0) return fail("the size of " + name + " must be positive");
            if (box[0] < 0 || box[1] < 0 || box[0] + box[2] > result.width || box[1] + box[3] > result.height)
                return fail(name + " lies outside the panel");
            result.gauges.push_back({name, box[0], box[1], box[2], box[3], number});
        } else {
            return fail("unknown statement \"" + what + "\" (expected panel, group or gauge)");
        }
    }
    if (!result.width) {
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
