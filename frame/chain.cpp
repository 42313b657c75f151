/*
 * Follows the first entry of each next_list for n steps, then sets or clears bits in the
 * image_flags of the element reached.
 */
#include "frame/chain.h"

namespace frame {

// Kept in every module although nothing calls them.
[[gnu::used, gnu::noinline]] ElementHeader* element_chain_nth(ElementHeader* element, u32 n) {
    // A null element, list or first entry ends the walk with null, and the flag routines then
    // change nothing.
    for (; element && n > 0; --n) {
        if (!element->next_list) return nullptr;
        element = element->next_list->entries[0];
    }
    return element;
}

[[gnu::used, gnu::noinline]] void element_chain_set_flags(ElementHeader* element, u32 n, u32 bits) {
    if (ElementHeader* reached = element_chain_nth(element, n)) reached->image_flags |= bits;
}

[[gnu::used, gnu::noinline]] void element_chain_clear_flags(ElementHeader* element, u32 n, u32 bits) {
    if (ElementHeader* reached = element_chain_nth(element, n)) reached->image_flags &= ~bits;
}

}  // namespace frame
