// Feeds arbitrary bytes to the reading rules of an import, with any start. The first eight
// bytes choose the start (any 64-bit value, also out of range), the rest is the file. What
// comes out must be exactly the file's symbols from that start, repeated when the file is
// short, read from no more bytes than the range names.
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
std::vector<bool> symbolsOf(std::string_view file, ImportForm form) {
    std::vector<bool> out;
    if (form == ImportForm::bits) {
        for (const char c : file)
            for (int b = 7; b >= 0; --b) out.push_back((static_cast<unsigned char>(c) >> b) & 1);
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
    return 0;
}
