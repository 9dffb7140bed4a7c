/*
 * Records every drawing call as an Op stamped with the user scale in force at that moment, and
 * replays that list through a ScaleMap on each paint or image request, so the kept picture redraws
 * at any size or pixel density. Drawing calls move a current point; text only notes its width as
 * owed in pendingAdvance_, which lineTo, the next print or currentX settle before the point is
 * used. Boxes made with Drawing::atOnce push each print to the screen with repaint, throttled by a
 * timer. Pointer moves and left-button releases are mapped back to user units and handed to the
 * callbacks.
 */
#include "chartcanvas.h"

#include "window/scalemap.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

ChartCanvas::ChartCanvas(QWidget* parent, QRgb back, QRgb drawing, QRgb fill, Drawing kind)
    : QWidget(parent), back_(back), drawing_(drawing), fill_(fill),
      persistent_(kind == Drawing::kept) {
    // paintEvent and image fill the whole area with the back colour themselves, so Qt need not
    // erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Gives reachScreen an elapsed time to measure from; the first print after showing ignores it
    // anyway.
    lastScreen_.start();
}

void ChartCanvas::setScale(float width, float height) {
    // From now on scaleWidth and scaleHeight report these user values instead of the widget's
    // size; Ops already added keep the scale stamped on them.
    pixelScale_ = false;
    userWidth_ = width;
    userHeight_ = height;
}

float ChartCanvas::scaleWidth() const {
    return pixelScale_ ? static_cast<float>(width()) : userWidth_;
}

float ChartCanvas::scaleHeight() const {
    return pixelScale_ ? static_cast<float>(height()) : userHeight_;
}

void ChartCanvas::clear() {
    ops_.clear();
    // A width still owed by earlier text is dropped too, so the new chart's first print starts at
    // the origin and not behind old text.
    pendingAdvance_.clear();
    curX_ = 0;
    curY_ = 0;
    update();
    // Runs after update has been asked for, so a hook that draws at once adds to the cleared
    // chart.
    if (onClear) onClear();
}

void ChartCanvas::add(Op op) {
    // Each drawing keeps the scale it was made in: a later setScale leaves it where it is.
    op.scaleWidth = scaleWidth();
    op.scaleHeight = scaleHeight();
    ops_.push_back(std::move(op));
    update();
}

ScaleMap ChartCanvas::scaleMap() const {
    // A box with no width or height is taken as one pixel, so the map is never built on a size of
    // 0.
    return {scaleWidth(), scaleHeight(), QSizeF(std::max(1, width()), std::max(1, height()))};
}

void ChartCanvas::drawLine(float x1, float y1, float x2, float y2, std::optional<QRgb> colour) {
    // An explicit shape ends any pending text advance: the current point becomes the shape's end,
    // not the spot behind the text.
    pendingAdvance_.clear();
    add({Op::Line, x1, y1, x2, y2, colour.value_or(drawing_), false, 0, {}});
    curX_ = x2;
    curY_ = y2;
}

void ChartCanvas::drawBox(float x1, float y1, float x2, float y2, std::optional<QRgb> colour) {
    const QRgb c = colour.value_or(drawing_);
    pendingAdvance_.clear();
    // The outline is drawn in c; the inside is painted in fill_ only while the fill style is
    // solid, unlike fillBox, which uses c for both.
    add({Op::Box, x1, y1, x2, y2, c, fillStyle_ == FillStyle::solid, fill_, {}});
    curX_ = x2;
    curY_ = y2;
}

void ChartCanvas::fillBox(float x1, float y1, float x2, float y2, std::optional<QRgb> colour) {
    const QRgb c = colour.value_or(drawing_);
    pendingAdvance_.clear();
    add({Op::Fill, x1, y1, x2, y2, c, true, c, {}});
    curX_ = x2;
    curY_ = y2;
}

void ChartCanvas::plot(float x, float y) {
    pendingAdvance_.clear();
    add({Op::Point, x, y, x, y, drawing_, false, 0, {}});
    curX_ = x;
    curY_ = y;
}

void ChartCanvas::lineTo(float x, float y) {
    // The line starts where the last print ended, so that text's width must be added to curX_
    // first.
    resolveAdvance();
    drawLine(curX_, curY_, x, y);
}

void ChartCanvas::printText(const std::string& text, bool endLine) {
    resolveAdvance();
    const QString t = QString::fromStdString(text);
    add({Op::Text, curX_, curY_, curX_, curY_, drawing_, false, 0, t});
    if (endLine) {
        curX_ = 0;
        // One font line height, measured in pixels, is turned into user units; the pixel height
        // depends on the font, converted through the current scale.
        curY_ += scaleMap().toUserY(QFontMetricsF(font()).height());
    } else {
        // Measuring text is costly and the progress box clears before it prints again, so
        // the point behind the text is worked out only when someone needs it.
        pendingAdvance_ = t;
    }
    // Kept charts wait for the event loop through the update in add; only atOnce boxes are forced
    // onto the screen here.
    if (!persistent_) reachScreen();
    if (onPrint) onPrint(*this);
}

void ChartCanvas::resolveAdvance() const {
    if (pendingAdvance_.isEmpty()) return;
    // Const so currentX() can call it; curX_ and pendingAdvance_ are mutable for that reason.
    curX_ += scaleMap().toUserX(QFontMetricsF(font()).horizontalAdvance(pendingAdvance_));
    pendingAdvance_.clear();
}

QString ChartCanvas::printedText() const {
    QString all;
    for (const Op& op : ops_)
        if (op.kind == Op::Text) all += op.text;
    return all;
}

void ChartCanvas::reachScreen() {
    // One frame in nanoseconds: 1'000'000'000 / 120 = 8'333'333 after integer division.
    constexpr qint64 frame = 1'000'000'000 / 120;
    // A hidden box does nothing, and firstAfterShow_ stays set, so the first print after showing
    // still reaches the screen.
    if (!isVisible()) return;
    if (firstAfterShow_ || lastScreen_.nsecsElapsed() >= frame) {
        firstAfterShow_ = false;
        repaint();
        lastScreen_.restart();
    }
}

void ChartCanvas::showEvent(QShowEvent* event) {
    firstAfterShow_ = true;
    QWidget::showEvent(event);
}

QImage ChartCanvas::image() const {
    // The same replay as paintEvent, on an image the size of the box in logical pixels, filled
    // with the back colour first.
    QImage img(size(), QImage::Format_RGB32);
    img.fill(back_);
    QPainter p(&img);
    render(p, QSizeF(size()));
    return img;
}

void ChartCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(back_));
    render(p, QSizeF(size()));
}

void ChartCanvas::render(QPainter& p, QSizeF size) const {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(font());
    for (const Op& op : ops_) {
        // Each Op is mapped through the scale it was drawn in, so Ops drawn under different
        // setScale calls mix on one chart.
        const ScaleMap map(op.scaleWidth, op.scaleHeight, size);
        QPen pen{QColor(op.colour)};
        pen.setCosmetic(true);
        pen.setWidth(0); // one pixel wide whatever the scale
        p.setPen(pen);
        switch (op.kind) {
        case Op::Line:
            p.drawLine(map.toPixels(op.x1, op.y1), map.toPixels(op.x2, op.y2));
            break;
        case Op::Box:
            p.setBrush(op.filled ? QBrush(QColor(op.fill)) : Qt::NoBrush);
            p.drawRect(map.toPixels(op.x1, op.y1, op.x2, op.y2));
            // The brush is reset after each box, so nothing drawn later is filled by it.
            p.setBrush(Qt::NoBrush);
            break;
        case Op::Fill: {
            // A bar thinner than a pixel, or of height 0, still covers one pixel.
            QRectF r = map.toPixels(op.x1, op.y1, op.x2, op.y2);
            // One physical pixel in logical units: at a device pixel ratio of 2 this is 0.5, so
            // the narrowest bar is half a logical pixel wide.
            const double onePixel = 1.0 / p.device()->devicePixelRatioF();
            if (r.width() < onePixel) r.setWidth(onePixel);
            if (r.height() < onePixel) r.setHeight(onePixel);
            p.fillRect(r, QColor(op.colour));
            break;
        }
        case Op::Point:
            p.drawPoint(map.toPixels(op.x1, op.y1));
            break;
        case Op::Text: {
            const QFontMetricsF fm(font());
            // drawText places the baseline; adding the ascent makes (x1, y1) the top of the text,
            // as the y-down scale and the line step in printText expect.
            p.drawText(map.toPixels(op.x1, op.y1) + QPointF(0, fm.ascent()), op.text);
            break;
        }
        }
    }
}

void ChartCanvas::mouseMoveEvent(QMouseEvent* event) {
    // Skipped while the box has no area, where a user position means nothing.
    if (onPointerMove && width() > 0 && height() > 0) {
        const ScaleMap::UserPoint at = scaleMap().toUser(event->position());
        onPointerMove(at.x, at.y);
    }
    QWidget::mouseMoveEvent(event);
}

void ChartCanvas::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF pos = event->position();
    // A press that is dragged off the box and let go there is no click.
    if (onPointerClick && event->button() == Qt::LeftButton && rect().contains(pos.toPoint()) &&
        width() > 0 && height() > 0) {
        // The same mapping as the pointer move, so a click lands where the readout said.
        const ScaleMap::UserPoint at = scaleMap().toUser(pos);
        onPointerClick(at.x, at.y);
    }
    QWidget::mouseReleaseEvent(event);
}
