#include "window/form1.h"

#include "core/numtext.h"
#include "window/textedge.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

void Form1::Zufall() {
    Auswahl = sourceTag::random;
    HScroll5->show();
    Label5->show();
    setCaption(Label5, QT_TRANSLATE_NOOP("Form1", "Schwelle in % ="));
    Text6->show();
    HScroll5_Change();
    // The raster is already rebuilt; this only brings back its panel.
    if (Anzeige == viewTag::raster) Struktur();
}

// Every move of the threshold draws a new sequence from the one series of the program,
// whichever source the current sequence came from.
void Form1::HScroll5_Change() {
    const auto v = static_cast<std::int16_t>(HScroll5->value());
    setBoxText(Text6, numText(v));
    const double p = v / 100.0;
    for (std::uint8_t& cell : cells)
        cell = static_cast<double>(randomSeries.next()) < p ? codeOne : codeZero;
    setImportSource(std::nullopt);
    kennen();
}
