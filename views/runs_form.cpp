/*
 * Defines four Form1 members whose bodies are empty, so calls do nothing.
 */
#include "core/form1.h"

void Form1::laufen() {}
void Form1::Lauflänge() {}
void Form1::Texttemperatur() {}
void Form1::Wechselabstand() {}
