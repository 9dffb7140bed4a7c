#include "window/form1.h"

#include "core/tag.h"
#include "views/axes.h"
#include "views/picture.h"
#include "views/runs.h"
#include "window/chartcanvas.h"
#include "window/chartframe.h"
#include "window/clicklabel.h"
#include "window/picturebox.h"
#include "window/twips.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

namespace {

// The readout widens by at most this much, enough for its named numbers.
constexpr int readoutMore = 187;
// The gap kept between the report box and the readout.
constexpr int readoutGap = 8;
// Of the extra height, the report box takes this share and the view's box the rest.
constexpr int reportShare = 2, reportParts = 5;
// The scroll bars as wide as the chart; the raster's stay in the left column.
constexpr int wideBar = 8600;

int pixels(int twips) {
    return static_cast<int>(std::lround(twips / 15.0));
}

QPoint firstPlace(const QWidget* w) {
    return w->property("firstPlace").toPoint();
}

// The box's place moved by (dx, dy), its size from its twips and grown by (dw, dh).
void place(QWidget* w, int dx, int dy, int dw, int dh) {
    const QPoint p = firstPlace(w);
    w->setGeometry(p.x() + dx, p.y() + dy, pixels(widthTwips(w)) + dw, pixels(heightTwips(w)) + dh);
}

// Every place or size a panel sets snaps a box back to its first size; while the window is
// larger, the boxes are fitted again at once.
class GrowthWatch : public QObject {
  public:
    explicit GrowthWatch(Form1* f) : QObject(f), f_(f) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            f_->fitToWindow();
            break;
        default:
            break;
        }
        return false;
    }

  private:
    Form1* f_;
};

} // namespace

void Form1::watchGrowth() {
    QWidget* client = centralWidget();
    Achsen = new ChartFrame(client, Picture1);
    Achsen->setObjectName(QStringLiteral("Achsen"));
    Achsen->axes = [this](int mostX, int mostY) { return chartAxes(mostX, mostY); };
    Achsen->setGeometry(Picture1->geometry());
    Achsen->hide();
    Achsen->stackUnder(Picture1);

    // The chart's view is the one that began drawing it; its axes follow the new chart.
    Picture1->onClear = [this, before = Picture1->onClear] {
        chartView_ = Anzeige;
        Achsen->update();
        if (before) before();
    };

    // A readout widened for a long text is back in its usual place when it is cleared.
    Picture3->onClear = [this] {
        const QSize g = growth();
        const int more = std::min(g.width(), readoutMore);
        const QPoint p = firstPlace(Picture3);
        const QRect usual(p.x() + g.width() - more, p.y() + g.height(),
                          pixels(widthTwips(Picture3)) + more, pixels(heightTwips(Picture3)));
        if (Picture3->geometry() != usual) {
            const QScopedValueRollback guard(fitting_, true);
            Picture3->setGeometry(usual);
        }
    };

    auto* watch = new GrowthWatch(this);
    growthWatch_ = watch;
    client->installEventFilter(watch);
    for (QWidget* w :
         std::initializer_list<QWidget*>{zeigstr, HScroll1, HScroll2, Picture1, Picture2, Picture3,
                                         Picture4, Text5, Label6, Text7, Label5, Text6, HScroll5}) {
        w->setProperty("firstPlace", w->pos());
        w->installEventFilter(watch);
    }
}

QSize Form1::growth() const {
    const QWidget* client = centralWidget();
    if (!isVisible() || !client) return {0, 0};
    const QSize first = client->minimumSize();
    return {std::max(0, client->width() - first.width()),
            std::max(0, client->height() - first.height())};
}

bool Form1::grown() const {
    const QSize g = growth();
    return g.width() > 0 || g.height() > 0;
}

void Form1::fitToWindow() {
    if (fitting_) return;
    const bool now = grown();
    if (!now && !wasGrown_) return; // at the first size every box is where it always was
    const QScopedValueRollback guard(fitting_, true);
    wasGrown_ = now;
    const QSize g = growth();
    const int dx = g.width(), dy = g.height();
    const int report = dy * reportShare / reportParts, above = dy - report;

    place(zeigstr, 0, 0, dx, dy);
    for (QScrollBar* bar : {HScroll1, HScroll2})
        place(bar, 0, 0, widthTwips(bar) >= wideBar ? dx : 0, 0);

    // The view's box; the chart leaves a margin for its axes where there is room for them.
    const QSize roomBefore = Picture4->room();
    place(Picture4, 0, 0, dx, above);
    const QRect box = Picture4->geometry();
    const bool axes =
        dx >= ChartFrame::left + ChartFrame::right && above >= ChartFrame::top + ChartFrame::bottom;
    Picture1->setGeometry(axes ? box.adjusted(ChartFrame::left, ChartFrame::top, -ChartFrame::right,
                                              -ChartFrame::bottom)
                               : box);
    Achsen->setGeometry(box);
    Achsen->setVisible(axes && !Picture1->isHidden());
    Achsen->update();

    place(Picture2, dx, 0, 0, 0);
    place(Label6, dx, above, 0, 0);
    place(Text7, 0, above, 0, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{Label5, Text6, HScroll5})
        place(w, 0, dy, 0, 0);
    const int more = std::min(dx, readoutMore);
    place(Picture3, dx - more, dy, more, 0);
    place(Text5, 0, above, dx - more, report);

    // A picture whose zoom was fitted to the box is fitted again to the new one.
    if (Anzeige == viewTag::picture && !Picture4->isHidden() && Picture4->room() != roomBefore) {
        const PictureLayout layout = pictureLayout();
        const long long lines = pictureWalks() ? 0 : layout.lines();
        if (Zoom1->value() == fitZoom(layout.width, lines, roomBefore.width(), roomBefore.height()))
            Zoom1->setValue(
                fitZoom(layout.width, lines, Picture4->room().width(), Picture4->room().height()));
    }
}

void Form1::showReadout(const std::string& text) {
    const QString all = QString::fromStdString(text);
    // At the first size the charts' readouts stay as they always were; the picture's names
    // symbols far into a file.
    if (!grown() && !(Anzeige == viewTag::picture)) {
        Picture3->printText(text, true);
        return;
    }
    const QFontMetrics fm(Picture3->font());
    const int need = fm.horizontalAdvance(all) + 4;
    // Where the readout ends on the right, and how far left it may reach: not over the report.
    const QRect now = Picture3->geometry();
    const int rightEdge = now.right();
    const int leftmost =
        Text5->isHidden() ? firstPlace(Text7).x() : Text5->geometry().right() + 1 + readoutGap;
    const int usual = pixels(widthTwips(Picture3)) + std::min(growth().width(), readoutMore);
    const int width = std::clamp(need, usual, std::max(usual, rightEdge + 1 - leftmost));
    QStringList lines{all};
    if (need > width) {
        // Two lines, split before the last number's name.
        const QString named = QStringLiteral(" · ");
        if (const qsizetype at = all.lastIndexOf(named); at > 0)
            lines = {all.left(at), all.mid(at + named.size())};
        else if (const qsizetype nr = all.lastIndexOf(tr(" Nr.")); nr > 0)
            lines = {all.left(nr), all.mid(nr + 1)};
    }
    const int height = std::max(pixels(heightTwips(Picture3)),
                                static_cast<int>(lines.size()) * fm.lineSpacing() + 2);
    const QRect want(rightEdge + 1 - width, now.bottom() + 1 - height, width, height);
    if (want != now) {
        const QScopedValueRollback guard(fitting_, true);
        Picture3->setGeometry(want);
    }
    for (const QString& line : lines) Picture3->printText(line.toStdString(), true);
}

std::optional<ChartAxes> Form1::chartAxes(int mostX, int mostY) const {
    const Tag& v = chartView_;
    if (v == viewTag::runs || v == viewTag::changes)
        return histogramAxes(histogramGeometry(maxLength, topCount), v == viewTag::changes, mostX,
                             mostY);
    if (v == viewTag::temperature) {
        // The chart is n + 1 ranks wide and half a unit taller than its baseline.
        const TemperatureGeometry g{static_cast<int>(std::lround(Picture1->scaleWidth() - 1)),
                                    Picture1->scaleHeight() - 0.5};
        return temperatureAxes(g, mostX, mostY);
    }
    if (v == viewTag::autocorrelation)
        return autocorrelationAxes(AutoGeometry{breite + 1, static_cast<int>(halfWidth)}, mostX,
                                   mostY);
    if (v == viewTag::pattern)
        return patternAxes(PatternGeometry::fromReadoutTop(topCount), mostX, mostY);
    if (v == viewTag::words) return wordAxes(wordGeometry(wordCount), mostX, mostY);
    if (v == viewTag::widths && !widthScan.scores.empty())
        return widthAxes(widthScan, widthChartScale(widthScan), widthChartWidth(widthScan), mostX,
                         mostY);
    return std::nullopt;
}
