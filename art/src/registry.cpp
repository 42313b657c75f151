// The registry of gauges and their pictures.
#include "artgen.h"

#include <stdexcept>

namespace art {

namespace {

std::map<std::string, GaugeFn>& registry() {
    static std::map<std::string, GaugeFn> gauges;  // built on first use, whatever the object order
    return gauges;
}

}  // namespace

const std::map<std::string, GaugeFn>& gauges() { return registry(); }

Registrar::Registrar(const char* name, GaugeFn fn) {
    if (!registry().emplace(name, fn).second) throw std::logic_error(std::string("gauge registered twice: ") + name);
}

void Gauge::picture(std::uint32_t id, int width, int height, Depth depth, DrawFn draw) {
    if (id > 0xFFFF) throw std::invalid_argument("bitmap id out of range");
    if (width <= 0 || height <= 0) throw std::invalid_argument("empty picture");
    for (const PictureDef& p : pictures_)
        if (p.id == id) throw std::invalid_argument("bitmap id used twice");
    pictures_.push_back({id, width, height, depth, std::move(draw)});
}

}  // namespace art
