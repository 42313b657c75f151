// A host with the built modules and the stand-in sound module, for behaviour tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "frame/records.h"
#include "frame/tokens.h"
#include "host/host.h"
#include "host/library.h"
#include "test_config.h"

namespace host {
// How a failed comparison shows the host's log records.
inline void PrintTo(const EventRecord& e, std::ostream* os) {
    *os << e.module << " (" << e.event << ", " << e.value << ")";
}
inline void PrintTo(const SoundCall& s, std::ostream* os) {
    *os << (s.kind == SoundCall::Play ? "play " : s.kind == SoundCall::Stop ? "stop " : "terminate ") << s.path
        << " id \"" << s.id << "\" loop " << s.loop;
}
}  // namespace host

namespace test {

class GaugeHost {
public:
    explicit GaugeHost(bool sound_available = true) : host(GAUGE_MODULE_DIR, GAUGE_SOUND_MODULE) {
        host.set_sound_module_available(sound_available);
        host.set_call_log(true);
    }
    // Loads a module; the test fails at once when the host refuses it.
    host::Module& load(const std::string& name) {
        std::string error;
        host::Module* m = host.load(name, &error);
        if (!m) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::abort();  // every later step would need the module
        }
        return *m;
    }
    host::Host host;
};

// One point of a needle's scale as a record table lists it.
struct TablePoint {
    double value;
    int x, y;
};

// The needle's scale holds exactly these points, in this order.
inline void expect_scale(const frame::NeedleElement* n, const std::vector<TablePoint>& table) {
    ASSERT_EQ(n->nonlinearity_count, table.size());
    for (size_t k = 0; k < table.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "table point " << k);
        EXPECT_EQ(n->nonlinearity_table[k].value, table[k].value);
        EXPECT_EQ(n->nonlinearity_table[k].x, table[k].x);
        EXPECT_EQ(n->nonlinearity_table[k].y, table[k].y);
    }
}

// The words every element record starts with, as a record table lists them (a case with kind,
// bitmap, x, y, offset_x, offset_y and flags). False when the kind differs, so that the caller
// reads no field of another kind's record.
template <class Case>
bool expect_header(const frame::ElementHeader* h, const Case& e) {
    EXPECT_EQ(h->element_kind, e.kind);
    if (h->element_kind != static_cast<frame::u32>(e.kind)) return false;
    EXPECT_EQ(h->bitmap_id, e.bitmap);
    EXPECT_EQ(h->position_x, e.x);
    EXPECT_EQ(h->position_y, e.y);
    EXPECT_EQ(h->offset_x, e.offset_x);
    EXPECT_EQ(h->offset_y, e.offset_y);
    EXPECT_EQ(h->image_flags, e.flags);
    return true;
}

// One picture a module carries: its bitmap id, its size and its depth in bits per pixel.
struct Picture {
    frame::u32 id;
    int width, height, depth;
    bool operator==(const Picture&) const = default;
    bool operator<(const Picture& o) const { return id < o.id; }
};

inline void PrintTo(const Picture& p, std::ostream* os) {
    *os << "0x" << std::hex << p.id << std::dec << " " << p.width << "x" << p.height << "x" << p.depth;
}

// The module carries exactly these pictures, whatever the order they are listed in.
inline void expect_pictures(host::Module& m, std::vector<Picture> expected) {
    std::string error;
    std::vector<Picture> carried;
    for (const host::BitmapInfo& b : m.library().bitmaps(false, &error))
        carried.push_back({b.id, b.width, b.height, b.depth});
    ASSERT_TRUE(error.empty()) << error;
    std::sort(carried.begin(), carried.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(carried, expected);
}

// The tokens one refresh message refreshes, in order; the message makes no other call.
inline std::vector<frame::u32> refreshed_tokens(host::Host& h, host::Module& m) {
    h.clear_logs();
    h.send(m, frame::ServiceMessageRefresh);
    std::vector<frame::u32> refreshed;
    for (const host::ServiceCall& call : h.service_calls()) {
        EXPECT_EQ(call.kind, host::ServiceCall::Refresh) << call.name;
        refreshed.push_back(call.token_or_event);
    }
    return refreshed;
}

}  // namespace test
