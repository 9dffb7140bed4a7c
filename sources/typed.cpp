#include "sources/typed.h"

#include <vector>

namespace {

// Lays the emitted symbols into cells 0, 1, 2 ... The sequence has no cell beyond 4000:
// symbols past it are dropped, so the first 4001 are kept and the rest of the typed text
// simply has no effect (it stays in the input box).
class SymbolFill {
  public:
    explicit SymbolFill(Cells& cells) : cells_(cells) {}
    void emit(std::uint8_t code) {
        if (count_ < cellCount) cells_[static_cast<std::size_t>(count_++)] = code;
    }
    bool full() const { return count_ == cellCount; }
    int count() const { return count_; }

  private:
    Cells& cells_;
    int count_ = 0;
};

} // namespace

std::optional<std::string> patternFromText(std::string_view text) {
    std::string muster;
    bool haveDigits = false;
    // The run is reduced modulo 4000 one digit at a time, which gives the same remainder as
    // the whole number would, so a run of any length neither overflows nor needs a buffer.
    int run = 0;
    for (const char c : text) {
        const bool letter = c == 'L' || c == 'H';
        if (letter) {
            const std::size_t stars = haveDigits ? static_cast<std::size_t>(run == 0 ? 1 : run) : 0;
            if (muster.size() + stars + 1 > patternLimit) return std::nullopt;
            muster.append(stars, '*');
            haveDigits = false;
            run = 0;
        }
        if (c == 'L') {
            muster += '0';
        } else if (c == 'H') {
            muster += '1';
        } else if (c >= '0' && c <= '9') {
            run = (run * 10 + (c - '0')) % ringLength;
            haveDigits = true;
        }
    }
    return muster;
}

int storeBits(std::string_view text, Cells& cells) {
    SymbolFill fill(cells);
    for (const char c : text) {
        if (fill.full()) break;
        if (c == '1')
            fill.emit(codeOne);
        else if (c == '0')
            fill.emit(codeZero);
    }
    return fill.count();
}

int storeChars(std::string_view text, const CharCoding& coding, Cells& cells) {
    SymbolFill fill(cells);
    for (const char c : text) {
        if (fill.full()) break;
        const int value = static_cast<unsigned char>(c) - coding.codeBase;
        if (value > -1 && value < coding.codeRange) {
            int mask = coding.firstMask;
            for (int i = 0; i < coding.bitsPerChar; ++i) {
                fill.emit((value & mask) != 0 ? codeZero : codeOne);
                mask /= 2;
            }
        }
    }
    return fill.count();
}

int repeatedLength(const Cells& cells) {
    // The longest start of the cells that is also their end (a border) leaves the shortest
    // period: n less the border's length.
    std::vector<int> border(cells.size(), 0);
    for (std::size_t i = 1; i < cells.size(); ++i) {
        int k = border[i - 1];
        while (k > 0 && cells[i] != cells[static_cast<std::size_t>(k)])
            k = border[static_cast<std::size_t>(k - 1)];
        if (cells[i] == cells[static_cast<std::size_t>(k)]) ++k;
        border[i] = k;
    }
    // A few cells at the end that happen to equal the first ones are no repetition.
    constexpr int fewest = 64;
    return border.back() >= fewest ? cellCount - border.back() : cellCount;
}

void extendPeriodically(Cells& cells, int period) {
    if (period <= 0) return;
    for (int p = period; p < cellCount; ++p)
        cells[static_cast<std::size_t>(p)] = cells[static_cast<std::size_t>(p - period)];
}
