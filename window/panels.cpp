#include "window/form1.h"

#include "core/numtext.h"
#include "window/chartcanvas.h"
#include "window/clicklabel.h"
#include "window/textedge.h"
#include "window/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

// Every panel step below is one property change; a range change that moves a scroll bar's
// value raises its change event right there, nested inside the panel, and the refresh it
// starts already serves the view whose tag the calling command has set.

void Form1::setLabel2(const char* german) {
    setCaption(Label2, german);
    Text2->setAccessibleName(Label2->text());
    HScroll2->setAccessibleName(Label2->text());
}

void Form1::setCaption(QLabel* label, const char* german) {
    sayInGerman(label, german);
}

void Form1::structurePanel() {
    zeigstr->show();
    HScroll1->show();
    HScroll1->setMaximum(50);
    setWidthTwips(HScroll1, 2175);
    HScroll2->show();
    HScroll2->setMaximum(150);
    setWidthTwips(HScroll2, 2175);
    HScroll3->show();
    HScroll3->setMaximum(120);
    HScroll4->show();
    Label1->show();
    Label2->show();
    setLabel2(QT_TRANSLATE_NOOP("Form1", "Breite ="));
    Label3->show();
    setCaption(Label3, QT_TRANSLATE_NOOP("Form1", "Fensterbreite ="));
    Label4->show();
    Label6->hide();
    Text1->show();
    Text2->show();
    Text3->show();
    Text4->show();
    Text5->hide();
    Picture1->hide();
    Picture3->hide();
    pictureControls(false);
    wordControls(false);
}

namespace {

// The run and correlation panels differ only in the minimum of HScroll2 and its caption.
void statisticsPanel(Form1& f, int minimum2, const char* caption2) {
    f.zeigstr->hide();
    f.HScroll1->show();
    setWidthTwips(f.HScroll1, 8600);
    f.HScroll1->setMaximum(4000);
    f.HScroll2->show();
    setWidthTwips(f.HScroll2, 8600);
    f.HScroll2->setMaximum(4000);
    f.HScroll2->setMinimum(minimum2);
    f.Label1->show();
    f.Label2->show();
    f.setLabel2(caption2);
    f.Text1->show();
    f.Text2->show();
    f.HScroll3->hide();
    f.HScroll4->hide();
    f.Label3->hide();
    f.Label4->hide();
    f.Label6->hide();
    f.Text3->hide();
    f.Text4->hide();
    f.Text5->show();
    f.Picture1->show();
    f.Picture3->show();
    f.pictureControls(false);
    f.wordControls(false);
}

} // namespace

void Form1::runPanel() {
    statisticsPanel(*this, 2, QT_TRANSLATE_NOOP("Form1", "Ende ="));
}

void Form1::correlationPanel() {
    statisticsPanel(*this, 10, QT_TRANSLATE_NOOP("Form1", "Weite ="));
}

// The width view has only "Start =": it scans every width itself.
void Form1::widthPanel() {
    zeigstr->hide();
    HScroll1->show();
    setWidthTwips(HScroll1, 8600);
    HScroll1->setMaximum(4000);
    HScroll2->hide();
    Label1->show();
    Label2->hide();
    Text1->show();
    Text2->hide();
    HScroll3->hide();
    HScroll4->hide();
    Label3->hide();
    Label4->hide();
    Label6->hide();
    Text3->hide();
    Text4->hide();
    Text5->show();
    Picture1->show();
    Picture3->show();
    pictureControls(false);
    wordControls(false);
}

// The picture view: "Start =" over all cells and "Breite =" up to 4096 cells a line, its own
// box in the chart's place with the zoom and the two switches above it.
void Form1::bildPanel() {
    zeigstr->hide();
    HScroll1->show();
    setWidthTwips(HScroll1, 8600);
    HScroll1->setMaximum(4000);
    HScroll2->show();
    setWidthTwips(HScroll2, 8600);
    HScroll2->setMaximum(4096);
    HScroll2->setMinimum(2);
    Label1->show();
    Label2->show();
    setLabel2(QT_TRANSLATE_NOOP("Form1", "Breite ="));
    Text1->show();
    Text2->show();
    HScroll3->hide();
    HScroll4->hide();
    Label3->hide();
    Label4->hide();
    Label6->hide();
    Text3->hide();
    Text4->hide();
    Text5->show();
    Picture1->hide();
    Picture3->show();
    pictureControls(true);
    wordControls(false);
}

void Form1::patternPanel() {
    zeigstr->hide();
    Text1->hide();
    Text2->hide();
    Text3->hide();
    Text4->hide();
    Text5->show();
    Text6->hide();
    HScroll1->hide();
    HScroll2->hide();
    HScroll3->hide();
    HScroll4->hide();
    HScroll5->hide();
    Label1->hide();
    Label2->hide();
    Label3->hide();
    Label4->hide();
    Label5->hide();
    Label6->hide();
    Picture1->show();
    Picture3->show();
    pictureControls(false);
    wordControls(false);
}

void Form1::HScroll1_Change() {
    start = static_cast<std::int16_t>(HScroll1->value());
    setBoxText(Text1, numText(start));
    kennen();
}

void Form1::HScroll2_Change() {
    breite = static_cast<std::int16_t>(HScroll2->value());
    setBoxText(Text2, numText(breite));
    kennen();
}

void Form1::HScroll3_Change() {
    const auto w = static_cast<std::int16_t>(HScroll3->value());
    setBoxText(Text3, numText(w));
    setWidthTwips(zeigstr, static_cast<std::int16_t>(w * 105 + 320));
    anzeige();
}

void Form1::HScroll4_Change() {
    const auto h = static_cast<std::int16_t>(HScroll4->value());
    setBoxText(Text4, numText(h));
    setHeightTwips(zeigstr, static_cast<std::int16_t>(h * 135 + 450));
    anzeige();
}
