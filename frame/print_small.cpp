// The digits of the gauges' small values, shared by every format a module prints. Apart from
// the printers' general routines, which are kept small, so that this one is kept fast.
#include "frame/convert.h"

namespace frame {

using u32 = std::uint32_t;

std::uint32_t small_digits(std::uint32_t bits, std::uint32_t precision, char (&digits)[digits::SmallDigits]) {
    char* const end = digits + sizeof digits;
    return static_cast<u32>(end - digits::scaled_digits(digits::small_scaled(bits, precision), precision, end));
}

std::uint32_t small_digits(std::uint64_t bits, std::uint32_t precision, char (&digits)[digits::SmallDigits]) {
    char* const end = digits + sizeof digits;
    return static_cast<u32>(end - digits::scaled_digits(digits::small_scaled(bits, precision), precision, end));
}

}  // namespace frame
