// What the drawing's parts share inside the renderer (render.cpp paints; dial.cpp, pixels.cpp,
// clip.cpp, text.cpp and text_fit.cpp do the arithmetic, the pixels, the clips and the text it paints with).
#pragma once

#include <cairo.h>

#include "host/text_fit.h"

namespace host::render {

inline constexpr double Pi = 3.14159265358979323846;
inline double radians(double degrees) { return degrees * Pi / 180.0; }

inline int surface_width(cairo_surface_t* s) { return s ? cairo_image_surface_get_width(s) : 0; }
inline int surface_height(cairo_surface_t* s) { return s ? cairo_image_surface_get_height(s) : 0; }

// Where a moving picture's edge stands in its window for a value on one axis.
double travel(double value, double begin, double end, int picture_size, int window_size);


}  // namespace host::render
