#include "views/temperature.h"

#include "core/numtext.h"
#include "core/say.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>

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
    const TemperatureGeometry g = t.geometry();
    t.width = g.width();
    t.height = g.height();
    t.bars.reserve(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        t.bars.push_back({g.left(i), g.barTop(v[k]), g.right(i), static_cast<float>(t.top),
                          t.ranked.marker[k] == 1 ? colour::black : colour::lightRed});
    }
    t.fit = fitLogCounts(v, n);
    if (n >= 1) {
        const double a = t.fit.a, b = t.fit.b;
        t.line = ChartLine{g.lineStart(), static_cast<float>(g.lineY(a + b)), g.lineEnd(),
                           static_cast<float>(g.lineY(a + b * n)), colour::magenta};
    }
    // The base is 2.71 itself. A flat line (all counts equal, or fewer than two ranks) gives 1.
    t.temperature = static_cast<float>(std::pow(2.71, -t.fit.b));
    return t;
}

std::string temperatureReport(int n, float temperature, std::uint8_t over500) {
    return statsReport(
        {say::fill(say::tx("Texttemperatur", "Die Anzahl beträgt %1 ."), {numText(n)}),
         say::fill(say::tx("Texttemperatur", "Die Texttemperatur beträgt %1"),
                   {plainNumText(temperature)})},
        over500);
}
