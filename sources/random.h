#pragma once

#include <cstdint>

// The random series of the random source: uniform single-precision values in [0, 1),
// from a fixed seed, never reseeded, so every run of the program draws the same numbers.
// A 64-bit PCG step gives 32 bits; the top 24 of them times 2^-24 can never reach 1.0.
class RandomSeries {
  public:
    float next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        const auto x = static_cast<std::uint32_t>(((state_ >> 18) ^ state_) >> 27);
        const unsigned rot = static_cast<unsigned>(state_ >> 59);
        const std::uint32_t out = (x >> rot) | (x << ((32u - rot) & 31u));
        return static_cast<float>(out >> 8) * (1.0f / 16777216.0f);
    }

  private:
    std::uint64_t state_ = 0x5374726B746F6E21ULL; // fixed seed
};
