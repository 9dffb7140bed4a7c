/*
 * Paints the margin widget behind a ChartCanvas. It fills its own area with the window background,
 * asks the axes callback for ticks sized to the room it has, and draws axis lines, ticks, labels
 * and captions just outside the chart's rectangle through the chart's current user scale. image()
 * paints the same and lays the chart's own image over it at the chart's place.
 */
#include "window/chartframe.h"

#include "window/chartcanvas.h"
#include "window/scalemap.h"

#include <QPainter>

namespace {

constexpr int tickLength = 4;
constexpr QRgb axisColour = 0x000000;

// Room for a label across, and for one down.
constexpr int labelRoomX = 64, labelRoomY = 28;

} // namespace

ChartFrame::ChartFrame(QWidget* parent, const ChartCanvas* chart) : QWidget(parent), chart_(chart) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The pointer's readout and clicks belong to the chart alone.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QImage ChartFrame::image() const {
    QImage img(size(), QImage::Format_RGB32);
    QPainter p(&img);
    paintAxes(p);
    // The chart's picture is laid over the margin painting at the chart's offset within this
    // widget.
    p.drawImage(chart_->geometry().topLeft() - pos(), chart_->image());
    return img;
}

void ChartFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintAxes(p);
}

void ChartFrame::paintAxes(QPainter& p) const {
    p.fillRect(rect(), palette().window());
    // Chart geometry and pos() are both relative to the parent; their difference places the chart
    // within this widget.
    const QRect c(chart_->geometry().topLeft() - pos(), chart_->size());
    // No callback or a chart with no area: only the background is painted.
    if (!axes || c.width() <= 0 || c.height() <= 0) return;
    const std::optional<ChartAxes> a =
        axes(std::max(2, c.width() / labelRoomX), std::max(2, c.height() / labelRoomY));
    if (!a) return;
    const ScaleMap map(chart_->scaleWidth(), chart_->scaleHeight(), QSizeF(c.size()));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(axisColour));
    p.setFont(font());
    const QFontMetrics fm(font());

    // The axes along the chart's left and bottom edge, just outside it.
    const int x0 = c.left() - 1, y0 = c.bottom() + 1;
    p.drawLine(x0, c.top(), x0, y0);
    p.drawLine(x0, y0, c.right(), y0);

    for (const AxisTick& t : a->x.ticks) {
        const double px = map.toPixels(t.at, 0).x();
        // Ticks landing more than half a pixel outside the chart are left out; the cast below
        // truncates the position.
        if (px < -0.5 || px > c.width() + 0.5) continue;
        const int x = c.left() + static_cast<int>(px);
        p.drawLine(x, y0, x, y0 + tickLength);
        const QString label = QString::fromStdString(t.label);
        const int w = fm.horizontalAdvance(label);
        // The label is centred under its tick, one pixel below the tick's end.
        p.drawText(x - w / 2, y0 + tickLength + fm.ascent() + 1, label);
    }
    for (const AxisTick& t : a->y.ticks) {
        const double py = map.toPixels(0, t.at).y();
        if (py < -0.5 || py > c.height() + 0.5) continue;
        const int y = c.top() + static_cast<int>(py);
        p.drawLine(x0 - tickLength, y, x0, y);
        const QString label = QString::fromStdString(t.label);
        const int w = fm.horizontalAdvance(label);
        // The label ends 3 pixels left of the tick, its baseline half an ascent below it so the
        // text sits centred on the tick.
        p.drawText(x0 - tickLength - 3 - w, y + fm.ascent() / 2 - 1, label);
    }

    // The captions: below the numbers across, turned upright beside the numbers down.
    const QString xCaption = QString::fromStdString(a->x.caption);
    p.drawText(QRect(c.left(), y0 + tickLength + fm.height() + 2, c.width(), fm.height()),
               Qt::AlignHCenter | Qt::AlignTop, xCaption);
    const QString yCaption = QString::fromStdString(a->y.caption);
    p.save();
    p.translate(2, c.top() + c.height() / 2);
    // Turning about a point 2 pixels from the left edge at the chart's vertical middle; the
    // rectangle, centred on that point, makes the caption read upwards, centred on the chart's
    // height.
    p.rotate(-90);
    p.drawText(QRect(-c.height() / 2, 0, c.height(), fm.height()), Qt::AlignHCenter | Qt::AlignTop,
               yCaption);
    p.restore();
}
