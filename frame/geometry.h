// The plain facts of a gauge's geometry that its records, its pictures and its tests share: a
// point on the gauge and a point of a needle's scale. No host record is here, so the picture
// generator, built for the build machine, reads the same facts as the module.
#pragma once

#include <cstdint>

namespace frame {

// A pixel of the gauge (or of one of its pictures), x to the right and y down.
struct Point {
    std::int32_t x;
    std::int32_t y;
};

// One point of a needle's scale: the value and the dial point the needle reaches for it.
struct ScalePoint {
    double value;
    std::int32_t x;
    std::int32_t y;
};

}  // namespace frame
