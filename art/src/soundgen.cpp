// soundgen <outdir>: synthesizes the sounds the gauges play as short 16-bit PCM mono WAV files:
// two switch clicks, the salvo-jettison thump, the gear crash, the brake squeal and a wind
// loop. Deterministic: the same program writes the same bytes, and an unchanged file is not
// rewritten.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/whole_file.h"

namespace fs = std::filesystem;

namespace {

constexpr int Rate = 22050;
constexpr double Pi = 3.14159265358979323846;

// A small deterministic noise source.
struct Noise {
    std::uint32_t state;
    double next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / 8388608.0 - 1.0;
    }
};

using Samples = std::vector<double>;

Samples make(double seconds, const std::function<double(double t, int i)>& fn) {
    Samples s(static_cast<size_t>(seconds * Rate));
    for (size_t i = 0; i < s.size(); ++i) s[i] = fn(static_cast<double>(i) / Rate, static_cast<int>(i));
    return s;
}

// A sharp switch click: a decaying burst of noise and a short tone.
Samples click(double tone, std::uint32_t seed) {
    Noise n{seed};
    return make(0.06, [&](double t, int) {
        const double env = std::exp(-t * 160);
        return env * (0.6 * n.next() + 0.5 * std::sin(2 * Pi * tone * t));
    });
}

// A low thump with a rattle: the salvo jettison.
Samples thump() {
    Noise n{7};
    double low = 0;
    return make(0.7, [&](double t, int) {
        low += (n.next() - low) * 0.05;
        return std::exp(-t * 6) * (0.7 * std::sin(2 * Pi * (60 - 30 * t) * t) + 0.8 * low) +
               std::exp(-t * 30) * 0.3 * n.next();
    });
}

// Metal on concrete: noise bursts falling in pitch.
Samples crash() {
    Noise n{11};
    double band = 0;
    return make(1.4, [&](double t, int) {
        band += (n.next() - band) * (0.5 - 0.3 * std::min(t, 1.0));
        const double bursts = 0.5 + 0.5 * std::sin(2 * Pi * 9 * t) * std::sin(2 * Pi * 3.3 * t);
        return std::exp(-t * 2.2) * (0.9 * band * bursts + 0.25 * std::sin(2 * Pi * 90 * t));
    });
}

// A brake squeal: a wavering high tone over a hiss.
Samples squeal() {
    Noise n{13};
    return make(0.9, [&](double t, int) {
        const double env = std::min(1.0, t * 20) * std::min(1.0, (0.9 - t) * 10);
        const double f = 2200 + 120 * std::sin(2 * Pi * 7 * t);
        return env * (0.45 * std::sin(2 * Pi * f * t) + 0.15 * n.next());
    });
}

// Wind: filtered noise whose level swells twice; whole cycles, so that it loops cleanly.
Samples wind() {
    Noise n{17};
    double a = 0, b = 0;
    Samples s = make(2.0, [&](double t, int) {
        a += (n.next() - a) * 0.08;
        b += (a - b) * 0.08;
        return (0.6 + 0.4 * std::sin(2 * Pi * t)) * 3.0 * b;
    });
    // Cross-fade the ends so the loop has no click.
    const size_t fade = Rate / 10;
    for (size_t i = 0; i < fade; ++i) {
        const double k = static_cast<double>(i) / fade;
        s[i] = s[i] * k + s[s.size() - fade + i] * (1 - k);
    }
    s.resize(s.size() - fade);
    return s;
}

std::string wav(const Samples& samples) {
    double peak = 1e-9;
    for (double v : samples) peak = std::max(peak, std::fabs(v));
    const double gain = 0.9 / peak;
    std::string out;
    auto u32 = [&](std::uint32_t v) {
        for (int k = 0; k < 4; ++k) out += static_cast<char>(v >> (8 * k) & 0xFF);
    };
    auto u16 = [&](std::uint16_t v) {
        out += static_cast<char>(v & 0xFF);
        out += static_cast<char>(v >> 8);
    };
    const std::uint32_t data = static_cast<std::uint32_t>(samples.size() * 2);
    out += "RIFF";
    u32(36 + data);
    out += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(Rate);
    u32(Rate * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(data);
    for (double v : samples) {
        const long q = std::lround(std::clamp(v * gain, -1.0, 1.0) * 32767);
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(q)));
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen <outdir>\n");
        return 2;
    }
    const fs::path dir = argv[1];
    std::error_code ec;
    fs::create_directories(dir, ec);
    // The file names as the gauges name them; a lower-case spelling in a gauge ("vt482_setClick")
    // is the same file where names ignore case.
    const std::pair<const char*, Samples> sounds[] = {
        {"Vt482_SwClick.wav", click(1800, 3)},   {"Vt482_SetClick.wav", click(3200, 5)},
        {"Vt482_SalvJet.wav", thump()},          {"Vt482_gearcrash.wav", crash()},
        {"Vt482_Brakes_Sound.wav", squeal()},    {"Vt482_Wind_Slow.wav", wind()},
    };
    for (const auto& [name, samples] : sounds)
        if (!platform::write_if_changed(dir / name, wav(samples), nullptr)) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", (dir / name).string().c_str());
            return 1;
        }
    return 0;
}
