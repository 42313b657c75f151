#include "host/formats.h"

#include <cstdio>

#include "host/layout.h"
#include "host/names.h"
#include "host/scenario.h"

namespace host {

namespace {

template <class Statements>
std::string statement_table(const Statements& statements) {
    std::string page = "| Statement | What it does | Example |\n|---|---|---|\n";
    for (const auto& s : statements)
        page += std::string("| `") + s.form + "` | " + s.meaning + " | `" + s.example + "` |\n";
    return page;
}

std::string name_table(const std::vector<NamedId>& names, const char* what) {
    std::string page = std::string("| ") + what + " | Number | Meaning and unit |\n|---|---|---|\n";
    for (const NamedId& n : names) page += std::string("| `") + n.name + "` | " + std::to_string(n.number) + " | " + n.meaning + " |\n";
    return page;
}

}  // namespace

std::string formats_page() {
    std::string page =
        "# The cockpit's file formats\n"
        "\n"
        "This page is printed by `./panel run --formats` from the readers' own tables and the list of names\n"
        "in `frame/token_list.h`; do not edit it by hand.\n"
        "\n"
        "Both files are plain text, one statement a line. `#` starts a comment; a word in double quotes\n"
        "may hold spaces; blank lines are ignored; a UTF-8 byte-order mark at the start is allowed.\n"
        "A fault stops the run before anything is loaded or written, with `cockpit: <file>:<line>: <message>`.\n"
        "\n"
        "## The layout (`host/panel/cockpit.layout`)\n"
        "\n"
        "Where each gauge sits on the panel. Every gauge the layout places is loaded from\n"
        "`<GaugeName>.gau` in the modules folder when it is built; a gauge not built yet is drawn as\n"
        "its empty box.\n"
        "\n" +
        statement_table(layout_statements()) +
        "\n"
        "## The scenario (`host/panel/default.scenario`)\n"
        "\n"
        "What the simulator and the pilot do to the panel, in order, and the frames at which pictures\n"
        "are taken. Tokens and events are written by name (below) or by number. A gauge a scenario\n"
        "clicks must be placed in the layout.\n"
        "\n" +
        statement_table(scenario_statements()) +
        "\n"
        "A click acts on the values of the last update: a gauge reads the simulator's variables when it\n"
        "is updated, so a click straight after `token` statements, with no `update` between, sees the\n"
        "values from before them.\n"
        "\n"
        "The ELT master lever (`Vt482_Sw_EltMast`) is OFF at every load, and while it is OFF each update\n"
        "on which `AvionicsMaster` reads 1 sends `ToggleAvionicsMaster` (and likewise `ToggleFuelPump`,\n"
        "`EltBatteryCutOff` and `EltSystemCutOff`), which a scenario that answers it, as the default\n"
        "flight does, turns into avionics off: with the lever OFF the avionics cannot stay on. Click the\n"
        "lever ON (`click Vt482_Sw_EltMast 0`) before switching them on.\n"
        "\n"
        "### Tokens\n"
        "\n"
        "A token is a simulator variable. Every token a gauge reads is here; `token` and `ramp` set it in\n"
        "the unit given (a token no gauge reads has no name and is given by number).\n"
        "\n" +
        name_table(token_names(), "Token") +
        "\n"
        "### Events\n"
        "\n"
        "An event is an action a gauge sends; every event the gauges send is here, and the log shows it\n"
        "by number and name. `respond` says how the simulator answers it.\n"
        "\n" +
        name_table(event_names(), "Event") +
        "\n"
        "## The log (`out/cockpit.log`)\n"
        "\n"
        "```\n" +
        log_format_help() +
        "```\n";
    return page;
}

}  // namespace host
