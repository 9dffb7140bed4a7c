#include "window/form1.h"

#include <QAction>

// The switch of the comparison with chance; each chart view's result carries its comparison
// (document/viewresults.h).
void Form1::Zufallsvergleich() {
    zufallsvergleich = !zufallsvergleich;
    menu.Zufallsvergleich->setChecked(zufallsvergleich);
    kennen();
}
