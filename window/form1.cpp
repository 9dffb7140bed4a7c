/*
 * Sets up the window, runs the refresh of the view on show, and shows the results the document
 * computes. The constructor makes the window the document's observer and builds the controls and
 * menus before watchGrowth. Settings, texts and the start state come only after that. form_Load
 * sets the first width, offset, raster size and pattern, then shows the Arecibo message. A kept
 * result arrives through resultKept, which draws its chart on Picture1 and then sets its report
 * and p.
 */
#include "window/form1.h"

#include "window/chartcanvas.h"
#include "window/clicklabel.h"
#include "window/dialogs.h"
#include "window/textedge.h"
#include "window/twips.h"
#include "window/viewtable.h"

#include <QCloseEvent>
#include <QPlainTextEdit>

Form1::Form1(QWidget* parent) : QMainWindow(parent) {
    doc.observer = this;
    buildControls();
    buildMenus();
    // watchGrowth needs Picture1 and the other boxes already built, since it records their first
    // positions and installs its event filter on them.
    watchGrowth();
    CommonDialog2 = std::make_unique<QtCommonDialog>(this);
    msgBox = std::make_unique<QtMsgBox>(this);
    startQuestion = std::make_unique<QtStartQuestion>(this);
    positionQuestion = std::make_unique<QtPositionQuestion>(this);
    linesQuestion = std::make_unique<QtLinesQuestion>(this);
    restoreSettings();
    acceptFileDrops();
    retranslate();
    // form_Load runs last because Aerocibo computes and shows the first view, which needs the
    // dialogs, the settings and the translated texts.
    form_Load();
}

Form1::~Form1() {
    // The boxes go after this; none of them may ask to fit the others while they do.
    delete growthWatch_;
}

void Form1::form_Load() {
    breite = 23;
    start = 0;
    setWidthTwips(zeigstr, 2800);
    setHeightTwips(zeigstr, 10300);
    Anzeige = viewTag::raster;
    muster = "10*******01";
    Aerocibo();
}

void Form1::kennen() {
    // At most one view matches; the pattern view and any other tag run nothing.
    if (const ViewRow* row = viewRow(Anzeige); row && row->refresh) (this->*row->refresh)();
}

void Form1::Ende() {
    close();
}

void Form1::closeEvent(QCloseEvent* event) {
    // Nothing is asked and nothing is saved.
    event->accept();
}

// ---- Text5 and the raster box ----

void Form1::setText5(const std::string& text) {
    // Any new report drops the old p; showResult puts the result's p back afterwards.
    reportP.reset();
    setProgramText(Text5, text);
}

std::string Form1::text5() const {
    return programText(Text5);
}

void Form1::setZeigstr(const std::string& raster) {
    setRaster(zeigstr, raster);
}

std::string Form1::zeigstrText() const {
    return shownRaster(zeigstr);
}

void Form1::resultKept(const ViewResult& result) {
    showResult(result);
}

void Form1::showResult(const ViewResult& result) {
    ChartCanvas& c = *Picture1;
    // The operations are replayed in their order, so a scale or clear affects only those after it.
    for (const ChartOp& op : result.chart) {
        switch (op.kind) {
        case ChartOp::Kind::scale:
            c.setScale(op.x1, op.y1);
            break;
        case ChartOp::Kind::clear:
            c.clear();
            break;
        case ChartOp::Kind::line:
            c.drawLine(op.x1, op.y1, op.x2, op.y2, op.colour);
            break;
        case ChartOp::Kind::fill:
            c.fillBox(op.x1, op.y1, op.x2, op.y2, op.colour);
            break;
        case ChartOp::Kind::plot:
            c.plot(op.x1, op.y1);
            break;
        case ChartOp::Kind::lineTo:
            c.lineTo(op.x1, op.y1);
            break;
        }
    }
    // setText5 clears reportP, so the p must be assigned after the text or it would be lost.
    setText5(result.text);
    reportP = result.p;
}
