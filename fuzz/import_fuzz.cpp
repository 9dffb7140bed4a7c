// Feeds arbitrary bytes to the reading rules of an import, with any start. The first eight
// bytes choose the start (any 64-bit value, also out of range), the rest is the file. What
// comes out must be exactly the file's symbols from that start, repeated when the file is
// short, read from no more bytes than the range names; the same through the imported file as
// a source, in both bit orders. The file's bytes are also typed into "Gehe zu".
#include "sources/filesource.h"
#include "sources/import.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

// The symbols by the rules, spelled out the slow way.
std::vector<bool> symbolsOf(std::string_view file, ImportForm form, bool lowFirst = false) {
    std::vector<bool> out;
    if (form == ImportForm::bits) {
        for (const char c : file)
            for (int b = 0; b < 8; ++b)
                out.push_back((static_cast<unsigned char>(c) >> (lowFirst ? b : 7 - b)) & 1);
        return out;
    }
    if (file.starts_with("\xEF\xBB\xBF")) file.remove_prefix(3);
    for (const char c : file)
        if (c == '0' || c == '1') out.push_back(c == '1');
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::int64_t wanted = 0;
    if (size >= sizeof wanted) {
        std::memcpy(&wanted, data, sizeof wanted);
        data += sizeof wanted;
        size -= sizeof wanted;
    }
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const auto fileSize = static_cast<long long>(size);

    // Whatever is typed: a value only from a plain number, and what the status line shows of
    // it reads back the same.
    const PositionEntry entry = readPositionEntry(file.substr(0, 64));
    check(entry.value.has_value() == entry.reason.empty());
    if (entry.value) {
        check(*entry.value >= 0);
        check(readPositionEntry(groupedNumber(*entry.value)).value == entry.value);
    }

    const ImportScan scan = scanImport(file, fileSize);
    check((scan.problem == ImportProblem::empty) == file.empty());
    // A start that is 0/1 text no more settles the form for the whole file.
    const ImportScan half = scanImport(file.substr(0, size / 2), fileSize);
    if (half.problem == ImportProblem::none && half.form == ImportForm::bits)
        check(scan.problem == ImportProblem::none && scan.form == ImportForm::bits);
    if (scan.problem != ImportProblem::none) {
        check(!importCells(scan, file, 0));
        return 0;
    }

    const std::vector<bool> symbols = symbolsOf(file, scan.form);
    check(scan.symbols == static_cast<long long>(symbols.size()) && scan.symbols > 0);
    const long long last = lastImportStart(scan);
    check(last == (scan.symbols > cellCount ? scan.symbols - cellCount : 0));

    // Out of range: refused.
    if (wanted < 0 || wanted > last) {
        const ImportRange r = importRange(scan, 0);
        check(!importCells(scan, file.substr(static_cast<std::size_t>(r.offset)), wanted));
    }
    const long long start = wanted < 0 ? -(wanted + 1) % (last + 1) : wanted % (last + 1);

    const ImportRange range = importRange(scan, start);
    check(range.offset >= 0 && range.offset + static_cast<long long>(range.length) <= fileSize);
    if (scan.form == ImportForm::bits) check(range.length <= 502);
    const std::string_view part = file.substr(static_cast<std::size_t>(range.offset), range.length);
    const auto cells = importCells(scan, part, start);
    check(cells.has_value());
    const auto n = static_cast<long long>(symbols.size());
    for (long long i = 0; i < cellCount; ++i) {
        const bool one = n >= cellCount ? symbols[static_cast<std::size_t>(start + i)]
                                        : symbols[static_cast<std::size_t>(i % n)];
        check((*cells)[static_cast<std::size_t>(i)] == (one ? codeOne : codeZero));
    }
    // One byte fewer than the range names is not enough.
    if (range.length > 0 && scan.form == ImportForm::bits)
        check(!importCells(scan, part.substr(0, range.length - 1), start));

    // The imported file as a source: the same cells, the bytes asked for inside the file.
    const FileReader read = [file, fileSize](long long offset, std::size_t length) {
        check(offset >= 0 && offset <= fileSize);
        FileBytes out;
        out.size = fileSize;
        out.bytes = std::string(file.substr(static_cast<std::size_t>(offset), length));
        return out;
    };
    const FileLook look = lookAtFile(read);
    check(look.refused == 0 && look.scan.symbols == scan.symbols && look.scan.form == scan.form);
    for (const bool lowFirst : {false, true}) {
        const BitOrder order = lowFirst ? BitOrder::lowestFirst : BitOrder::highestFirst;
        const FileSource source = fileSource("f", look, order, wanted);
        check(source.position == (wanted < 0 ? 0 : wanted > last ? last : wanted));
        const FileSource at = fileSource("f", look, order, start);
        const CellsRead got = readCells(at, read);
        check(got.fault == ReadFault::none);
        const std::vector<bool> ordered = symbolsOf(file, scan.form, lowFirst);
        for (long long i = 0; i < cellCount; ++i) {
            const bool one = n >= cellCount ? ordered[static_cast<std::size_t>(start + i)]
                                            : ordered[static_cast<std::size_t>(i % n)];
            check(got.cells[static_cast<std::size_t>(i)] == (one ? codeOne : codeZero));
        }
        // A stretch from anywhere holds the symbols up to the end of the file.
        const long long from = start % n;
        const SymbolsRead stretch = readSymbols(at, from, n, read);
        check(stretch.fault == ReadFault::none &&
              static_cast<long long>(stretch.codes.size()) == n - from);
        for (long long i = 0; i < n - from; ++i)
            check((stretch.codes[static_cast<std::size_t>(i)] == codeOne) ==
                  ordered[static_cast<std::size_t>(from + i)]);
        check(nextSection(at) >= at.position && nextSection(at) <= last);
        check(previousSection(at) <= at.position && previousSection(at) >= 0);
    }
    return 0;
}
