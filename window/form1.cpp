#include "window/form1.h"

#include "window/chartcanvas.h"
#include "window/clicklabel.h"
#include "window/dialogs.h"
#include "window/textedge.h"
#include "window/twips.h"

#include <QCloseEvent>
#include <QPlainTextEdit>

Form1::Form1(QWidget* parent) : QMainWindow(parent) {
    buildControls();
    buildMenus();
    CommonDialog2 = std::make_unique<QtCommonDialog>(this);
    msgBox = std::make_unique<QtMsgBox>(this);
    startQuestion = std::make_unique<QtStartQuestion>(this);
    positionQuestion = std::make_unique<QtPositionQuestion>(this);
    restoreSettings();
    acceptFileDrops();
    form_Load();
}

Form1::~Form1() = default;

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
    if (Anzeige == viewTag::raster) {
        anzeige();
    } else if (Anzeige == viewTag::runs) {
        Lauflänge();
    } else if (Anzeige == viewTag::temperature) {
        Texttemperatur();
    } else if (Anzeige == viewTag::autocorrelation) {
        Autokorrelation();
    } else if (Anzeige == viewTag::changes) {
        Wechselabstand();
    } else if (Anzeige == viewTag::widths) {
        Breite_suchen();
    }
    // "must" and anything else: the pattern view is redrawn only by a new search.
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
