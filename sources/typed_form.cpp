/*
 * Empty bodies for seven Form1 methods, so calling any of them does nothing.
 */
#include "core/form1.h"

void Form1::Must_eingabe() {}
void Form1::bit() {}
void Form1::Zahlen() {}
void Form1::Texte() {}
void Form1::A_zeichen() {}
void Form1::Eingeben() {}
void Form1::Label6_Click() {}
