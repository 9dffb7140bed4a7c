#pragma once

#include <cstdint>

// The colours of the charts, as 0xRRGGBB. Kernels that lay out a chart name them, and the
// window draws with the same values. A new view picks a colour here, not a literal.
namespace colour {
inline constexpr std::uint32_t black = 0x000000;
inline constexpr std::uint32_t lightRed = 0xFF8080;
inline constexpr std::uint32_t green = 0x00C000;
inline constexpr std::uint32_t magenta = 0xFF00FF;
// What chance alone would give, drawn over any chart (no chart uses it for anything else).
inline constexpr std::uint32_t chance = 0x0000FF;
} // namespace colour
