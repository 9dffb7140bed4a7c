/*
 * Formats numbers for output. realText writes a real value with a limited count of significant
 * digits, and withSign puts a blank before non-negative texts. The numText overloads wrap the
 * plainNumText ones, which choose 7 digits for float and 15 for double.
 */
#include "numtext.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Text of a real value with at most `digits` significant digits, without the sign blank.
std::string realText(double v, int digits) {
    // Handled first because their %e text holds no 'e' to split at.
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Inf" : "Inf";
    if (v == 0) return "0";

    char buf[64];
    // Round to the significant digits first, then decide the form from the rounded
    // exponent, so that 9999999.5 becomes "1E+07" and not "10000000".
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, v);
    std::string s(buf);
    const auto ePos = s.find('e');
    const int exponent = std::atoi(s.c_str() + ePos + 1);
    std::string mantissa = s.substr(0, ePos);
    const bool negative = mantissa[0] == '-';
    if (negative) mantissa.erase(0, 1);
    std::string significant;
    for (char c : mantissa)
        if (c != '.') significant += c;
    while (significant.size() > 1 && significant.back() == '0') significant.pop_back();

    std::string out;
    // 2e-05 has exponent -5 and so takes this form, as "2E-05".
    if (exponent >= digits || exponent < -4) {
        out = significant.substr(0, 1);
        if (significant.size() > 1) out += "." + significant.substr(1);
        char ebuf[16];
        std::snprintf(ebuf, sizeof ebuf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += ebuf;
    } else if (exponent < 0) {
        // 0.05 has significant "5" and exponent -2, giving "." then one 0 then "5".
        out = "." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + significant;
    } else {
        const auto intDigits = static_cast<std::size_t>(exponent + 1);
        // 150 has significant "15" and three integer digits, so it is padded to "150"; 1.5 splits
        // into "1.5".
        if (significant.size() <= intDigits) {
            out = significant + std::string(intDigits - significant.size(), '0');
        } else {
            out = significant.substr(0, intDigits) + "." + significant.substr(intDigits);
        }
    }
    return negative ? "-" + out : out;
}

std::string withSign(const std::string& plain) {
    return plain[0] == '-' ? plain : " " + plain;
}

} // namespace

std::string plainNumText(int value) {
    return std::to_string(value);
}
std::string plainNumText(std::int16_t value) {
    return plainNumText(static_cast<int>(value));
}
std::string plainNumText(float value) {
    return realText(value, 7);
}
std::string plainNumText(double value) {
    return realText(value, 15);
}

std::string numText(int value) {
    return withSign(plainNumText(value));
}
std::string numText(std::int16_t value) {
    return withSign(plainNumText(value));
}
std::string numText(float value) {
    return withSign(plainNumText(value));
}
std::string numText(double value) {
    return withSign(plainNumText(value));
}

long long floorWhole(double v) {
    // The cast alone truncates toward zero and would give 0 for -0.5.
    return static_cast<long long>(std::floor(v));
}
