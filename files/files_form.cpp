#include "core/form1.h"

void Form1::Daten() {}
void Form1::Laden() {}
void Form1::Alles() {}
