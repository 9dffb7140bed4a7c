#pragma once

// Pictures drawn by code for the tests of the width view, and the ways a file lays out the
// rows of a 1-bit picture: each a sequence of cell codes, a black pixel as codeOne.

#include "core/cells.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace drawn {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> ink; // row by row, 1 for black

    Bitmap(int w, int h) : width(w), height(h), ink(static_cast<std::size_t>(w * h), 0) {}
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    void set(int x, int y, bool black = true) {
        if (inside(x, y)) ink[static_cast<std::size_t>(y * width + x)] = black ? 1 : 0;
    }
    bool at(int x, int y) const { return ink[static_cast<std::size_t>(y * width + x)] != 0; }
};

// A round pen of diameter `thick` along the segment from (x0, y0) to (x1, y1).
inline void stroke(Bitmap& b, double x0, double y0, double x1, double y1, double thick) {
    const double length = std::hypot(x1 - x0, y1 - y0);
    const int steps = std::max(1, static_cast<int>(length * 2));
    const double r = thick / 2;
    for (int s = 0; s <= steps; ++s) {
        const double x = x0 + (x1 - x0) * s / steps;
        const double y = y0 + (y1 - y0) * s / steps;
        for (int dy = static_cast<int>(-r - 1); dy <= r + 1; ++dy)
            for (int dx = static_cast<int>(-r - 1); dx <= r + 1; ++dx)
                if (dx * dx + dy * dy <= r * r + 0.25)
                    b.set(static_cast<int>(std::lround(x)) + dx,
                          static_cast<int>(std::lround(y)) + dy);
    }
}

// A knot-like drawing: interlaced loops of slanted strokes in both directions, inside a
// white margin, as a scaled line drawing has them.
inline Bitmap knot(int width, int height, double thick) {
    Bitmap b(width, height);
    const double cx = width / 2.0, cy = height / 2.0;
    const double rx = width * 0.42, ry = height * 0.42;
    for (int lobe = 0; lobe < 3; ++lobe) {
        const double turn = lobe * 2.0944;
        double px = 0, py = 0;
        for (int k = 0; k <= 360; ++k) {
            const double t = k * 3.14159265 / 180;
            // A trefoil seen from above, squeezed into the picture.
            const double r = 0.55 + 0.45 * std::cos(3 * t + turn);
            const double x = cx + rx * r * std::cos(t);
            const double y = cy + ry * r * std::sin(t);
            if (k > 0) stroke(b, px, py, x, y, thick);
            px = x;
            py = y;
        }
    }
    return b;
}

// A grey level 0 .. 1 over the picture: a gradient from left to right with a dark disc.
inline double grey(int x, int y, int width, int height) {
    const double g = 0.1 + 0.8 * x / std::max(1, width - 1);
    const double dx = x - width * 0.6, dy = y - height * 0.5;
    return dx * dx + dy * dy < width * height * 0.04 ? std::min(1.0, g + 0.35) : g;
}

// The grey picture shaded with the 2 x 2 ordered dither, or with a checkerboard where the
// grey lies between a third and two thirds (black below, white above).
inline Bitmap ordered(int width, int height) {
    static const double thresholds[2][2] = {{0.125, 0.625}, {0.875, 0.375}};
    Bitmap b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            b.set(x, y, grey(x, y, width, height) > thresholds[y % 2][x % 2]);
    return b;
}

inline Bitmap checkerboard(int width, int height) {
    Bitmap b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double g = grey(x, y, width, height);
            b.set(x, y, g > 2.0 / 3 || (g > 1.0 / 3 && (x + y) % 2 == 0));
        }
    return b;
}

// The grey picture shaded by error diffusion (Floyd and Steinberg).
inline Bitmap diffused(int width, int height) {
    Bitmap b(width, height);
    std::vector<double> g(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            g[static_cast<std::size_t>(y * width + x)] = grey(x, y, width, height);
    auto spread = [&](int x, int y, double e) {
        if (b.inside(x, y)) g[static_cast<std::size_t>(y * width + x)] += e;
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double v = g[static_cast<std::size_t>(y * width + x)];
            const bool black = v > 0.5;
            b.set(x, y, black);
            const double e = v - (black ? 1 : 0);
            spread(x + 1, y, e * 7 / 16);
            spread(x - 1, y + 1, e * 3 / 16);
            spread(x, y + 1, e * 5 / 16);
            spread(x + 1, y + 1, e * 1 / 16);
        }
    return b;
}

// Lines of text: letters of 6 x 9 pixels with a pixel between them, words of 2 to 9
// letters, lines 13 pixels apart and ragged on the right, inside a margin.
inline Bitmap text(int width, int height, unsigned seed) {
    Bitmap b(width, height);
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> letterPixel(0, 99), wordLength(2, 9);
    const int margin = 6;
    for (int top = margin; top + 9 <= height - margin; top += 13) {
        int x = margin;
        const int right = width - margin - static_cast<int>(gen() % 12);
        while (true) {
            const int letters = wordLength(gen);
            if (x + letters * 7 > right) break;
            for (int l = 0; l < letters; ++l, x += 7)
                for (int dy = 0; dy < 9; ++dy)
                    for (int dx = 0; dx < 6; ++dx)
                        // Strokes rather than noise: columns 0 and 4 and rows 0, 4, 8 often.
                        if (letterPixel(gen) < ((dx % 4 == 0 || dy % 4 == 0) ? 55 : 10))
                            b.set(x + dx, top + dy);
            x += 7;
        }
    }
    return b;
}

enum class Layout {
    pbm,  // rows top down, padded to whole bytes, the leftmost pixel in the highest bit
    bmp,  // rows bottom up, padded to 32 bits, the leftmost pixel in the highest bit
    text, // 0/1 text read as symbols: rows top down, no padding
    xbm,  // rows top down, padded to whole bytes, the leftmost pixel in the lowest bit
};

// The row length a reader of the file would set: the padded row.
inline int rowLength(int width, Layout layout) {
    switch (layout) {
    case Layout::bmp:
        return (width + 31) / 32 * 32;
    case Layout::text:
        return width;
    default:
        return (width + 7) / 8 * 8;
    }
}

// The picture's bits as the file holds them, as cells.
inline std::vector<std::uint8_t> laidOut(const Bitmap& b, Layout layout) {
    const int row = rowLength(b.width, layout);
    std::vector<std::uint8_t> cells;
    cells.reserve(static_cast<std::size_t>(row * b.height));
    for (int r = 0; r < b.height; ++r) {
        const int y = layout == Layout::bmp ? b.height - 1 - r : r;
        for (int byte = 0; byte < row; byte += 8)
            for (int i = 0; i < std::min(8, row - byte); ++i) {
                // Read from the highest bit, an XBM byte gives its eight pixels mirrored.
                const int x = layout == Layout::xbm ? byte + 7 - i : byte + i;
                cells.push_back(x < b.width && b.at(x, y) ? codeOne : codeZero);
            }
    }
    return cells;
}

} // namespace drawn
