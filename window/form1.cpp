#include "window/form1.h"

#include "window/chartcanvas.h"
#include "window/clicklabel.h"
#include "window/dialogs.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <cmath>

Form1::Form1(QWidget* parent) : QMainWindow(parent) {
    buildControls();
    buildMenus();
    CommonDialog2 = std::make_unique<QtCommonDialog>(this);
    msgBox = std::make_unique<QtMsgBox>(this);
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

// ---- the edge between the program's texts and the boxes ----

namespace {

// The raster shows each code as one clear mark of a monospace font.
constexpr char16_t markOne = u'\u2588';  // full block
constexpr char16_t markZero = u'\u2591'; // light shade

QString fromProgramText(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return s;
}

std::string toProgramText(QString s) {
    s.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    s.replace(QChar::LineSeparator, QLatin1Char('\n'));
    s.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return s.toStdString();
}

} // namespace

void Form1::setText5(const std::string& text) {
    Text5->setPlainText(fromProgramText(text));
}

// The raw text: toPlainText would turn a typed no-break space (code 160) into a blank.
std::string Form1::text5() const {
    return toProgramText(Text5->document()->toRawText());
}

void Form1::setBoxText(QLineEdit* box, const std::string& text) {
    box->setText(QString::fromStdString(text));
}

void Form1::setZeigstr(const std::string& raster) {
    QString s;
    s.reserve(static_cast<qsizetype>(raster.size()));
    for (char c : raster) {
        const auto code = static_cast<unsigned char>(c);
        if (code == codeOne)
            s += QChar(markOne);
        else if (code == codeZero)
            s += QChar(markZero);
        else if (code == '\n')
            s += QLatin1Char('\n');
        else if (code != '\r')
            s += QChar(code);
    }
    zeigstr->setPlainText(s);
}

std::string Form1::zeigstrText() const {
    const QString s = zeigstr->toPlainText();
    std::string out;
    out.reserve(static_cast<std::size_t>(s.size()) + 400);
    for (QChar ch : s) {
        if (ch == QChar(markOne))
            out += static_cast<char>(codeOne);
        else if (ch == QChar(markZero))
            out += static_cast<char>(codeZero);
        else if (ch == QLatin1Char('\n'))
            out += "\r\n";
        else
            out += static_cast<char>(ch.unicode() & 0xFF);
    }
    return out;
}

// ---- places in twips ----

namespace {
constexpr double twipsPerPixel = 15.0;
int px(int twips) {
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}
} // namespace

void Form1::placeTwips(QWidget* w, int left, int top, int width, int height) {
    w->move(px(left), px(top));
    setWidthTwips(w, width);
    setHeightTwips(w, height);
}

void Form1::setWidthTwips(QWidget* w, int width) {
    w->setProperty("twipsWidth", width);
    w->resize(px(width), w->height());
}

void Form1::setHeightTwips(QWidget* w, int height) {
    w->setProperty("twipsHeight", height);
    w->resize(w->width(), px(height));
}

int Form1::widthTwips(const QWidget* w) {
    const QVariant v = w->property("twipsWidth");
    return v.isValid() ? v.toInt() : static_cast<int>(w->width() * twipsPerPixel);
}

int Form1::heightTwips(const QWidget* w) {
    const QVariant v = w->property("twipsHeight");
    return v.isValid() ? v.toInt() : static_cast<int>(w->height() * twipsPerPixel);
}
