#pragma once

#include <array>
#include <bit>
#include <cstdint>

// The simulations' own generator (xoshiro256**, seeded by splitmix64): the comparisons with
// chance draw from it, and the random source's series is never touched. The same seed
// always gives the same numbers, so the same stretch always gets the same p.
class Stream {
  public:
    explicit Stream(std::uint64_t seed) {
        for (auto& s : s_) {
            seed += 0x9E3779B97F4A7C15ULL;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
            s = z ^ (z >> 31);
        }
    }
    std::uint64_t next() {
        const std::uint64_t result = std::rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = std::rotl(s_[3], 45);
        return result;
    }
    // Uniform in 0 .. n - 1 (n below 2^32).
    std::uint64_t below(std::uint64_t n) { return ((next() >> 32) * n) >> 32; }

  private:
    std::array<std::uint64_t, 4> s_{};
};
