// Pixel conversion: a module's pictures made into cairo surfaces, pure black see-through or
// kept, and the window colour of a second picture split out.
#include "host/render.h"
#include "host/render_parts.h"

#include <algorithm>
#include <cstdlib>

#include <emmintrin.h>
#include <tmmintrin.h>

namespace host::render {

namespace {

// One step above black in each channel. Being non-zero it survives the black key, and appears in a
// keyed picture as 0xFF010101.
constexpr std::uint32_t WindowColour = 0x010101;

// Four pixels' colours from the twelve bytes at `from`, of which sixteen can be read: by byte
// shifts, or by one shuffle where the processor has it.
struct SpreadByShifts {
    __m128i operator()(const std::uint8_t* from) const {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        // Shifts of 0, 3, 6 and 9 bytes bring each pixel to the front in turn. The interleaving
        // then lines the four up in 32-bit lanes, and the mask clears each lane's top byte, which
        // belongs to the next pixel.
        const __m128i first = _mm_unpacklo_epi32(bytes, _mm_srli_si128(bytes, 3));
        const __m128i second = _mm_unpacklo_epi32(_mm_srli_si128(bytes, 6), _mm_srli_si128(bytes, 9));
        return _mm_and_si128(_mm_unpacklo_epi64(first, second), _mm_set1_epi32(0x00FFFFFF));
    }
};
struct SpreadByShuffle {
    __attribute__((target("ssse3"))) __m128i operator()(const std::uint8_t* from) const {
        // An index of -1 writes a zero byte, so bytes 3, 4, 5 land in the second lane with its top
        // byte clear: the same result as SpreadByShifts.
        const __m128i order = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
        return _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from)), order);
    }
};

// A picture's pixels into a 32-bit surface: pure black see-through, or every pixel opaque; four
// pixels at a time where sixteen bytes can be read.
template <class Spread>
__attribute__((always_inline)) inline void convert_rows(const BitmapInfo& info, unsigned char* data, int stride,
                                                        bool opaque) {
    const Spread spread;
    // The source rows are packed without padding, so src runs on from one row to the next; only
    // the surface's rows use a stride. The caller must have checked that bgr holds width * height
    // * 3 bytes.
    const std::uint8_t* src = info.bgr.data();
    const std::uint8_t* const end = src + std::size_t(info.width) * info.height * 3;
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i zero = _mm_setzero_si128();
    for (int y = 0; y < info.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        // A group uses 12 bytes but loads 16, so the last one needs 4 more bytes behind it. A lone
        // row of 8 pixels has 24 bytes: (24 - 4) / 12 = 1 group, and the other four pixels are
        // done singly. In earlier rows the next row's bytes serve as the spare ones.
        const std::ptrdiff_t readable = (end - src - 4) / 12;
        const int groups = static_cast<int>(std::min<std::ptrdiff_t>(info.width / 4, std::max<std::ptrdiff_t>(readable, 0)));
        std::uint32_t* to = row;
        // A row of 23 pixels with enough bytes after it has 5 groups: two turns of eight, one of
        // four, then 3 single pixels.
        const std::uint8_t* const last = src + std::ptrdiff_t(groups) * 12;
        // Eight pixels a turn, and four where a row has an odd number of fours.
        const std::uint8_t* const pairs_end = src + std::ptrdiff_t(groups / 2) * 24;
        if (opaque) {
            for (; src != pairs_end; src += 24, to += 8) {
                const __m128i first = spread(src), second = spread(src + 12);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_or_si128(first, alpha));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 4), _mm_or_si128(second, alpha));
            }
            for (; src != last; src += 12, to += 4)
                _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_or_si128(spread(src), alpha));
        } else {
            for (; src != pairs_end; src += 24, to += 8) {
                const __m128i first = spread(src), second = spread(src + 12);
                // The comparison gives all ones for a black pixel, and andnot then withholds the
                // alpha: black stays 0, and any other colour gets 0xFF. With alpha only 0 or full,
                // the colours already suit cairo's premultiplied ARGB32.
                const __m128i first_shown = _mm_andnot_si128(_mm_cmpeq_epi32(first, zero), alpha);
                const __m128i second_shown = _mm_andnot_si128(_mm_cmpeq_epi32(second, zero), alpha);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_or_si128(first, first_shown));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 4), _mm_or_si128(second, second_shown));
            }
            for (; src != last; src += 12, to += 4) {
                const __m128i colour = spread(src);
                const __m128i shown = _mm_andnot_si128(_mm_cmpeq_epi32(colour, zero), alpha);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_or_si128(colour, shown));
            }
        }
        // The pixels that no group covered, by the same rule; the bytes come blue first, so red is
        // src[2].
        for (int x = groups * 4; x < info.width; ++x, src += 3) {
            const std::uint32_t colour = std::uint32_t{src[2]} << 16 | std::uint32_t{src[1]} << 8 | src[0];
            row[x] = colour || opaque ? 0xFF000000u | colour : 0u;
        }
    }
}

void convert_by_shifts(const BitmapInfo& info, unsigned char* data, int stride, bool opaque) {
    convert_rows<SpreadByShifts>(info, data, stride, opaque);
}
// convert_rows is forced inline so that its loop is compiled for SSSE3 here, together with the
// shuffle. Call it only once the processor is known to have that.
__attribute__((target("ssse3"))) void convert_by_shuffle(const BitmapInfo& info, unsigned char* data, int stride,
                                                         bool opaque) {
    convert_rows<SpreadByShuffle>(info, data, stride, opaque);
}

void convert(const BitmapInfo& info, unsigned char* data, int stride, bool opaque) {
    // The processor is asked once, on the first call, and the answer kept.
    static const bool shuffle = __builtin_cpu_supports("ssse3");
    (shuffle ? convert_by_shuffle : convert_by_shifts)(info, data, stride, opaque);
}


// An image surface whose every pixel the caller writes, so that its memory is not cleared first.
cairo_surface_t* unset_surface(cairo_format_t format, int width, int height) {
    // Only the address of this key matters: it identifies the attached pixels to cairo.
    static cairo_user_data_key_t pixels_key;
    // cairo chooses the row length it needs, and gives -1 for a width it cannot handle.
    const int stride = cairo_format_stride_for_width(format, width);
    if (stride <= 0) return nullptr;
    auto* pixels = static_cast<unsigned char*>(std::malloc(static_cast<std::size_t>(stride) * height));
    if (!pixels) return nullptr;
    cairo_surface_t* surface = cairo_image_surface_create_for_data(pixels, format, width, height, stride);
    // Attaching the pixels with std::free makes them live exactly as long as the surface.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(surface, &pixels_key, pixels, std::free) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        // On this path std::free was not attached, so destroying the surface leaves the pixels to
        // be freed here.
        std::free(pixels);
        return nullptr;
    }
    return surface;
}
}  // namespace

cairo_surface_t* GaugePainter::picture(std::uint32_t id, Key key) const {
    // Each pair of id and key is made once. A null result is stored too, so a missing or unusable
    // picture is not asked for again.
    auto found = pictures_.find({id, key});
    if (found != pictures_.end()) return found->second;
    cairo_surface_t* surface = nullptr;
    if (key == Key::Window || key == Key::Overlay) {
        // A window's two parts, made from its keyed picture: only its window colour, or all but
        // black and it.
        cairo_surface_t* keyed = picture(id, Key::Black);
        // Without a keyed picture the size is 0 and surface stays null, which is then stored as
        // the answer for this key.
        const int w = keyed ? cairo_image_surface_get_width(keyed) : 0;
        const int h = keyed ? cairo_image_surface_get_height(keyed) : 0;
        if (keyed) surface = unset_surface(CAIRO_FORMAT_ARGB32, w, h);
        if (surface) {
            const unsigned char* from = cairo_image_surface_get_data(keyed);
            unsigned char* to = cairo_image_surface_get_data(surface);
            const int from_stride = cairo_image_surface_get_stride(keyed);
            const int to_stride = cairo_image_surface_get_stride(surface);
            // The window colour as the keyed picture holds it, with full alpha, so whole pixels
            // can be compared.
            const std::uint32_t window_pixel = 0xFF000000u | WindowColour;
            const __m128i window = _mm_set1_epi32(static_cast<int>(window_pixel));
            const bool keep_window = key == Key::Window;
            for (int y = 0; y < h; ++y) {
                const auto* in = reinterpret_cast<const std::uint32_t*>(from + static_cast<std::ptrdiff_t>(y) * from_stride);
                auto* out = reinterpret_cast<std::uint32_t*>(to + static_cast<std::ptrdiff_t>(y) * to_stride);
                int x = 0;
                for (; x + 4 <= w; x += 4) {
                    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
                    const __m128i is_window = _mm_cmpeq_epi32(pixels, window);
                    // Window keeps the matching pixels and Overlay the others; black is already 0
                    // in the keyed picture and stays see-through in both.
                    const __m128i kept =
                        keep_window ? _mm_and_si128(is_window, pixels) : _mm_andnot_si128(is_window, pixels);
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), kept);
                }
                // The same choice for the last w % 4 pixels: 0xFF204060 does not match, so Overlay
                // (false == false) keeps it and Window makes it 0.
                for (; x < w; ++x) out[x] = (in[x] == window_pixel) == keep_window ? in[x] : 0u;
            }
            cairo_surface_mark_dirty(surface);
        }
    } else if (auto info = source_->bitmap(id); info && info->width > 0 && info->height > 0 &&
                                                info->bgr.size() >= static_cast<size_t>(info->width) * info->height * 3) {
        // A face is drawn whole and opaque: as a surface without alpha it is copied, not blended.
        surface = unset_surface(key == Key::Face ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, info->width, info->height);
        if (surface) {
            // Only Key::Black makes black see-through here; in the RGB24 surface of a face the
            // alpha byte is ignored.
            convert(*info, cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface),
                    key != Key::Black);
            // cairo must be told when pixels were written behind its back, or it may go on using
            // what it held before.
            cairo_surface_mark_dirty(surface);
        }
    }
    pictures_[{id, key}] = surface;
    return surface;
}

// Sorts a picture by its keyed pixels: Blank when all are black, Drawn when at least one has the
// window colour, Mask otherwise. The answer is kept for each id.
GaugePainter::WindowKind GaugePainter::window_kind(std::uint32_t id) const {
    auto found = window_kinds_.find(id);
    if (found != window_kinds_.end()) return found->second;
    // Also the answer when no keyed picture can be made.
    WindowKind kind = WindowKind::Mask;
    if (cairo_surface_t* keyed = picture(id, Key::Black)) {
        const int w = cairo_image_surface_get_width(keyed), h = cairo_image_surface_get_height(keyed);
        const unsigned char* data = cairo_image_surface_get_data(keyed);
        const int stride = cairo_image_surface_get_stride(keyed);
        // Four pixels at a time, up to the first pixel of the window colour.
        const std::uint32_t window_pixel = 0xFF000000u | WindowColour;
        const __m128i window = _mm_set1_epi32(static_cast<int>(window_pixel));
        // any gathers the bits of all pixels read and stays zero only while they are all black;
        // drawn marks lanes that matched. The two _rest variables do the same for pixels beyond
        // the last group of four.
        __m128i any = _mm_setzero_si128(), drawn = _mm_setzero_si128();
        std::uint32_t any_rest = 0;
        bool drawn_rest = false;
        // Tested between rows, so a row with a match is finished first. Stopping early cannot give
        // a false Blank, since the matching pixel has already made any or any_rest non-zero.
        for (int y = 0; y < h && !drawn_rest && _mm_movemask_epi8(drawn) == 0; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            int x = 0;
            for (; x + 4 <= w; x += 4) {
                const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
                any = _mm_or_si128(any, pixels);
                drawn = _mm_or_si128(drawn, _mm_cmpeq_epi32(pixels, window));
            }
            for (; x < w; ++x) {
                any_rest |= row[x];
                drawn_rest = drawn_rest || row[x] == window_pixel;
            }
        }
        // All 16 bytes of any must be zero for the mask 0xFFFF. In a picture 3 pixels wide any is
        // never filled, and any_rest alone decides.
        const bool blank = any_rest == 0 && _mm_movemask_epi8(_mm_cmpeq_epi32(any, _mm_setzero_si128())) == 0xFFFF;
        kind = blank ? WindowKind::Blank : drawn_rest || _mm_movemask_epi8(drawn) ? WindowKind::Drawn : WindowKind::Mask;
    }
    window_kinds_[id] = kind;
    return kind;
}

}  // namespace host::render
