/*
 * Reads an imported file as a window of cells without loading all of it. lookAtFile takes a first
 * look and, while the bytes may still be 0/1 text, the rest up to importScanLimit; scanImport then
 * decides the form and the symbol count. fileSource turns that look into a FileSource, recording
 * digit marks for a 0/1 text and clamping the position. readSymbols asks the caller's FileReader
 * for just the bytes behind the wanted symbols and reports a refused, shrunk or changed file;
 * readCells wraps it for the window. The rest parses typed positions and formats the status line.
 */
#include "filesource.h"

#include "core/say.h"
#include "sources/typed.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace {

// Only "0" and "1" are symbols here; other characters between them are passed over.
bool isDigit(char c) {
    return c == '0' || c == '1';
}

// Where the file ends as one read saw it: a read that got fewer bytes than it asked for met
// the end, whatever size the file claims (some files say more than they hold).
long long endSeen(const FileBytes& got, long long offset, std::size_t asked) {
    const long long reached = offset + static_cast<long long>(got.bytes.size());
    // A short read met the end: asking 65536 bytes at offset 0 and getting 1000 gives 1000, even
    // when the file claims 5000.
    if (got.bytes.size() < asked) return reached;
    // A full read cannot see the end, so the claimed size is kept, but never less than what was
    // actually read.
    return std::max(got.size, reached);
}

// The eight cell codes of every byte value, in either bit order.
using ByteCodes = std::array<std::array<std::uint8_t, 8>, 256>;
// For value 0x80 the high-first row has codeOne at k = 0, and the low-first row has it at k = 7.
constexpr ByteCodes byteCodes(bool lowFirst) {
    ByteCodes table{};
    for (int value = 0; value < 256; ++value)
        for (int k = 0; k < 8; ++k)
            table[static_cast<std::size_t>(value)][static_cast<std::size_t>(k)] =
                (value >> (lowFirst ? k : 7 - k)) & 1 ? codeOne : codeZero;
    return table;
}
// Built at compile time, so readSymbols copies ready codes per byte instead of shifting out each
// bit.
constexpr ByteCodes highFirstCodes = byteCodes(false);
constexpr ByteCodes lowFirstCodes = byteCodes(true);

// A file of 1000 symbols gives 1000; a longer one gives cellCount.
long long symbolsTaken(const FileSource& source) {
    return std::min<long long>(source.scan.symbols, cellCount);
}

} // namespace

FileLook lookAtFile(const FileReader& read) {
    FileLook look;
    FileBytes first = read(0, importFirstLook);
    if (first.refused != 0) {
        look.refused = first.refused;
        return look;
    }
    // The size this read saw, so a file that claims more than it holds is not read on past its
    // end.
    long long size = endSeen(first, 0, importFirstLook);
    look.head = std::move(first.bytes);
    look.scan = scanImport(look.head, size);
    // A binary file shows itself within the first look; only what is 0/1 text so far is
    // scanned on.
    const bool open =
        look.scan.form == ImportForm::digits || look.scan.problem == ImportProblem::noDigit;
    // A first read that came back short already set size to head.size(), so a small file is never
    // read twice. Example: a 64 KiB head asks for importScanLimit - 65536 more bytes, bringing the
    // head to 1 MiB.
    if (open && size > static_cast<long long>(look.head.size())) {
        const auto offset = static_cast<long long>(look.head.size());
        const std::size_t asked = importScanLimit - look.head.size();
        FileBytes rest = read(offset, asked);
        // The refusal is returned with the first look's head and scan still in place.
        if (rest.refused != 0) {
            look.refused = rest.refused;
            return look;
        }
        size = endSeen(rest, offset, asked);
        look.head += rest.bytes;
        // The whole head is scanned again, since a non-digit after the first look turns the form
        // into bytes.
        look.scan = scanImport(look.head, size);
    }
    return look;
}

FileSource fileSource(std::string name, const FileLook& look, BitOrder order, long long position) {
    FileSource source;
    source.name = std::move(name);
    source.scan = look.scan;
    source.order = order;
    // Marks are kept only for a 0/1 text without problem; a byte file leaves digitMarks empty.
    if (look.scan.problem == ImportProblem::none && look.scan.form == ImportForm::digits) {
        const std::size_t end = std::min(look.scan.scanned, look.head.size());
        long long digits = 0;
        for (std::size_t i = 0; i < end; ++i) {
            if (!isDigit(look.head[i])) continue;
            // Digits 0, 4096, 8192 ... each record the byte offset where they stand; blanks and a
            // byte order mark are not counted.
            if (digits % digitMarkStep == 0) source.digitMarks.push_back(static_cast<long long>(i));
            ++digits;
        }
    }
    // A stored position beyond the file, or a negative one, lands within 0 .. lastPosition.
    source.position = clampedPosition(source, position);
    return source;
}

long long lastPosition(const FileSource& source) {
    return lastImportStart(source.scan);
}

long long clampedPosition(const FileSource& source, long long wanted) {
    return std::clamp<long long>(wanted, 0, lastPosition(source));
}

bool canMove(const FileSource& source) {
    // A file of cellCount symbols or fewer has lastPosition 0, so it cannot move.
    return source.scan.problem == ImportProblem::none && lastPosition(source) > 0;
}

bool hasBitOrder(const FileSource& source) {
    return source.scan.problem == ImportProblem::none && source.scan.form == ImportForm::bits;
}

bool repeats(const FileSource& source) {
    return source.scan.problem == ImportProblem::none && source.scan.symbols < cellCount;
}

long long nextSection(const FileSource& source) {
    const long long last = lastPosition(source);
    // Never steps past the last position. With sections of 4001 symbols and last at 10 000: from 5
    // 000 it goes to 9 001, from 6 000 straight to 10 000.
    return source.position >= last - cellCount ? last : source.position + cellCount;
}

long long previousSection(const FileSource& source) {
    // From 2 000 back gives 0 after clamping.
    return clampedPosition(source, source.position - cellCount);
}

SymbolsRead readSymbols(const FileSource& source, long long from, long long count,
                        const FileReader& read) {
    SymbolsRead out;
    const ImportScan& scan = source.scan;
    // Out of range or nothing asked gives no codes and still no fault.
    if (scan.problem != ImportProblem::none || from < 0 || from >= scan.symbols || count <= 0)
        return out;
    count = std::min(count, scan.symbols - from);

    // Every read, even a failed one, leaves the size it saw in out.size.
    auto fetch = [&](long long offset, long long length) -> std::optional<std::string> {
        FileBytes got = read(offset, static_cast<std::size_t>(length));
        out.size = got.size;
        if (got.refused != 0) {
            out.fault = ReadFault::refused;
            out.refused = got.refused;
            return std::nullopt;
        }
        // Too few bytes, or a file now shorter than the one imported (a size of 0 is what
        // some system files claim whatever they hold).
        if (static_cast<long long>(got.bytes.size()) < length ||
            (got.size > 0 && got.size < scan.fileSize)) {
            out.fault = ReadFault::shrunk;
            return std::nullopt;
        }
        return std::move(got.bytes);
    };

    if (scan.form == ImportForm::bits) {
        // Example: from 10, count 20 needs bits 10 to 29, that is bytes 1 to 3, fetched as three
        // bytes at offset 1.
        const long long first = from / 8;
        const long long last = (from + count - 1) / 8;
        const auto bytes = fetch(first, last - first + 1);
        if (!bytes) return out;
        // Each byte's eight codes at once; the first and the last byte may give only some.
        const auto& table = source.order == BitOrder::lowestFirst ? lowFirstCodes : highFirstCodes;
        out.codes.resize(static_cast<std::size_t>(count));
        std::uint8_t* to = out.codes.data();
        long long bit = from;
        const long long end = from + count;
        while (bit < end) {
            // bit / 8 - first indexes into the fetched bytes, not into the file.
            const auto byte = static_cast<unsigned char>((*bytes)[bit / 8 - first]);
            const long long inByte = bit % 8;
            // Bit 10 gives inByte 2, and so codes 2 to 7 of its byte's row, unless the stretch
            // ends sooner.
            const long long n = std::min<long long>(8 - inByte, end - bit);
            std::copy_n(table[byte].begin() + inByte, n, to);
            to += n;
            bit += n;
        }
        return out;
    }

    // A 0/1 text: from the mark at or before `from` to the one after the last symbol wanted.
    const auto& marks = source.digitMarks;
    // k is the mark at or before `from`, j the first one at or after the end. Example: from 5 000,
    // count 4 001 gives k = 1 (digit 4 096) and j = 3, rounding 9 001 / 4 096 up.
    const auto k = static_cast<std::size_t>(from / digitMarkStep);
    const auto j = static_cast<std::size_t>((from + count + digitMarkStep - 1) / digitMarkStep);
    // There is no mark for a digit the scan did not count.
    if (k >= marks.size()) {
        out.fault = ReadFault::changed;
        return out;
    }
    const long long begin = marks[k];
    // With no later mark, the read goes to the end of the scanned part.
    const long long end = j < marks.size() ? marks[j] : static_cast<long long>(scan.scanned);
    const auto bytes = fetch(begin, end - begin);
    if (!bytes) return out;
    out.codes.reserve(static_cast<std::size_t>(count));
    // Counting starts at the mark's own digit index; digits before `from` are counted but not
    // stored.
    long long digit = static_cast<long long>(k) * digitMarkStep;
    for (const char c : *bytes) {
        if (!isDigit(c)) continue;
        if (digit++ < from) continue;
        out.codes.push_back(c == '1' ? codeOne : codeZero);
        if (static_cast<long long>(out.codes.size()) == count) break;
    }
    // Fewer digits where the scan found them: the text is not the one scanned.
    if (static_cast<long long>(out.codes.size()) < count) {
        out.codes.clear();
        out.fault = ReadFault::changed;
    }
    return out;
}

CellsRead readCells(const FileSource& source, const FileReader& read) {
    CellsRead out;
    // No symbols at all, from a problem scan or an empty count, is reported as a changed file.
    const long long taken = symbolsTaken(source);
    if (taken <= 0) {
        out.fault = ReadFault::changed;
        return out;
    }
    SymbolsRead got = readSymbols(source, clampedPosition(source, source.position), taken, read);
    out.fault = got.fault;
    out.refused = got.refused;
    out.size = got.size;
    if (got.fault != ReadFault::none) return out;
    // For a short file of 1000 symbols, cells 1000 to 4000 are then copied from cell p - 1000;
    // with taken = cellCount nothing is repeated.
    std::copy(got.codes.begin(), got.codes.end(), out.cells.begin());
    extendPeriodically(out.cells, static_cast<int>(taken));
    return out;
}

// ---- what the user types and reads ----

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isDecimal(char c) {
    return c >= '0' && c <= '9';
}

// -1 for anything that is not a hex digit, which also lets the decimal reader spot hex-like input.
int hexValue(char c) {
    if (isDecimal(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The whole character that begins at `at`, also when it takes several UTF-8 bytes.
std::string characterAt(std::string_view text, std::size_t at) {
    std::size_t end = at + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    return "\xE2\x80\x9E" + std::string(text.substr(at, end - at)) + "\xE2\x80\x9C";
}

PositionEntry refused(std::string reason) {
    return {std::nullopt, std::move(reason)};
}

// The bound for the overflow checks: value * 16 + d fits exactly when value ≤ (tooLarge - d) / 16.
constexpr long long tooLarge = std::numeric_limits<long long>::max();

} // namespace

PositionEntry readPositionEntry(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    // Input that is empty after trimming, or only blanks, is refused.
    if (text.empty()) return refused(say::tx("Stelle", "Bitte eine Zahl eingeben."));
    // A leading "+" is not special; the decimal loop refuses it as no digit.
    if (text.front() == '-')
        return refused(say::tx("Stelle", "Eine Stelle in der Datei ist nie negativ."));

    long long value = 0;
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        const std::string_view digits = text.substr(2);
        if (digits.empty()) return refused(say::tx("Stelle", "Nach 0x fehlen die Hexziffern."));
        for (std::size_t i = 0; i < digits.size(); ++i) {
            const int d = hexValue(digits[i]);
            if (d < 0)
                return refused(
                    say::fill(say::tx("Stelle", "%1 ist keine Hexziffer (0 bis 9, a bis f)."),
                              {characterAt(digits, i)}));
            if (value > (tooLarge - d) / 16)
                return refused(say::tx("Stelle", "Die Zahl ist zu groß."));
            value = value * 16 + d;
        }
        return {value, {}};
    }

    // Decimal, perhaps in groups of three as the status line shows it.
    std::size_t group = 0;
    // `group` counts the digits of the current group; `grouped` is set by the first blank.
    bool grouped = false, groupsFine = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ') {
            // Only single blanks, each after a first group of one to three digits or a full one.
            if (group == 0 || group > 3 || (grouped && group != 3)) groupsFine = false;
            grouped = true;
            group = 0;
            continue;
        }
        if (!isDecimal(c)) {
            // Input like "ff" or "12h" gets the hint to write 0x.
            const bool hexLike = hexValue(c) >= 0 || c == 'x' || c == 'X' || c == 'h' || c == 'H';
            return refused(say::fill(
                hexLike ? say::tx("Stelle", "%1 ist keine Ziffer; eine Hexzahl beginnt mit 0x.")
                        : say::tx("Stelle", "%1 ist keine Ziffer."),
                {characterAt(text, i)}));
        }
        ++group;
        const int d = c - '0';
        if (value > (tooLarge - d) / 10) return refused(say::tx("Stelle", "Die Zahl ist zu groß."));
        value = value * 10 + d;
    }
    // The last group must be full too: "12 34" is refused.
    if (grouped && group != 3) groupsFine = false;
    if (!groupsFine)
        return refused(say::tx("Stelle", "Leerzeichen nur zwischen Dreiergruppen, wie in 12 345."));
    return {value, {}};
}

std::string groupedNumber(long long value) {
    const bool negative = value < 0;
    // Through the unsigned type, so that the smallest number has its digits too.
    unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value)
                                            : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A blank goes before each digit that has a multiple of three digits from it to the end:
        // "1234567" gives "1 234 567".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ' ';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

std::string placeText(const FileSource& source, const std::string& shownName) {
    const ImportScan& scan = source.scan;
    std::string text = shownName;
    // A repeating file has only position 0, so its symbol count is shown in place of a position.
    if (repeats(source)) {
        text += say::fill(say::tx("Quelle", " hält nur %1 Zeichen; sie wiederholen sich"),
                          {groupedNumber(scan.symbols)});
    } else {
        text += say::fill(say::tx("Quelle", "  ·  Zeichen %1"), {groupedNumber(source.position)});
        // Example: position 9 688 000 of a byte file is byte 1 211 000.
        if (scan.form == ImportForm::bits)
            text +=
                say::fill(say::tx("Quelle", " (Byte %1)"), {groupedNumber(source.position / 8)});
        text += say::fill(say::tx("Quelle", " von %1"), {groupedNumber(scan.symbols)});
        // A 0/1 text is counted in its first MiB only; what follows is not taken.
        if (scan.form == ImportForm::digits && static_cast<long long>(scan.scanned) < scan.fileSize)
            text += say::tx("Quelle", " (im ersten MiB der Datei)");
    }
    // Only a byte file names its bit order; a 0/1 text is labelled as such.
    if (scan.form == ImportForm::bits)
        text += source.order == BitOrder::lowestFirst
                    ? say::tx("Quelle", "  ·  niedrigstes Bit zuerst")
                    : say::tx("Quelle", "  ·  höchstes Bit zuerst");
    else
        text += say::tx("Quelle", "  ·  0/1-Text");
    return text;
}
