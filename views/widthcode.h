#pragma once

#include <cstdint>
#include <vector>

// How many bits it takes to write down a stretch of the sequence read as lines of a width.
// Each cell is coded by an adaptive count of what followed the same neighbourhood before: the
// cells just before it in its line and the cells one, two and four lines up, a column either
// side, as coders of 1-bit pictures do, and what the cell's column held so far (margins,
// padding, shading), in the same code. At the true line length every vertical, slant and
// dither phase lies in that neighbourhood; a multiple sees only lines further up, which
// predict less. Every width codes the same cells, so the code lengths compare directly; what a
// width saves against the line alone is evidence in bits, and under chance a saving of d bits
// beyond what the line's own model has to learn has a chance of at most 2^-d.
//
// A neighbourhood of a few lines cannot tell a width one or two off, which shears the picture
// by a cell or two a line, from a slant. What a person sees there is what stays put over many
// lines: the columns (margins, padding, verticals, shading) and the grey of the picture four,
// eight and sixteen lines up. Both are read coarsely, so that a dither's phase does not count.

// The bits of a stretch of data, one byte a cell (1 for codeOne), with `before` cells of what
// came earlier in front (zeros where there was none).
struct CodedStretch {
    std::vector<std::uint8_t> bits;
    int before = 0; // the first coded cell
    int count = 0;  // how many cells are coded
};
// `first` .. first + count of `codes`, with up to `before` cells ahead of it as context.
CodedStretch codedStretch(const std::uint8_t* codes, int first, int count, int before);
// How many cells ahead of a stretch its readings at `width` look back.
int lookBack(int width);

struct LineCode {
    double lines = 0;      // bits under the best neighbourhood at the width
    double alone = 0;      // bits under the best model of the line alone (the same at every width)
    double order0 = 0;     // bits with one count for all cells
    double columns = 0;    // bits with each column counted on its own
    int aloneContexts = 1; // how many counts the best model of the line alone keeps
    // What the neighbourhood saves against the line alone, and the columns against one count.
    double lineSaving() const;
    double columnSaving() const { return order0 - columns; }
    // The better of the two savings beyond what its baseline could have paid for learning its
    // counts over `count` cells: so much a width may seem to save where the baseline is the
    // truth. Under chance it reaches d bits with a chance of at most 2^-d.
    double beyondChance(int count) const;
};
LineCode lineCode(const CodedStretch& s, int width);

// What stays put over many lines at `width`, in bits saved: the columns four cells wide, and
// the grey of each eight cells given the grey eight cells before and four, eight and sixteen
// lines up.
double alignment(const CodedStretch& s, int width);

// Where a picture of lines `width` long begins in the first `count` of `codes`: after a header
// (of a PBM, a BMP or any other file), whose cells the lines below them do not predict. Read
// backwards, each cell is coded by an adaptive count of what followed the same neighbourhood
// of cells after it and one and two lines below; the cells before a place h are coded by one
// count of their own instead, and the h with the shortest code is where the picture begins.
// Where the data run `toTheEnd` of a file, whose picture ends with a whole line, only the
// places a whole number of lines before the end are weighed (none when the lines fill the data
// from the first cell); otherwise a place is named only where it saves more bits than naming
// one among all costs. 0 for none.
int linesBegin(const std::uint8_t* codes, int count, int width, bool toTheEnd);
