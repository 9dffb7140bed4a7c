// The calibration and power tables of the comparison with chance, as Markdown: how often p
// falls below .05 and .01 for random sequences, by view, stretch, share of ones and fixed
// count of ones, and how often it does for sequences with structure. The calibration test
// draws its sequences the same way (tests/support/calibration.h).
//
//   chance_table [sequences] [power sequences]     (defaults 1000 and 500)

#include "support/calibration.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

using calibration::Case;
using calibration::Draw;
using calibration::Rates;

namespace {

// A row label paired with the case the calibration functions draw for. The label is printed and
// also hashed into the row's seed, so renaming a row changes its sequences.
struct Named {
    const char* name;
    Case k;
};

// The rows of the first table: three stretches each for runs, change distances and text
// temperature, four autocorrelation settings and three patterns. The function-local static builds
// the list once, on the first call.
const std::vector<Named>& cases() {
    static const std::vector<Named> all = {
        {"Lauflänge 100..160", {"lauf", 100, 160, ""}},
        {"Lauflänge 0..400", {"lauf", 0, 400, ""}},
        {"Lauflänge 0..4000", {"lauf", 0, 4000, ""}},
        {"Wechselabstand 100..160", {"wech", 100, 160, ""}},
        {"Wechselabstand 0..400", {"wech", 0, 400, ""}},
        {"Wechselabstand 0..4000", {"wech", 0, 4000, ""}},
        {"Texttemperatur 100..160", {"temp", 100, 160, ""}},
        {"Texttemperatur 0..400", {"temp", 0, 400, ""}},
        {"Texttemperatur 0..4000", {"temp", 0, 4000, ""}},
        {"Autokorrelation 1000, Weite 60", {"auto", 1000, 60, ""}},
        {"Autokorrelation 0, Weite 200", {"auto", 0, 200, ""}},
        {"Autokorrelation 0, Weite 1000", {"auto", 0, 1000, ""}},
        {"Autokorrelation 0, Weite 4000", {"auto", 0, 4000, ""}},
        {"Muster 1*0*1", {"must", 0, 0, "1*0*1"}},
        {"Muster 10110100101", {"must", 0, 0, "10110100101"}},
        {"Muster 16 feste", {"must", 0, 0, "1011010010110011"}},
    };
    return all;
}

// Formats count as a per cent of of, with one decimal; for example 37 of 1000 gives 3.7. With
// nothing tested it returns the dash the header explains, and never divides by zero.
std::string percent(int count, int of) {
    if (of == 0) return "-";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", 100.0 * count / of);
    return buffer;
}

std::uint64_t seedOf(const std::string& name, double share, int ones) {
    return std::hash<std::string>{}(name) ^ static_cast<std::uint64_t>(share * 1e6) ^
           (static_cast<std::uint64_t>(ones + 1) << 40);
}

void calibrationTable(int n) {
    // Each entry is one column. The header loops below print one label and one separator per
    // entry, so they follow this array.
    const double shares[] = {0.01, 0.02, 0.05, 0.1, 0.25, 0.5, 0.75, 0.9, 0.95, 0.98};
    std::printf("Per cent of %d random sequences with p < .05 / p < .01 (a dash: every one "
                "silent; in brackets how many were compared where most were silent)\n\n"
                "| View, stretch |",
                n);
    for (double s : shares) std::printf(" %g |", s);
    std::printf("\n|---|");
    for (std::size_t i = 0; i < std::size(shares); ++i) std::printf("---|");
    std::printf("\n");
    for (const Named& c : cases()) {
        std::printf("| %s |", c.name);
        for (double s : shares) {
            // Each cell draws n sequences at share s. The per cents are taken over r.tested(), the
            // sequences that gave something to compare, not over n; with n 1000 and 312 tested,
            // the cell gets " (312)".
            const Rates r = calibration::rates(c.k, Draw{s}, n, seedOf(c.name, s, -1));
            // Where most sequences leave nothing to compare, how many were compared.
            const std::string few =
                r.tested() > 0 && r.tested() < n / 2 ? " (" + std::to_string(r.tested()) + ")" : "";
            std::printf(" %s / %s%s |", percent(r.below05, r.tested()).c_str(),
                        percent(r.below01, r.tested()).c_str(), few.c_str());
            // Flushing after every cell lets the table grow on screen while the slow simulations
            // run, and keeps what was printed if the run is stopped.
            std::fflush(stdout);
        }
        std::printf("\n");
    }

    std::printf("\nAt a fixed count of ones among the cells the view counts, %d sequences "
                "each\n\n| View, stretch | ones | p < .05 | p < .01 |\n|---|---|---|---|\n",
                n);
    struct Fixed {
        const char* name;
        Case k;
        int ones;
    };
    // Draw{0, ones} fixes the number of ones instead of the share. So the seed below takes the
    // count and a share of 0, and a view listed twice at different counts still gets different
    // sequences.
    const Fixed fixed[] = {
        {"Lauflänge 0..4000", {"lauf", 0, 4000, ""}, 400},
        {"Texttemperatur 0..4000", {"temp", 0, 4000, ""}, 400},
        {"Texttemperatur 0..4000", {"temp", 0, 4000, ""}, 600},
        {"Texttemperatur 0..4000", {"temp", 0, 4000, ""}, 680},
        {"Texttemperatur 100..160", {"temp", 100, 160, ""}, 3},
        {"Texttemperatur 100..160", {"temp", 100, 160, ""}, 15},
        {"Wechselabstand 0..4000", {"wech", 0, 4000, ""}, 680},
        {"Autokorrelation 0, Weite 4000", {"auto", 0, 4000, ""}, 400},
        {"Autokorrelation 0, Weite 4000", {"auto", 0, 4000, ""}, 200},
        {"Autokorrelation 1000, Weite 200", {"auto", 1000, 200, ""}, 40},
        {"Autokorrelation 1000, Weite 200", {"auto", 1000, 200, ""}, 200},
        {"Muster 10110100101", {"must", 0, 0, "10110100101"}, 2000},
    };
    for (const Fixed& f : fixed) {
        const Rates r = calibration::rates(f.k, Draw{0, f.ones}, n, seedOf(f.name, 0, f.ones));
        std::printf("| %s | %d | %s | %s |\n", f.name, f.ones,
                    percent(r.below05, r.tested()).c_str(), percent(r.below01, r.tested()).c_str());
        std::fflush(stdout);
    }
}

// Prints one row per kind of structured sequence and one column per view. Each cell is the per
// cent of n sequences in which p fell below .05.
void powerTable(int n) {
    struct Alternative {
        std::string name;
        calibration::Make make;
    };
    std::vector<Alternative> alternatives;
    // Row names come from the parameters. to_string writes six decimals, so cutting to four
    // characters turns 0.6 into 0.60, and a flip rate of 0.1 prints as 10 %.
    for (double stay : {0.55, 0.6, 0.7})
        alternatives.push_back(
            {"Markov, bleibt " + std::to_string(stay).substr(0, 4), calibration::markov(stay)});
    for (int line : {23, 64, 100})
        for (double flips : {0.05, 0.1, 0.2})
            alternatives.push_back({"Zeile " + std::to_string(line) + ", " +
                                        std::to_string(static_cast<int>(flips * 100)) +
                                        " % gekippt",
                                    calibration::noisyLine(line, flips)});
    // Thirteen rows in all: three Markov chains, nine noisy lines (three line lengths by three
    // flip rates) and one period of 7.
    alternatives.push_back({"Periode 7, 20 % gekippt", calibration::noisyLine(7, 0.2)});
    const Named views[] = {
        {"Lauflänge", {"lauf", 0, 4000, ""}},        {"Wechselabstand", {"wech", 0, 4000, ""}},
        {"Texttemperatur", {"temp", 0, 4000, ""}},   {"Auto. Weite 200", {"auto", 0, 200, ""}},
        {"Auto. Weite 1000", {"auto", 0, 1000, ""}}, {"Auto. Weite 4000", {"auto", 0, 4000, ""}},
    };
    std::printf("\nPer cent of %d sequences with structure found at p < .05 (stretch 0..4000)"
                "\n\n| Sequence |",
                n);
    for (const Named& v : views) std::printf(" %s |", v.name);
    std::printf("\n|---|");
    for (std::size_t i = 0; i < std::size(views); ++i) std::printf("---|");
    std::printf("\n");
    for (const Alternative& a : alternatives) {
        std::printf("| %s |", a.name.c_str());
        for (const Named& v : views) {
            // The seed joins the row and column names, so each cell draws its own sequences; share
            // 0 and count 0 add only a 1 at bit 40.
            const Rates r = calibration::power(v.k, a.make, n, seedOf(a.name + v.name, 0, 0));
            std::printf(" %s |", percent(r.below05, r.tested()).c_str());
            std::fflush(stdout);
        }
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char** argv) {
    // Missing arguments take the defaults. atoi gives 0 for text that is no number, and 0 or less
    // skips that table, so chance_table 0 200 prints only the power table.
    const int n = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int powerN = argc > 2 ? std::atoi(argv[2]) : 500;
    if (n > 0) calibrationTable(n);
    if (powerN > 0) powerTable(powerN);
    return 0;
}
