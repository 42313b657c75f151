/*
 * Counts heap allocations through the malloc hook of the sanitizer's runtime, which the first call
 * of available() installs. The hook adds to one running total while the flag is up; nothing sets
 * the total back, so a measurement is the difference of two readings.
 */
#include "host/alloc_count.h"

#if defined(HOST_COUNTS_ALLOCATIONS)

#include <cstddef>

extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                                        void (*free_hook)(const volatile void*))
    __attribute__((weak));

namespace host::allocations {
namespace {

bool counting = false;
long long count = 0;

void on_malloc(const volatile void*, std::size_t) {
    if (counting) ++count;
}
void on_free(const volatile void*) {}

bool install() {
    if (!__sanitizer_install_malloc_and_free_hooks) return false;
    return __sanitizer_install_malloc_and_free_hooks(on_malloc, on_free) != 0;
}

}  // namespace

bool available() {
    static const bool installed = install();
    return installed;
}

void begin_counting() {
    if (available()) counting = true;
}
void end_counting() { counting = false; }
long long counted() { return available() ? count : -1; }

Pause::Pause() : was_counting_(counting) { counting = false; }
// Restoring the saved flag, not plain true, lets pauses nest.
Pause::~Pause() { counting = was_counting_; }

}  // namespace host::allocations

#endif
