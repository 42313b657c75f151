// Counting heap allocations made while module code runs, where the build can (the sanitized
// native build installs the sanitizer's allocation hooks, and HOST_COUNTS_ALLOCATIONS is set);
// elsewhere counting costs nothing and reports -1.
#pragma once

namespace host::allocations {

#if defined(HOST_COUNTS_ALLOCATIONS)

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

#else

inline bool available() { return false; }
inline void begin_counting() {}
inline void end_counting() {}
inline long long counted() { return -1; }
class Pause {
public:
    Pause() {}
};

#endif

}  // namespace host::allocations
