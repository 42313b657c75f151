// Walking an element chain: every module carries these routines, and nothing calls them.
#pragma once

#include "frame/records.h"

namespace frame {

ElementHeader* element_chain_nth(ElementHeader* element, u32 n);
void element_chain_set_flags(ElementHeader* element, u32 n, u32 bits);
void element_chain_clear_flags(ElementHeader* element, u32 n, u32 bits);

}  // namespace frame
