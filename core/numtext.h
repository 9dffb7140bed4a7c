#pragma once

#include <cstdint>
#include <string>

// Decimal texts of numbers as the program prints them: a leading blank for zero and
// positive values, "-" for negative ones, no 0 before the point between -1 and 1, no point
// for whole values, at most 7 significant digits for single and 15 for double precision.
// Very large or very small magnitudes switch to the exponent form ("1.5E+07", "2E-05").
std::string numText(std::int16_t value);
std::string numText(int value);
std::string numText(float value);
std::string numText(double value);

// The same without the leading blank of non-negative values.
std::string plainNumText(std::int16_t value);
std::string plainNumText(int value);
std::string plainNumText(float value);
std::string plainNumText(double value);

// The largest whole number not greater than v (floor(-0.5) is -1).
long long floorWhole(double v);
