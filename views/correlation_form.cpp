/*
 * Defines Form1's Autokorrelation, muszeig and Muster members, each with an empty body.
 */
#include "core/form1.h"

void Form1::Autokorrelation() {}
void Form1::muszeig() {}
void Form1::Muster() {}
