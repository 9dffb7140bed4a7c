#include "import.h"

#include "sources/typed.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

bool isBlank(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool isDigit(unsigned char c) {
    return c == '0' || c == '1';
}

std::size_t textStart(std::string_view bytes) {
    return bytes.starts_with(byteOrderMark) ? byteOrderMark.size() : 0;
}

// A sequence takes this many, or all of a shorter file.
long long taken(const ImportScan& scan) {
    return std::min<long long>(scan.symbols, cellCount);
}

} // namespace

ImportScan scanImport(std::string_view head, long long fileSize) {
    ImportScan scan;
    head = head.substr(0, importScanLimit);
    scan.fileSize = std::max(fileSize, static_cast<long long>(head.size()));
    scan.scanned = head.size();
    if (head.empty()) {
        scan.problem = ImportProblem::empty;
        return scan;
    }
    long long digits = 0;
    bool text = true;
    // A head cut inside a byte order mark may still be the start of a 0/1 text: the form
    // must never depend on how much of the file was looked at, once it says bytes.
    const bool cutInMark = head.size() < byteOrderMark.size() && byteOrderMark.starts_with(head) &&
                           scan.fileSize > static_cast<long long>(head.size());
    for (std::size_t i = cutInMark ? head.size() : textStart(head); i < head.size(); ++i) {
        const auto c = static_cast<unsigned char>(head[i]);
        if (isDigit(c)) {
            ++digits;
        } else if (!isBlank(c)) {
            text = false;
            break;
        }
    }
    if (text && digits == 0) {
        scan.problem = ImportProblem::noDigit;
    } else if (text) {
        scan.form = ImportForm::digits;
        scan.symbols = digits;
    } else {
        // Eight symbols a byte; a size beyond any real file is cut where the count would
        // no longer fit.
        constexpr long long maxBytes = std::numeric_limits<long long>::max() / 8;
        scan.symbols = std::min(scan.fileSize, maxBytes) * 8;
    }
    return scan;
}

long long lastImportStart(const ImportScan& scan) {
    return std::max<long long>(scan.symbols - cellCount, 0);
}

ImportRange importRange(const ImportScan& scan, long long start) {
    if (scan.problem != ImportProblem::none) return {};
    if (scan.form == ImportForm::digits) return {0, scan.scanned};
    const long long first = start / 8;
    const long long last = (start + taken(scan) - 1) / 8;
    return {first, static_cast<std::size_t>(last - first + 1)};
}

std::optional<Cells> importCells(const ImportScan& scan, std::string_view bytes, long long start) {
    if (scan.problem != ImportProblem::none || start < 0 || start > lastImportStart(scan))
        return std::nullopt;
    const ImportRange range = importRange(scan, start);
    if (bytes.size() < range.length) return std::nullopt;
    const auto count = static_cast<int>(taken(scan));
    Cells cells{};
    if (scan.form == ImportForm::bits) {
        for (int i = 0; i < count; ++i) {
            const long long bit = start + i;
            const auto byte = static_cast<unsigned char>(bytes[bit / 8 - range.offset]);
            cells[i] = byte & (0x80 >> (bit % 8)) ? codeOne : codeZero;
        }
    } else {
        long long seen = 0;
        int got = 0;
        for (std::size_t i = textStart(bytes); i < range.length && got < count; ++i) {
            const auto c = static_cast<unsigned char>(bytes[i]);
            if (!isDigit(c)) continue;
            if (seen++ >= start) cells[got++] = c == '1' ? codeOne : codeZero;
        }
        // Fewer digits than the scan found: the bytes are not the ones scanned.
        if (got < count) return std::nullopt;
    }
    extendPeriodically(cells, count);
    return cells;
}
