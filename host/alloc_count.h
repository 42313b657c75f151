// Counting heap allocations made while module code runs, where the build can (the sanitized
// native build installs the sanitizer's allocation hooks); elsewhere counting reports -1.
#pragma once

namespace host::allocations {

bool available();
void begin_counting();
void end_counting();
long long counted();

// Suspends counting while the host's own code runs inside a module call (a service entry).
class Pause {
public:
    Pause();
    ~Pause();

private:
    bool was_counting_;
};

}  // namespace host::allocations
