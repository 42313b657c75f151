// Every module carries only the code and data it uses: a lamp stays under 4 KiB beside its
// bitmaps and version resource, any other module under 10 KiB. The limits hold for the real
// modules (the windows build); the native build's position-independent objects are larger, and
// their table is printed only.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "module_sizes.h"
#include "test_config.h"

namespace {

constexpr std::uint32_t LampLimit = 4 * 1024;
constexpr std::uint32_t ModuleLimit = 10 * 1024;

// Modules that carry more by their nature: the HSI's twenty element records and its module
// variables are 8 KiB of data before any code; the head-up display's thirty-two records are
// 11.5 KiB, and it prints values computed in 64 bits beside its 32-bit ones, as the ambient
// display prints its Fahrenheit line, with the 64-bit printer (about 4 KiB of code).
struct Allowance {
    const char* name;
    std::uint32_t limit;
} constexpr Allowances[] = {
    {"Vt482_Ind_HSI", 16 * 1024},
    {"Hud_verde", 26 * 1024},
    {"Vt482_Ind_Amb_Inf", 15 * 1024},
};

std::uint32_t limit_of(const std::string& name, const std::set<std::string>& lamps) {
    for (const Allowance& a : Allowances)
        if (name == a.name) return a.limit;
    return lamps.count(name) ? LampLimit : ModuleLimit;
}

TEST(ModuleSize, EveryModuleStaysUnderItsLimit) {
    const std::set<std::string> lamps(std::begin(GaugeLampNames), std::end(GaugeLampNames));
    std::uint32_t sum = 0;
    std::printf("%-34s %6s %6s %6s %6s\n", "module", "code", "data", "total", "limit");
    for (const char* name : GaugeNames) {
        const module_sizes::Size size = module_sizes::of_file(std::string(GAUGE_MODULE_DIR) + "/" + name + ".gau");
        ASSERT_TRUE(size.read) << name << ": no section table read";
        const std::uint32_t limit = limit_of(name, lamps);
        std::printf("%-34s %6u %6u %6u %6u\n", name, size.code, size.data, size.total(), limit);
        EXPECT_GT(size.code, 0u) << name;
#if defined(_WIN32)
        EXPECT_LT(size.total(), limit) << name;
#endif
        sum += size.total();
    }
    std::printf("%-34s %20u\n", "all modules", sum);
}

}  // namespace
