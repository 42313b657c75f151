// Window and clip geometry: where a turned picture's content lies, the clip that keeps a
// composite near it, where a moving picture stands in its window, and a moving picture painted
// through its window; and the windows the art draws for a readout.
#include "host/render.h"
#include "host/render_parts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include <emmintrin.h>

namespace host::render {

namespace {

// The s range (s = x, or y when `across_y`) where a convex quadrilateral meets the band t0 <= t
// <= t1 of the other axis; false where it does not.
bool band_range(const double (&p)[4][2], bool across_y, double t0, double t1, double& low, double& high) {
    const int s = across_y ? 1 : 0, t = 1 - s;
    bool met = false;
    for (int i = 0; i < 4; ++i) {
        const double* a = p[i];
        const double* b = p[(i + 1) % 4];
        double from = 0, to = 1;
        const double dt = b[t] - a[t];
        if (dt == 0) {
            if (a[t] < t0 || a[t] > t1) continue;
        } else {
            double f0 = (t0 - a[t]) / dt, f1 = (t1 - a[t]) / dt;
            if (f0 > f1) std::swap(f0, f1);
            from = std::max(from, f0);
            to = std::min(to, f1);
            if (from > to) continue;
        }
        for (const double f : {from, to}) {
            const double v = a[s] + f * (b[s] - a[s]);
            low = met ? std::min(low, v) : v;
            high = met ? std::max(high, v) : v;
            met = true;
        }
    }
    return met;
}


}  // namespace

// Limits a turned paint of the picture `id`, its top-left at (x, y) in user space, to the whole
// device pixels near what the picture shows, so that the composite no longer runs over the
// picture's whole turned bounding box. Every pixel stays as it would be: a pixel whose centre
// lies more than half a texel beyond the picture's content samples none of it, and short pieces
// of the clip reach each side of the composite's extents, which it keeps, for its transform is
// rounded about their centre.
void GaugePainter::clip_near(cairo_t* cr, std::uint32_t id, cairo_surface_t* picture, double x, double y) const {
    const std::vector<Box>& parts = content_parts(id, Key::Black, picture);
    if (parts.empty()) return;
    double offset_x = 0, offset_y = 0;
    cairo_surface_get_device_offset(cairo_get_target(cr), &offset_x, &offset_y);
    if (offset_x != std::floor(offset_x) || offset_y != std::floor(offset_y)) return;
    auto device = [&](double u, double v, double (&point)[2]) {
        point[0] = x + u;
        point[1] = y + v;
        cairo_user_to_device(cr, &point[0], &point[1]);
    };
    double whole[4][2];
    device(0, 0, whole[0]);
    device(surface_width(picture), 0, whole[1]);
    device(surface_width(picture), surface_height(picture), whole[2]);
    device(0, surface_height(picture), whole[3]);
    double bounds[2][2] = {{whole[0][0], whole[0][0]}, {whole[0][1], whole[0][1]}};  // per axis: low, high
    for (const auto& point : whole)
        for (int k = 0; k < 2; ++k) {
            bounds[k][0] = std::min(bounds[k][0], point[k]);
            bounds[k][1] = std::max(bounds[k][1], point[k]);
        }
    // Every part's corners, a texel out, in device space (before the matrix is set aside).
    std::vector<std::array<std::array<double, 2>, 4>> quads(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Box& b = parts[i];
        double corner[4][2];
        device(b.x0 - 1, b.y0 - 1, corner[0]);
        device(b.x1 + 1, b.y0 - 1, corner[1]);
        device(b.x1 + 1, b.y1 + 1, corner[2]);
        device(b.x0 - 1, b.y1 + 1, corner[3]);
        for (int c = 0; c < 4; ++c) quads[i][c] = {corner[c][0], corner[c][1]};
    }
    cairo_matrix_t user;
    cairo_get_matrix(cr, &user);
    cairo_identity_matrix(cr);
    double clip[2][2];
    cairo_clip_extents(cr, &clip[0][0], &clip[1][0], &clip[0][1], &clip[1][1]);
    // The row and the column of the cross, inside both the clip and the bounding box.
    int middle[2];
    bool crossed = true;
    for (int k = 0; k < 2; ++k) {
        const double low = std::max(clip[k][0], std::floor(bounds[k][0]));
        const double high = std::min(clip[k][1], std::ceil(bounds[k][1]));
        crossed = crossed && clip[k][0] == std::floor(clip[k][0]) && clip[k][1] == std::floor(clip[k][1]) && low < high;
        middle[k] = crossed ? static_cast<int>(std::floor((low + high) / 2)) : 0;
    }
    if (!crossed) {
        cairo_set_matrix(cr, &user);
        return;
    }
    // Of the cross only its ends are needed: a short piece where each side of the composite's
    // extents may stand, which lie within a pixel or two outside the bounding box.
    constexpr int Margin = 4;
    cairo_new_path(cr);
    for (int k = 0; k < 2; ++k) {
        const double first = std::max(clip[k][0], std::floor(bounds[k][0]) - Margin);
        const double last = std::min(clip[k][1], std::ceil(bounds[k][1]) + Margin) - 2 * Margin;
        for (const double from : {first, last}) {
            if (k == 0)
                cairo_rectangle(cr, from, middle[1], 2 * Margin, 1);
            else
                cairo_rectangle(cr, middle[0], from, 1, 2 * Margin);
        }
    }
    // Bands across the longer side of the whole, each holding the runs that the parts within it
    // reach, runs closer than a band joined. Each run is a composite of its own: a few wide
    // bands cost less than many that fit the content closer.
    constexpr int Band = 24;
    double extent[2][2] = {{quads[0][0][0], quads[0][0][0]}, {quads[0][0][1], quads[0][0][1]}};
    for (const auto& quad : quads)
        for (const auto& point : quad)
            for (int k = 0; k < 2; ++k) {
                extent[k][0] = std::min(extent[k][0], point[k]);
                extent[k][1] = std::max(extent[k][1], point[k]);
            }
    const bool rows = extent[1][1] - extent[1][0] >= extent[0][1] - extent[0][0];
    const int t = rows ? 1 : 0;
    const double first_band = std::floor(extent[t][0]) - 1;
    const int bands = static_cast<int>((std::ceil(extent[t][1]) + 1 - first_band) / Band) + 1;
    std::vector<std::vector<std::pair<double, double>>> runs(static_cast<std::size_t>(bands));
    for (const auto& quad : quads) {
        double near[4][2], low_t = quad[0][t], high_t = quad[0][t];
        for (int c = 0; c < 4; ++c) {
            near[c][0] = quad[c][0];
            near[c][1] = quad[c][1];
            low_t = std::min(low_t, quad[c][t]);
            high_t = std::max(high_t, quad[c][t]);
        }
        const int from = std::max(0, static_cast<int>((low_t - 1 - first_band) / Band) - 1);
        const int to = std::min(bands - 1, static_cast<int>((high_t + 1 - first_band) / Band) + 1);
        for (int b = from; b <= to; ++b) {
            const double t0 = first_band + b * Band;
            double low = 0, high = 0;
            // The pixels whose centres lie within the parts; the parts stand half a texel beyond
            // where bilinear sampling can reach their content.
            if (band_range(near, !rows, t0 + 0.5, t0 + Band - 0.5, low, high))
                runs[b].push_back({std::ceil(low - 0.5), std::floor(high - 0.5) + 1});
        }
    }
    for (int b = 0; b < bands; ++b) {
        auto& band = runs[b];
        std::sort(band.begin(), band.end());
        const double t0 = first_band + b * Band;
        for (std::size_t i = 0; i < band.size();) {
            double s0 = band[i].first, s1 = band[i].second;
            for (++i; i < band.size() && band[i].first <= s1 + Band; ++i) s1 = std::max(s1, band[i].second);
            if (rows)
                cairo_rectangle(cr, s0, t0, s1 - s0, Band);
            else
                cairo_rectangle(cr, t0, s0, Band, s1 - s0);
        }
    }
    cairo_clip(cr);
    cairo_set_matrix(cr, &user);
}

// Where a picture shows anything: boxes of its pixels that are not fully see-through, one per
// run of shown columns in each band of rows, runs closer than a band joined.
const std::vector<GaugePainter::Box>& GaugePainter::content_parts(std::uint32_t id, Key key,
                                                                  cairo_surface_t* picture) const {
    auto found = content_.find({id, key});
    if (found != content_.end()) return found->second;
    constexpr int Band = 8;
    const int w = surface_width(picture), h = surface_height(picture);
    const unsigned char* data = cairo_image_surface_get_data(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    std::vector<Box> parts;
    std::vector<std::uint32_t> shown(static_cast<std::size_t>(w) + 4);
    for (int y0 = 0; y0 < h; y0 += Band) {
        const int y1 = std::min(h, y0 + Band);
        std::fill(shown.begin(), shown.end(), 0u);
        for (int y = y0; y < y1; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            int x = 0;
            for (; x + 4 <= w; x += 4) {
                auto* into = reinterpret_cast<__m128i*>(shown.data() + x);
                _mm_storeu_si128(into, _mm_or_si128(_mm_loadu_si128(into),
                                                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x))));
            }
            for (; x < w; ++x) shown[x] |= row[x];
        }
        for (int x = 0; x < w;) {
            if (x + 4 <= w &&
                _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(shown.data() + x)),
                                                  _mm_setzero_si128())) == 0xFFFF) {
                x += 4;
                continue;
            }
            if (!shown[x]) {
                ++x;
                continue;
            }
            int end = x + 1, gap = 0;
            for (int k = x + 1; k < w && gap < Band; ++k) {
                if (shown[k]) {
                    end = k + 1;
                    gap = 0;
                } else {
                    ++gap;
                }
            }
            parts.push_back({x, y0, end, y1});
            x = end;
        }
    }
    return content_[{id, key}] = std::move(parts);
}

// Where a moving picture's edge stands in its window for a value on one axis.
double travel(double value, double begin, double end, int picture_size, int window_size) {
    if (begin == end || std::isnan(value)) return 0;
    double f = (value - begin) / (end - begin);
    f = std::clamp(f, 0.0, 1.0);
    return -f * (picture_size - window_size);
}

// Ends the group holding a moving picture and paints it through the window picture `window_id`
// (see the rules above): through its window colour with the rest drawn over it, or through all
// that is not black. The window's top-left is the user-space origin, or the origin of
// `window_at` when given.
void GaugePainter::draw_windowed(cairo_t* cr, std::uint32_t window_id, const cairo_matrix_t* window_at) const {
    cairo_pattern_t* group = cairo_pop_group(cr);
    cairo_set_source(cr, group);  // locked to where the group was drawn
    cairo_surface_t* window = picture(window_id, Key::Black);
    const WindowKind kind = window_kind(window_id);
    if (window && kind != WindowKind::Blank) {
        if (window_at) cairo_set_matrix(cr, window_at);
        if (kind == WindowKind::Drawn) {
            cairo_mask_surface(cr, picture(window_id, Key::Window), 0, 0);
            cairo_set_source_surface(cr, picture(window_id, Key::Overlay), 0, 0);
            cairo_paint(cr);
        } else {
            cairo_mask_surface(cr, window, 0, 0);
        }
    } else {
        cairo_paint(cr);
    }
    cairo_pattern_destroy(group);
}


// ---- Readout windows ----
//
// A readout's window is the glass the art paints for it (GlassGrey) in the topmost picture
// under the text box's first pixel that is not see-through there: the connected area of glass
// around that pixel, by its bounding box. A picture drawn over the text (a readout's glass, a
// display's shutter) narrows it to the see-through area it leaves around that pixel.

const GaugePainter::Region& GaugePainter::region_at(std::uint32_t id, int x, int y, Region::Kind boxed_kind) const {
    auto [it, made] = regions_.try_emplace({id, x, y});
    Region& region = it->second;
    if (!made && (region.boxed || region.kind != boxed_kind)) return region;
    const std::optional<BitmapInfo> info = source_->bitmap(id);
    if (!info || x < 0 || y < 0 || x >= info->width || y >= info->height) return region;
    const int w = info->width, h = info->height;
    auto colour = [&](int px, int py) {
        const std::uint8_t* p = &info->bgr[(std::size_t(py) * w + px) * 3];
        return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16;
    };
    const std::uint32_t seed = colour(x, y);
    const std::uint32_t glass = GlassGrey * 0x010101u;
    if (seed == 0) region.kind = Region::Clear;
    else if (seed == glass) region.kind = Region::Glass;
    else return region;
    if (region.kind != boxed_kind) return region;
    // An area filled before for another pixel of it serves again (a display's texts share one
    // glass and one shutter).
    std::vector<Area>& filled = areas_[id];
    const std::size_t at = std::size_t(y) * w + x;
    auto known = std::find_if(filled.begin(), filled.end(),
                              [&](const Area& a) { return a.kind == region.kind && a.member[at]; });
    if (known == filled.end()) {
        Area area{region.kind, std::vector<std::uint8_t>(std::size_t(w) * h), {}};
        // Span by span: each run of the colour along a row is taken whole, and the rows above
        // and below are searched along it only.
        int x0 = x, y0 = y, x1 = x, y1 = y;
        std::vector<std::pair<int, int>> todo{{x, y}};
        while (!todo.empty()) {
            const auto [px, py] = todo.back();
            todo.pop_back();
            std::uint8_t* row = &area.member[std::size_t(py) * w];
            if (row[px]) continue;
            int left = px, right = px;
            while (left > 0 && !row[left - 1] && colour(left - 1, py) == seed) --left;
            while (right + 1 < w && !row[right + 1] && colour(right + 1, py) == seed) ++right;
            std::fill(row + left, row + right + 1, std::uint8_t(1));
            x0 = std::min(x0, left), x1 = std::max(x1, right), y0 = std::min(y0, py), y1 = std::max(y1, py);
            for (const int ny : {py - 1, py + 1}) {
                if (ny < 0 || ny >= h) continue;
                const std::uint8_t* next = &area.member[std::size_t(ny) * w];
                bool in_run = false;
                for (int nx = left; nx <= right; ++nx) {
                    const bool open = !next[nx] && colour(nx, ny) == seed;
                    if (open && !in_run) todo.push_back({nx, ny});
                    in_run = open;
                }
            }
        }
        area.box = {double(x0), double(y0), double(x1 + 1), double(y1 + 1)};
        filled.push_back(std::move(area));
        known = filled.end() - 1;
    }
    region.box = known->box;
    region.boxed = true;
    return region;
}

void GaugePainter::find_windows(std::size_t index, TextLayout& layout, std::vector<Room>& windows) const {
    using namespace frame;
    const ElementHeader* text = source_->element(index);
    const int sx = text->position_x, sy = text->position_y;
    // The picture an element shows and where it stands, for the face and icons.
    auto shown = [&](std::size_t k, std::uint32_t& id, Room& at) {
        const ElementHeader* e = source_->element(k);
        if (e->image_flags & ImageFlagHidden) return false;
        if (e->element_kind == ElementKindStaticImage) {
            id = e->bitmap_id;
        } else if (e->element_kind == ElementKindIcon) {
            const auto* icon = reinterpret_cast<const IconElement*>(e);
            id = e->bitmap_id + icon_picture(source_->result(k).value, icon->state_count);
        } else {
            return false;
        }
        const std::optional<BitmapInfo> info = source_->bitmap_header(id);
        if (!info) return false;
        const double x = e->element_kind == ElementKindIcon ? e->position_x : 0;
        const double y = e->element_kind == ElementKindIcon ? e->position_y : 0;
        at = {x, y, x + info->width, y + info->height};
        return sx >= at.x0 && sx < at.x1 && sy >= at.y0 && sy < at.y1;
    };
    if (see_through_) return;  // drawn over the panel: its black is no glass
    for (std::size_t k = index; k-- > 0;) {
        std::uint32_t id;
        Room at;
        if (!shown(k, id, at)) continue;
        const Region& r = region_at(id, sx - int(at.x0), sy - int(at.y0), Region::Glass);
        if (r.kind == Region::Clear && source_->element(k)->element_kind == ElementKindIcon) continue;
        if (r.kind == Region::Glass) {
            layout.has_window = true;
            layout.window = {r.box.x0 + at.x0, r.box.y0 + at.y0, r.box.x1 + at.x0, r.box.y1 + at.y0};
            layout.window_picture = id;
            layout.window_picture_at = at;
            windows.push_back(layout.window);
        }
        break;
    }
    // Over the text: every picture of an icon that is clear there narrows the window, whichever
    // the icon shows now, so that the text stands in one place however its glass is set.
    for (std::size_t k = index + 1; k < source_->element_count(); ++k) {
        const ElementHeader* e = source_->element(k);
        if (e->element_kind != ElementKindIcon) continue;
        const auto* icon = reinterpret_cast<const IconElement*>(e);
        for (std::uint32_t state = 0; state < icon->state_count; ++state) {
            const std::uint32_t id = e->bitmap_id + state;
            const std::optional<BitmapInfo> info = source_->bitmap_header(id);
            if (!info) continue;
            const int px = sx - e->position_x, py = sy - e->position_y;
            if (px < 0 || py < 0 || px >= info->width || py >= info->height) continue;
            const Region& r = region_at(id, px, py, Region::Clear);
            if (r.kind == Region::Clear)
                windows.push_back({r.box.x0 + e->position_x, r.box.y0 + e->position_y, r.box.x1 + e->position_x,
                                   r.box.y1 + e->position_y});
        }
    }
}

}  // namespace host::render
