/*
 * Draws test pictures of ten kinds from a seeded std::mt19937 and turns each into the cells a file
 * would hold. sample(seed) picks the kind and the layout from the seed and draws the width and
 * height from the generator. It then calls draw, which hands over to one drawing function, and
 * file, which puts a PBM or BMP header as bits before the rows laid out by drawn::laidOut. Several
 * kinds shade a grey field (Shading, photo, shaded) and turn it to ink, either against a threshold
 * matrix or by diffuse. All random draws come from the one generator in a fixed order, so a seed
 * always gives the same picture, and moving any draw changes every later picture from that seed.
 */
#pragma once

// Pictures of many kinds drawn from a seed, for weighing the width view on pictures nobody
// tuned it to: the kinds a person meets in 1-bit files (line art, slanted strokes, pages of
// text, ordered and error-diffusion dithers, checkerboards, icons on a frame), at widths from
// 16 to 2048, laid out as a PBM or BMP file or as 0/1 text would hold them. No Qt.

#include "support/drawn.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace kinds {

using drawn::Bitmap;

enum class Kind {
    lineArt,
    thinSlants,
    thickSlants,
    textPage,
    ordered2,
    ordered4,
    diffusedShading,
    diffusedNoise,
    checkerboards,
    icons,
};
// The order matters: sample takes the kind at seed % 10 and the layout from seed / 10. Reordering
// or adding kinds changes the picture that every seed produces.
inline constexpr std::array allKinds{
    Kind::lineArt,  Kind::thinSlants,      Kind::thickSlants,   Kind::textPage,      Kind::ordered2,
    Kind::ordered4, Kind::diffusedShading, Kind::diffusedNoise, Kind::checkerboards, Kind::icons};

// The last return, the empty string, is reached only for a value outside the enumerators.
inline const char* kindName(Kind k) {
    switch (k) {
    case Kind::lineArt:
        return "line art";
    case Kind::thinSlants:
        return "thin slants";
    case Kind::thickSlants:
        return "thick slants";
    case Kind::textPage:
        return "text page";
    case Kind::ordered2:
        return "ordered 2x2";
    case Kind::ordered4:
        return "ordered 4x4";
    case Kind::diffusedShading:
        return "diffused shading";
    case Kind::diffusedNoise:
        return "diffused photo";
    case Kind::checkerboards:
        return "checkerboards";
    case Kind::icons:
        return "icons on a frame";
    }
    return "";
}

using Gen = std::mt19937;

// Gives a real number in [a, b). Each call advances the shared generator, so the order of calls
// fixes the picture.
inline double uniform(Gen& g, double a, double b) {
    return std::uniform_real_distribution<double>(a, b)(g);
}
// Both ends are included: between(g, 2, 5) can return 2, 3, 4 or 5.
inline int between(Gen& g, int a, int b) {
    return std::uniform_int_distribution<int>(a, b)(g);
}

// A smooth grey 0 .. 1: a slanted ramp with a few soft discs.
struct Shading {
    // Dividing the ramp by w and h keeps the change of 0.5 * (ax * x + ay * y) to at most 0.5
    // along each side, whatever the picture size.
    double ax = 0, ay = 0, base = 0;
    struct Disc {
        double x, y, r, dark;
    };
    std::vector<Disc> discs;
    // Draws the angle, the base and then 1 to 4 discs, in that order. Each disc gets a centre in
    // the picture, a radius of 0.1 to 0.4 of the shorter side and a strength in -0.4 .. 0.4. A
    // negative strength lightens.
    Shading(Gen& g, int w, int h) {
        const double angle = uniform(g, 0, 6.2832);
        ax = std::cos(angle) / w;
        ay = std::sin(angle) / h;
        base = uniform(g, 0.2, 0.5);
        for (int k = between(g, 1, 4); k > 0; --k)
            discs.push_back({uniform(g, 0, w), uniform(g, 0, h),
                             uniform(g, 0.1, 0.4) * std::min(w, h), uniform(g, -0.4, 0.4)});
    }
    // Adds a Gaussian bump for each disc, equal to d.dark at its centre and d.dark / e at distance
    // d.r. The clamp keeps every threshold test inside 0 .. 1.
    double at(int x, int y) const {
        double v = base + 0.5 * (ax * x + ay * y);
        for (const Disc& d : discs) {
            const double dx = x - d.x, dy = y - d.y;
            v += d.dark * std::exp(-(dx * dx + dy * dy) / (d.r * d.r));
        }
        return std::clamp(v, 0.0, 1.0);
    }
};

// Photograph-like grey: smooth noise of several sizes added up, and a little fine grain.
inline std::vector<double> photo(Gen& g, int w, int h) {
    std::vector<double> v(static_cast<std::size_t>(w * h), 0.5);
    for (int cell : {64, 24, 8}) {
        // The lattice has a point every cell pixels, and the two extra columns and rows keep ix +
        // 1 and iy + 1 inside the grid. With w = 100 and cell = 64, gw = 3, and x = 99 gives ix =
        // 1 and ix + 1 = 2.
        const int gw = w / cell + 2, gh = h / cell + 2;
        std::vector<double> grid(static_cast<std::size_t>(gw * gh));
        for (double& x : grid) x = uniform(g, -0.25, 0.25);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Bilinear interpolation between the four lattice values around the pixel. tx and
                // ty give the pixel's place inside the lattice square.
                const double fx = static_cast<double>(x) / cell, fy = static_cast<double>(y) / cell;
                const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
                const double tx = fx - ix, ty = fy - iy;
                auto at = [&](int a, int b) { return grid[static_cast<std::size_t>(b * gw + a)]; };
                const double top = at(ix, iy) * (1 - tx) + at(ix + 1, iy) * tx;
                const double bottom = at(ix, iy + 1) * (1 - tx) + at(ix + 1, iy + 1) * tx;
                v[static_cast<std::size_t>(y * w + x)] += top * (1 - ty) + bottom * ty;
            }
    }
    // Three layers of ±0.25 around 0.5 can leave 0 .. 1, so the grain is added and then everything
    // is clamped.
    for (double& x : v) x = std::clamp(x + uniform(g, -0.05, 0.05), 0.0, 1.0);
    return v;
}

// Floyd and Steinberg's error diffusion of a grey picture.
inline Bitmap diffuse(std::vector<double> v, int w, int h) {
    // The grey field is taken by value, so the spread error changes only this copy. Callers move
    // their vector in.
    Bitmap b(w, h);
    // Error pushed past an edge is dropped. Pixels are visited row by row, so every pixel that
    // receives error is still undecided.
    auto spread = [&](int x, int y, double e) {
        if (b.inside(x, y)) v[static_cast<std::size_t>(y * w + x)] += e;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double g = v[static_cast<std::size_t>(y * w + x)];
            // A value above 0.5 becomes ink. Its error goes forward as 7/16 to the right, 3/16
            // below left, 5/16 below and 1/16 below right, which adds up to all of it. Example:
            // 0.7 becomes ink, e = -0.3, and the pixel to the right loses 0.13125.
            const bool black = g > 0.5;
            b.set(x, y, black);
            const double e = g - (black ? 1 : 0);
            spread(x + 1, y, e * 7 / 16);
            spread(x - 1, y + 1, e * 3 / 16);
            spread(x, y + 1, e * 5 / 16);
            spread(x + 1, y + 1, e * 1 / 16);
        }
    return b;
}

inline std::vector<double> shaded(Gen& g, int w, int h) {
    const Shading s(g, w, h);
    std::vector<double> v(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) v[static_cast<std::size_t>(y * w + x)] = s.at(x, y);
    return v;
}

inline Bitmap orderedDither(Gen& g, int w, int h, int size) {
    static const int bayer4[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    const Shading s(g, w, h);
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int t = size == 2 ? bayer4[y % 2 * 2][x % 2 * 2] / 4 : bayer4[y % 4][x % 4];
            // With size 4 each pixel's threshold is (t + 0.5) / 16 for its table entry t: t = 0
            // gives 0.03125 and t = 15 gives 0.96875. The pixel is ink when the shading lies above
            // its threshold.
            b.set(x, y, s.at(x, y) > (t + 0.5) / (size * size));
        }
    return b;
}

// Parallel strokes slanted one way crossed by strokes slanted the other, in a frame.
inline Bitmap slants(Gen& g, int w, int h, bool thick) {
    Bitmap b(w, h);
    // A thin pen takes no random draw, so the two slant kinds use the generator differently from
    // here on.
    const double pen = thick ? uniform(g, 3, 6) : 1;
    for (int side = 0; side < 2; ++side) {
        const double angle = uniform(g, 0.3, 1.3) * (side == 0 ? 1 : -1);
        const double dx = std::cos(angle), dy = std::sin(angle);
        // The spacing leaves at least four pixels beside the pen. The upper bound never falls
        // below pen + 5, so even a small picture has a range to draw from.
        const double gap = uniform(g, pen + 4, std::max(pen + 5, std::min(w, h) / 3.0));
        // Each line sits k away from the centre along the normal (-dy, dx) and runs reach pixels
        // in both directions, so it crosses the whole picture. set drops the parts that fall
        // outside.
        const double reach = w + h;
        // Lines k: points p with (p - origin) . normal = k * gap.
        for (double k = -reach; k <= reach; k += gap) {
            const double nx = -dy, ny = dx;
            const double cx = w / 2.0 + nx * k, cy = h / 2.0 + ny * k;
            drawn::stroke(b, cx - dx * reach, cy - dy * reach, cx + dx * reach, cy + dy * reach,
                          pen);
        }
    }
    for (int x = 0; x < w; ++x) b.set(x, 0), b.set(x, h - 1);
    for (int y = 0; y < h; ++y) b.set(0, y), b.set(w - 1, y);
    return b;
}

inline Bitmap lineArt(Gen& g, int w, int h) {
    Bitmap b(w, h);
    const double pen = uniform(g, 1, 2.5);
    // Draws 3 to 8 shapes: a circle of 72 straight segments (0), the outline of a square of side
    // 2r (1), or an open path of 2 to 6 segments between random points (2). Shapes may run past
    // the edges, and set clips them.
    for (int k = between(g, 3, 8); k > 0; --k) {
        const int shape = between(g, 0, 2);
        const double cx = uniform(g, 0, w), cy = uniform(g, 0, h);
        const double r = uniform(g, 0.05, 0.35) * std::min(w, h);
        if (shape == 0) {
            double px = cx + r, py = cy;
            for (int t = 1; t <= 72; ++t) {
                const double x = cx + r * std::cos(t * 0.08727), y = cy + r * std::sin(t * 0.08727);
                drawn::stroke(b, px, py, x, y, pen);
                px = x, py = y;
            }
        } else if (shape == 1) {
            drawn::stroke(b, cx - r, cy - r, cx + r, cy - r, pen);
            drawn::stroke(b, cx + r, cy - r, cx + r, cy + r, pen);
            drawn::stroke(b, cx + r, cy + r, cx - r, cy + r, pen);
            drawn::stroke(b, cx - r, cy + r, cx - r, cy - r, pen);
        } else {
            double px = uniform(g, 0, w), py = uniform(g, 0, h);
            for (int s = between(g, 2, 6); s > 0; --s) {
                const double x = uniform(g, 0, w), y = uniform(g, 0, h);
                drawn::stroke(b, px, py, x, y, pen);
                px = x, py = y;
            }
        }
    }
    return b;
}

// Lines of words in a font of its own: letters of a size drawn from the seed, each a few
// strokes (stems, bars, diagonals), ragged on the right.
inline Bitmap textPage(Gen& g, int w, int h) {
    Bitmap b(w, h);
    const int cw = between(g, 4, 9), ch = between(g, 6, 14);
    // The coin for a two-pixel pen is drawn only when cw >= 7, so a narrow font takes one draw
    // fewer from g.
    const double pen = cw >= 7 && between(g, 0, 1) == 1 ? 2 : 1;
    std::vector<Bitmap> font;
    // Each of the 26 glyphs gets 2 to 4 picks, with repetition, from the eight strokes: three
    // stems, three bars and two diagonals. A stroke picked twice is simply drawn twice.
    for (int letter = 0; letter < 26; ++letter) {
        Bitmap f(cw, ch);
        const double r = cw - 1.0, m = ch / 2.0, e = ch - 1.0;
        const double strokes[8][4] = {{0, 0, 0, e}, {r, 0, r, e}, {r / 2, 0, r / 2, e},
                                      {0, 0, r, 0}, {0, m, r, m}, {0, e, r, e},
                                      {0, e, r, 0}, {0, 0, r, e}};
        for (int k = between(g, 2, 4); k > 0; --k) {
            const auto& st = strokes[between(g, 0, 7)];
            drawn::stroke(f, st[0], st[1], st[2], st[3], pen);
        }
        font.push_back(f);
    }
    const int lead = ch + between(g, 2, ch / 2 + 3);
    const int margin = between(g, 2, std::max(3, w / 12));
    for (int top = margin; top + ch <= h - margin; top += lead) {
        int x = margin;
        const int right = w - margin - between(g, 0, std::max(1, w / 8));
        while (true) {
            const int letters = between(g, 1, 10);
            // A word needs letters * (cw + 1) pixels, and the first word that would cross right
            // ends the line. Example: cw = 5 gives a letter pitch of 6, so a 4-letter word needs
            // 24 pixels. One blank cell follows each word.
            if (x + letters * (cw + 1) > right) break;
            for (int l = 0; l < letters; ++l, x += cw + 1) {
                const Bitmap& f = font[static_cast<std::size_t>(between(g, 0, 25))];
                for (int dy = 0; dy < ch; ++dy)
                    for (int dx = 0; dx < cw; ++dx)
                        if (f.at(dx, dy)) b.set(x + dx, top + dy);
            }
            x += cw + 1;
        }
    }
    return b;
}

inline Bitmap checkerboards(Gen& g, int w, int h) {
    Bitmap b(w, h);
    // Draws 2 to 5 patches, each starting at a random pixel and cut off at the right and bottom
    // edges. set writes the white squares as well as the black ones, so a later patch replaces an
    // earlier one where they overlap.
    for (int k = between(g, 2, 5); k > 0; --k) {
        const int x0 = between(g, 0, w - 1), y0 = between(g, 0, h - 1);
        const int x1 = std::min(w, x0 + between(g, w / 6 + 2, w / 2 + 2));
        const int y1 = std::min(h, y0 + between(g, h / 6 + 2, h / 2 + 2));
        const int square = between(g, 1, 6);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) b.set(x, y, (x / square + y / square) % 2 == 0);
    }
    for (int x = 0; x < w; ++x) b.set(x, 0), b.set(x, h - 1);
    for (int y = 0; y < h; ++y) b.set(0, y), b.set(w - 1, y);
    return b;
}

// Small shapes in a grid inside a frame, shaded by error diffusion as icons converted to
// 1 bit are.
inline Bitmap icons(Gen& g, int w, int h) {
    // This is a grey field, not ink: 0.9 is the light ground before diffusion and inversion.
    std::vector<double> v(static_cast<std::size_t>(w * h), 0.9);
    const int frame = between(g, 1, std::max(1, std::min(w, h) / 16));
    // The icon cell is at least 8 pixels on a side. The grid places only whole cells inside the
    // frame, so strips left at the right and bottom stay plain ground.
    const int cell = between(g, std::max(8, std::min(w, h) / 6), std::max(9, std::min(w, h) / 2));
    const Shading s(g, w, h);
    for (int gy = frame; gy + cell <= h - frame; gy += cell)
        for (int gx = frame; gx + cell <= w - frame; gx += cell) {
            const int shape = between(g, 0, 2);
            const double tone = uniform(g, 0, 0.7);
            const double r = cell * uniform(g, 0.25, 0.45);
            const double cx = gx + cell / 2.0, cy = gy + cell / 2.0;
            for (int y = gy; y < gy + cell; ++y)
                for (int x = gx; x < gx + cell; ++x) {
                    const double dx = x - cx, dy = y - cy;
                    // Shape 0 is a disc and shape 1 a square. Shape 2 is a triangle whose
                    // half-width shrinks from r at the top to 0 at the bottom, so it points down.
                    const bool in = shape == 0 ? dx * dx + dy * dy < r * r
                                    : shape == 1
                                        ? std::abs(dx) < r && std::abs(dy) < r
                                        : std::abs(dx) < r - (dy + r) / 2 && std::abs(dy) < r;
                    // A tone below 0.7, times the clamped shading, times 1.4 keeps icon greys
                    // under 0.98.
                    if (in) v[static_cast<std::size_t>(y * w + x)] = tone * s.at(x, y) * 1.4;
                }
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x < frame || y < frame || x >= w - frame || y >= h - frame)
                v[static_cast<std::size_t>(y * w + x)] = 0;
    // diffuse marks values above 0.5 as ink, and the inversion turns this around, so low grey,
    // such as the zeroed frame, comes out as ink.
    Bitmap b = diffuse(std::move(v), w, h);
    // Diffusion writes black for dark: a frame of ink, shapes shaded in it.
    for (auto& i : b.ink) i = i ? 0 : 1;
    return b;
}

// The final blank bitmap is reached only for a value outside the enumerators.
inline Bitmap draw(Kind k, Gen& g, int w, int h) {
    switch (k) {
    case Kind::lineArt:
        return lineArt(g, w, h);
    case Kind::thinSlants:
        return slants(g, w, h, false);
    case Kind::thickSlants:
        return slants(g, w, h, true);
    case Kind::textPage:
        return textPage(g, w, h);
    case Kind::ordered2:
        return orderedDither(g, w, h, 2);
    case Kind::ordered4:
        return orderedDither(g, w, h, 4);
    case Kind::diffusedShading:
        return diffuse(shaded(g, w, h), w, h);
    case Kind::diffusedNoise:
        return diffuse(photo(g, w, h), w, h);
    case Kind::checkerboards:
        return checkerboards(g, w, h);
    case Kind::icons:
        return icons(g, w, h);
    }
    return Bitmap(w, h);
}

// An icon as the usual conversion to 1 bit gives it: a shaded emblem (a disc lit from one
// side, a dark ring, a light bar across) on a light ground, dithered by error diffusion.
inline Bitmap ditheredIcon(int size) {
    // For each pixel a later test overrides an earlier one: ground, then disc, then ring, then
    // bar. Distances are divided by size, so the disc reaches 0.42 of the side from the centre and
    // the ring lies at 0.3 to 0.36.
    std::vector<double> v(static_cast<std::size_t>(size * size));
    const double c = size / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double dx = x - c, dy = y - c, r = std::hypot(dx, dy) / size;
            double g = 0.92 - 0.1 * y / size;
            if (r < 0.42) g = 0.25 + 0.6 * (dx + dy + size) / (2.0 * size);
            if (r > 0.3 && r < 0.36) g = 0.1;
            if (std::abs(dx - dy) < size * 0.05 && r < 0.3) g = 0.95;
            v[static_cast<std::size_t>(y * size + x)] = g;
        }
    return diffuse(std::move(v), size, size);
}

enum class FileLayout { pbm, bmp, text };
inline constexpr std::array allLayouts{FileLayout::pbm, FileLayout::bmp, FileLayout::text};
inline const char* layoutName(FileLayout l) {
    return l == FileLayout::pbm ? "PBM" : l == FileLayout::bmp ? "BMP" : "0/1 text";
}
inline drawn::Layout rowLayout(FileLayout l) {
    return l == FileLayout::pbm   ? drawn::Layout::pbm
           : l == FileLayout::bmp ? drawn::Layout::bmp
                                  : drawn::Layout::text;
}

// Pushes eight cells per byte, highest bit first. Only the low eight bits of byte are read.
inline void pushByte(std::vector<std::uint8_t>& c, unsigned byte) {
    for (int i = 7; i >= 0; --i) c.push_back(((byte >> i) & 1) != 0 ? codeOne : codeZero);
}

// The file's symbols: a PBM and a BMP file with their headers, rows as the format pads them.
inline std::vector<std::uint8_t> file(const Bitmap& b, FileLayout l) {
    std::vector<std::uint8_t> c;
    if (l == FileLayout::pbm) {
        // Each character of the header text is pushed as one byte. The std::string holds no
        // terminating zero, so none is pushed.
        for (char ch : "P4\n" + std::to_string(b.width) + " " + std::to_string(b.height) + "\n")
            pushByte(c, static_cast<unsigned char>(ch));
    } else if (l == FileLayout::bmp) {
        const unsigned row =
            static_cast<unsigned>(drawn::rowLength(b.width, drawn::Layout::bmp) / 8);
        // The header bytes pushed below come to 18 + 8 + 4 + 24 + 8 = 62, so size counts the
        // header plus the row bytes. Width 100 pads to 128 bits, 16 bytes a row, so height 64
        // gives 62 + 1024 = 1086.
        const unsigned size = 62 + row * static_cast<unsigned>(b.height);
        const unsigned header[] = {'B', 'M', size, size >> 8, size >> 16, size >> 24, 0, 0, 0,
                                   0,   62,  0,    0,         0,          40,         0, 0, 0};
        // The & 0xFF keeps only one byte of each shifted size value.
        for (unsigned h : header) pushByte(c, h & 0xFF);
        // Width and height go out as four bytes each, low byte first.
        for (unsigned v : {static_cast<unsigned>(b.width), static_cast<unsigned>(b.height)})
            for (int k = 0; k < 4; ++k) pushByte(c, (v >> (8 * k)) & 0xFF);
        for (unsigned h : {1u, 0u, 1u, 0u}) pushByte(c, h);
        for (int k = 0; k < 24; ++k) pushByte(c, 0);
        for (unsigned h : {0u, 0u, 0u, 0u, 255u, 255u, 255u, 0u}) pushByte(c, h);
    }
    // The rows follow drawn::laidOut: BMP bottom row first and padded to 32 bits, PBM padded to
    // whole bytes, text unpadded.
    const std::vector<std::uint8_t> rows = drawn::laidOut(b, rowLayout(l));
    c.insert(c.end(), rows.begin(), rows.end());
    return c;
}

// One test picture: its kind and layout in turn, its size and drawing from `seed`, widths spread
// evenly on a logarithmic scale from 16 to 2048, at most 2 Mbit.
struct Sample {
    Kind kind;
    FileLayout layout;
    int width = 0, height = 0;
    // The padded row in bits: for width 100 it is 104 for PBM, 128 for BMP and 100 for text. It
    // counts only the rows, and the header in codes comes before them.
    int rowLength = 0; // what a reader of the file sets as the line width
    std::vector<std::uint8_t> codes;
};

inline Sample sample(unsigned seed) {
    Gen g(seed);
    Sample s;
    // Kinds and layouts in turn, so that every few hundred seeds weigh them alike.
    s.kind = allKinds[seed % allKinds.size()];
    // The layout index is seed / 10 % 3, so seeds 0..9 are PBM, 10..19 BMP and 20..29 text. Each
    // block of 30 seeds holds every kind and layout pair once: seed 23 is a text page laid out as
    // 0/1 text.
    s.layout = allLayouts[seed / allKinds.size() % allLayouts.size()];
    // The width is 2 to the power u, with u drawn in [4, 11) and rounded, giving 16 up to 2048,
    // even on a logarithmic scale.
    s.width = static_cast<int>(std::lround(std::exp2(uniform(g, 4, 11))));
    // This is the tallest picture whose BMP-padded rows stay under 2^21 bits. Width 100 pads to
    // 128, so longest = 16384 - 1 = 16383. Width 2048 gives 1023, which caps heights drawn from
    // 1024 to 3072.
    const int longest = (1 << 21) / drawn::rowLength(s.width, drawn::Layout::bmp) - 1;
    s.height = std::clamp(static_cast<int>(s.width * uniform(g, 0.5, 1.5)), 64, longest);
    const Bitmap b = draw(s.kind, g, s.width, s.height);
    s.rowLength = drawn::rowLength(s.width, rowLayout(s.layout));
    s.codes = file(b, s.layout);
    return s;
}

} // namespace kinds
