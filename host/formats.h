// The page that tells a panel builder how to write a layout and a scenario, made from the
// readers' own tables and the one list of token and event names (host/panel/FORMATS.md is this
// page as the command prints it; a test keeps the two equal).
#pragma once

#include <string>

namespace host {

std::string formats_page();

}  // namespace host
