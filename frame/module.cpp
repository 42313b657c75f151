// The two records every module exports, and its do-nothing hooks and library entry.
#include "frame/gauge.h"

#if defined(_WIN32)
#define FRAME_EXPORT __declspec(dllexport)
#else
#define FRAME_EXPORT __attribute__((visibility("default")))
#endif

namespace {
void module_init() {}
void module_deinit() {}
}  // namespace

extern "C" {

FRAME_EXPORT constinit frame::Linkage Linkage = {
    frame::LinkageHeadCode, module_init, module_deinit, 0, 0, frame::LinkageHostCode, {&frame::gauge_header, nullptr},
};

FRAME_EXPORT constinit frame::ImportTable ImportTable = {frame::ImportTableHeadCode, nullptr, 0, 0};

#if defined(_WIN32)
// The library's own start-up and shut-down: no gauge work, always success.
int __stdcall DllMainCRTStartup(void*, unsigned long, void*) { return 1; }
#endif
}
