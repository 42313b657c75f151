// artgen <GaugeName> <outdir> [--png]: writes the gauge's pictures as <ID>.bmp, a resource
// script bitmaps.rc and a summary bitmaps.txt into outdir. --png also writes <ID>.png of each
// picture as stored, for looking at. artgen --list prints the gauge names.
#include "artgen.h"

#include "platform/whole_file.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Pads to at least four upper-case digits, so 26 becomes 001A. The result serves both as the file
// name and, after 0x, as the resource number.
std::string hex_id(std::uint32_t id) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%04X", id);
    return buf;
}

// An unchanged picture keeps its time stamp, so that the module is not rebuilt.
void write_if_changed(const fs::path& path, const std::string& content) {
    std::string error;
    // Turns a failed write into an exception, so that main stops, prints the message and returns
    // 1.
    if (!platform::write_if_changed(path, content, &error)) throw std::runtime_error(error);
}

void write_png(const fs::path& path, const art::Image& img) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, img.width, img.height);
    // The flush before and cairo_surface_mark_dirty after the loop are what cairo requires around
    // direct writes to a surface's pixels.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < img.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < img.width; ++x) {
            const art::Rgb c = img.at(x, y);
            // RGB24 leaves the top byte unused, so it stays 0 and see-through pixels appear as
            // plain black in the PNG.
            row[x] = (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
        }
    }
    cairo_surface_mark_dirty(s);
    cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
}

int usage() {
    std::cerr << "usage: artgen <GaugeName> <outdir> [--png]\n       artgen --list\n";
    return 2;
}

}  // namespace

// The exit code is 0 on success, 2 for wrong arguments or an unknown gauge, and 1 when an
// exception ends the run.
int main(int argc, char** argv) try {
    if (argc == 2 && std::string(argv[1]) == "--list") {
        for (auto& [name, fn] : art::gauges()) std::cout << name << '\n';
        return 0;
    }
    if (argc != 3 && !(argc == 4 && std::string(argv[3]) == "--png")) return usage();
    const std::string name = argv[1];
    const fs::path outdir = argv[2];
    const bool png = argc == 4;

    const auto found = art::gauges().find(name);
    if (found == art::gauges().end()) {
        std::cerr << "artgen: no artwork for gauge '" << name << "'\n";
        return 2;
    }
    art::Gauge gauge;
    // This call just collects the picture descriptions. The drawing functions run later, inside
    // render().
    found->second(gauge);
    std::vector<const art::PictureDef*> pictures;
    for (const art::PictureDef& pic : gauge.pictures()) pictures.push_back(&pic);
    // Sorting by id makes the two lists independent of the order in which the gauge registers its
    // pictures. The pointers lead into the gauge's own vector, so no picture may be added from
    // here on.
    std::sort(pictures.begin(), pictures.end(), [](auto* a, auto* b) { return a->id < b->id; });

    fs::create_directories(outdir);
    std::ostringstream rc, txt;
    for (const art::PictureDef* p : pictures) {
        const art::PictureDef& pic = *p;
        const std::string id = hex_id(pic.id);
        const art::Image img = art::render(pic);
        const std::vector<std::uint8_t> bmp = art::encode_bmp(img, pic.depth);
        write_if_changed(outdir / (id + ".bmp"), std::string(bmp.begin(), bmp.end()));
        rc << "0x" << id << " BITMAP \"" << id << ".bmp\"\n";
        txt << pic.id << ' ' << pic.width << ' ' << pic.height << ' ' << static_cast<int>(pic.depth) << '\n';
        if (png) {
            art::Image stored;
            int bits = 0;
            // The PNG is made from the encoded bytes and not from img, so an 8-bit picture shows
            // its colours after palette reduction.
            art::decode_bmp(bmp, stored, bits);
            write_png(outdir / (id + ".png"), stored);
        }
    }
    // The lists are written after the loop, so a picture that fails to draw leaves the earlier
    // lists as they were.
    write_if_changed(outdir / "bitmaps.rc", rc.str());
    write_if_changed(outdir / "bitmaps.txt", txt.str());
    return 0;
} catch (const std::exception& e) {
    std::cerr << "artgen: " << e.what() << '\n';
    return 1;
}
