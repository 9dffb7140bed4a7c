#include "window/form1.h"

#include "sources/arecibo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

void Form1::Aerocibo() {
    HScroll5->hide();
    Label5->hide();
    Text6->hide();
    if (!(Auswahl == sourceTag::arecibo)) {
        decodeArecibo(areciboHex, cells);
        Auswahl = sourceTag::arecibo;
        setImportSource(std::nullopt);
    }
    // The raster view also brings back its panel, which an input panel may have hidden.
    if (Anzeige == viewTag::raster && zeigstr->isHidden()) Struktur();
    kennen();
}
