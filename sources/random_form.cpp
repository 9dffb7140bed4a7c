/*
 * Both handlers have empty bodies, so calling either changes nothing.
 */
#include "core/form1.h"

void Form1::Zufall() {}
void Form1::HScroll5_Change() {}
