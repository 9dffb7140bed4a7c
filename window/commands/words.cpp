#include "window/form1.h"

#include "core/numtext.h"
#include "document/viewresults.h"
#include "views/words.h"
#include "views/wordschance.h"
#include "window/chartcanvas.h"
#include "window/textedge.h"
#include "window/twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

// "Wortlänge =" with its box and scroll bar and the switch "Überlappend" stand in one row
// above the chart, where in the other panels only the raster's "Fensterbreite =" or the
// picture's zoom stand; no other panel shows them.
void Form1::buildWords(QWidget* client) {
    Label8 = new QLabel(client);
    setCaption(Label8, QT_TRANSLATE_NOOP("Form1", "Wortlänge ="));
    Label8->setObjectName(QStringLiteral("Label8"));
    placeTwips(Label8, 360, 2400, 1215, 255);
    Label8->setAlignment(Qt::AlignCenter);
    Text8 = new QLineEdit(client);
    Text8->setObjectName(QStringLiteral("Text8"));
    placeTwips(Text8, 1680, 2400, 855, 285);
    HScroll6 = new QScrollBar(Qt::Horizontal, client);
    HScroll6->setObjectName(QStringLiteral("HScroll6"));
    placeTwips(HScroll6, 2640, 2400, 2175, 255);
    HScroll6->setRange(shortestWord, longestWord);
    HScroll6->setValue(wortlänge);
    HScroll6->setSingleStep(1);
    HScroll6->setPageStep(1);
    HScroll6->setFocusPolicy(Qt::StrongFocus);
    setBoxText(Text8, numText(wortlänge));
    for (QWidget* w : {static_cast<QWidget*>(Text8), static_cast<QWidget*>(HScroll6)})
        w->setAccessibleName(Label8->text());
    Check3 = new QCheckBox(client);
    sayInGerman(Check3, QT_TRANSLATE_NOOP("Form1", "Ü&berlappend"));
    Check3->setObjectName(QStringLiteral("Check3"));
    placeTwips(Check3, 4920, 2400, 1575, 285);

    connect(HScroll6, &QScrollBar::valueChanged, this, [this] { HScroll6_Change(); });
    connect(Check3, &QCheckBox::toggled, this, [this] { Check3_Click(); });
    wordControls(false);
}

void Form1::wordControls(bool shown) {
    for (QWidget* w : {static_cast<QWidget*>(Label8), static_cast<QWidget*>(Text8),
                       static_cast<QWidget*>(HScroll6), static_cast<QWidget*>(Check3)})
        w->setVisible(shown);
}

// The run panel's "Start =" and "Ende =", then the word length and the switch.
void Form1::wordPanel() {
    runPanel();
    wordControls(true);
}

void Form1::HScroll6_Change() {
    wortlänge = static_cast<std::int16_t>(HScroll6->value());
    setBoxText(Text8, numText(wortlänge));
    kennen();
}

void Form1::Check3_Click() {
    überlappend = Check3->isChecked();
    kennen();
}

void Form1::Worthäufigkeit() {
    Anzeige = viewTag::words;
    wordPanel();
    wordCount = countWords(cells, start, breite, wortlänge, überlappend);
    doc.keep(wordsResult(wordCount, zufallsvergleich, wordChances));
}

std::string Form1::wordReadout(float X, float) const {
    return ::wordReadout(wordCount, X);
}
