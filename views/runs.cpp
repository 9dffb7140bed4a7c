#include "runs.h"

#include "core/linebreak.h"
#include "core/numtext.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// The note that ends all three reports when a length or distance was held at 500.
void endWithOver500Note(std::string& t, std::uint8_t over500) {
    if (over500 != 1) return;
    t += lineBreak;
    t += "Es gibt Lauflängen über 500";
}

// The kinds of change by column: 0 "0->1", 1 "1->0".
const char* const kindText[2] = {"0->1", "1->0"};

const char* kindOf(std::int16_t symbol) {
    // Only 0 and 1 are ever stored; anything else reads as the kind of column 0.
    return kindText[symbol == 1 ? 1 : 0];
}

// The stretch lies inside the sequence; a last cell beyond it counts up to the last cell.
bool stretchInside(int start, int& breite) {
    if (start < 0 || start > lastCell) return false;
    breite = std::min(breite, lastCell);
    return true;
}

void record(RunStats& s, int length, int symbol) {
    float& count = s.runTable[static_cast<std::size_t>(length)][static_cast<std::size_t>(symbol)];
    count += 1;
    if (count > s.topCount) {
        s.topCount = count;
        s.topSymbol = static_cast<std::int16_t>(symbol);
        s.topLength = static_cast<std::int16_t>(length);
    }
    if (length > s.maxLength) s.maxLength = static_cast<std::int16_t>(length);
}

} // namespace

RunStats countRuns(const Cells& cells, int start, int breite, std::int16_t topLength,
                   std::int16_t topSymbol) {
    RunStats s;
    s.topLength = topLength;
    s.topSymbol = topSymbol;
    if (!stretchInside(start, breite)) return s;
    std::uint8_t prev = cells[static_cast<std::size_t>(start)];
    int len = 1;
    for (int i = start + 1; i <= breite; ++i) {
        const std::uint8_t c = cells[static_cast<std::size_t>(i)];
        if (c == prev) {
            if (++len > longestCounted) {
                len = longestCounted;
                s.over500 = 1;
            }
        } else {
            const int symbol = prev == codeOne ? 1 : 0;
            record(s, len, symbol);
            s.runTable[0][static_cast<std::size_t>(symbol)] += static_cast<float>(len);
            len = 1;
            prev = c;
        }
    }
    return s;
}

RunStats scanChanges(const Cells& cells, int start, int breite, std::int16_t topLength,
                     std::int16_t topSymbol) {
    RunStats s;
    s.topLength = topLength;
    s.topSymbol = topSymbol;
    if (!stretchInside(start, breite)) return s;
    std::uint8_t prev = cells[static_cast<std::size_t>(start)];
    // distance[1] counts for the next "1->0" change, distance[0] for the next "0->1".
    int distance[2] = {1, 1};
    // Only the kind that can come first advances until the first change.
    bool armed[2] = {prev != codeOne, prev == codeOne};
    for (int i = start + 1; i <= breite; ++i) {
        const std::uint8_t c = cells[static_cast<std::size_t>(i)];
        if (c == prev) {
            for (int k = 1; k >= 0; --k) {
                if (armed[k] && ++distance[k] > longestCounted) {
                    distance[k] = longestCounted;
                    s.over500 = 1;
                }
            }
        } else {
            const int kind = prev == codeOne ? 1 : 0;
            record(s, distance[kind], kind);
            s.runTable[0][static_cast<std::size_t>(kind)] += 1;
            distance[kind] = 1;
            prev = c;
            armed[0] = armed[1] = true;
        }
    }
    return s;
}

Histogram histogram(const RunStats& stats) {
    Histogram h;
    const int maxLength = std::clamp<int>(stats.maxLength, 0, longestCounted);
    const float base = stats.topCount;
    h.width = static_cast<float>(maxLength + 2);
    h.height = base + 2;
    h.bars.reserve(static_cast<std::size_t>(2 * maxLength));
    for (int L = 1; L <= maxLength; ++L) {
        const auto& row = stats.runTable[static_cast<std::size_t>(L)];
        h.bars.push_back({static_cast<float>(L + 0.5), base - row[1], static_cast<float>(L + 0.9),
                          base, std::nullopt});
        h.bars.push_back({static_cast<float>(L + 0.9), base - row[0], static_cast<float>(L + 1.1),
                          base, colour::lightRed});
    }
    return h;
}

std::string runReport(const RunStats& s) {
    std::string t = "Die häufigste Lauflänge ist";
    t += numText(s.topLength);
    t += "-mal die ";
    t += numText(s.topSymbol);
    t += ".";
    t += lineBreak;
    t += "Sie tritt ";
    t += numText(s.topCount);
    t += "-mal auf.";
    t += lineBreak;
    t += "Die höchste vorkommende Lauflänge beträgt ";
    t += numText(s.maxLength);
    t += lineBreak;
    t += "Das Gewicht beträgt 1:0 =";
    t += numText(s.runTable[0][1]);
    t += ":";
    t += numText(s.runTable[0][0]);
    endWithOver500Note(t, s.over500);
    return t;
}

std::string changeReport(const RunStats& s) {
    std::string t = "Der häufigste Wechselabstand ist";
    t += numText(s.topLength);
    t += " für ";
    t += kindOf(s.topSymbol);
    t += ".";
    t += lineBreak;
    t += "Er tritt ";
    t += numText(s.topCount);
    t += "-mal auf.";
    t += lineBreak;
    t += "Der größte vorkommende Wechselabstand ist ";
    t += numText(s.maxLength);
    t += lineBreak;
    t += "Es gibt ";
    t += numText(s.runTable[0][1]);
    t += " ";
    t += kindText[1];
    t += "- ";
    t += "und ";
    t += numText(s.runTable[0][0]);
    t += " ";
    t += kindText[0];
    t += "-Wechsel";
    endWithOver500Note(t, s.over500);
    return t;
}

RankedCounts rankCounts(const RunTable& runTable, int maxLength) {
    maxLength = std::clamp(maxLength, 0, longestCounted);
    const auto m = static_cast<std::size_t>(2 * maxLength);
    RankedCounts r;
    r.value.assign(m + 1, 0.0f);
    r.marker.assign(m + 1, 0);
    for (std::size_t L = 1; L <= static_cast<std::size_t>(maxLength); ++L) {
        r.value[2 * L - 1] = runTable[L][1];
        r.marker[2 * L - 1] = 1;
        r.value[2 * L] = runTable[L][0];
        r.marker[2 * L] = 0;
    }
    // A stable sort by falling count: equal counts keep shorter lengths first and, at one
    // length, the ones before the zeros.
    std::vector<std::size_t> order(m);
    std::iota(order.begin(), order.end(), std::size_t{1});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t x, std::size_t y) { return r.value[x] > r.value[y]; });
    RankedCounts sorted;
    sorted.value.assign(m + 1, 0.0f);
    sorted.marker.assign(m + 1, 0);
    for (std::size_t k = 0; k < m; ++k) {
        sorted.value[k + 1] = r.value[order[k]];
        sorted.marker[k + 1] = r.marker[order[k]];
    }
    return sorted;
}

LineFit fitLogCounts(const std::vector<float>& logCount, int n) {
    LineFit f;
    n = std::clamp(n, 0, static_cast<int>(logCount.size()) - 1);
    // With fewer than two ranks nothing falls from rank to rank: the line lies flat through
    // the one log count there is (or at 0 when there is none).
    if (n < 2) {
        f.a = n == 1 ? static_cast<double>(logCount[1]) : 0.0;
        f.b = 0;
        return f;
    }
    double sx = 0, sy = 0, sxy = 0, sxx = 0;
    for (int i = 1; i <= n; ++i) {
        const double y = logCount[static_cast<std::size_t>(i)];
        sx += i;
        sy += y;
        sxy += i * y;
        sxx += static_cast<double>(i) * i;
    }
    f.b = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    f.a = (sy - f.b * sx) / n;
    return f;
}

TextTemperature textTemperature(const RunTable& runTable, int maxLength) {
    TextTemperature t;
    t.ranked = rankCounts(runTable, maxLength);
    std::vector<float>& v = t.ranked.value;
    const int m = static_cast<int>(v.size()) - 1;
    // When every entry counts at least one run, every rank is used.
    int n = m;
    for (int i = m; i >= 1; --i) {
        float& x = v[static_cast<std::size_t>(i)];
        if (x < 1)
            n = i - 1;
        else
            x = static_cast<float>(std::log(static_cast<double>(x)));
    }
    t.n = n;
    // Without any closed run the chart stays empty on the scale 1 by 1, as if the largest
    // count were 1.
    t.top = n >= 1 ? static_cast<double>(v[1]) + 0.5 : 0.5;
    t.width = static_cast<float>(n + 1);
    t.height = static_cast<float>(t.top + 0.5);
    t.bars.reserve(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        t.bars.push_back({static_cast<float>(i - 0.5), static_cast<float>(t.top - v[k] - 0.1),
                          static_cast<float>(i), static_cast<float>(t.top),
                          t.ranked.marker[k] == 1 ? colour::black : colour::lightRed});
    }
    t.fit = fitLogCounts(v, n);
    if (n >= 1) {
        const double a = t.fit.a, b = t.fit.b;
        t.line = ChartLine{0.75f, static_cast<float>(t.top - 0.1 - (a + b)),
                           static_cast<float>(n - 0.25),
                           static_cast<float>(t.top - 0.1 - (a + b * n)), colour::magenta};
    }
    // The base is 2.71 itself. A flat line (all counts equal, or fewer than two ranks) gives 1.
    t.temperature = static_cast<float>(std::pow(2.71, -t.fit.b));
    return t;
}

std::string temperatureReport(int n, float temperature, std::uint8_t over500) {
    std::string t = "Die Anzahl beträgt ";
    t += numText(n);
    t += " .";
    t += lineBreak;
    t += "Die Texttemperatur beträgt ";
    t += plainNumText(temperature);
    endWithOver500Note(t, over500);
    return t;
}
