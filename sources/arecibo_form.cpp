#include "core/form1.h"

#include "sources/arecibo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

void Form1::Aerocibo() {
    HScroll5->hide();
    Label5->hide();
    Text6->hide();
    if (!(Auswahl == "aero")) {
        decodeArecibo(areciboHex, cells);
        Auswahl = "aero";
    }
    // The same refresh as kennen, except that the raster view also brings back its panel.
    if (Anzeige == "stru") {
        if (zeigstr->isHidden()) Struktur();
        anzeige();
    } else if (Anzeige == "lauf") {
        Lauflänge();
    } else if (Anzeige == "temp") {
        Texttemperatur();
    } else if (Anzeige == "auto") {
        Autokorrelation();
    } else if (Anzeige == "wech") {
        Wechselabstand();
    }
}
