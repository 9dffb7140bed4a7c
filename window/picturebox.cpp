/*
 * Draws a picture of symbols as square cells, each `zoom` pixels on a side. It reads from the
 * Source only the symbols of the rows about to be drawn and keeps the last span read. The position
 * in view is held in `topRow_` and `leftColumn_`. `updateBars` maps these onto Qt's int scroll
 * bars, moving `rowStep_` rows a bar step when there are too many rows for an int. `settingBars_`
 * keeps `scrollContentsBy` from taking back bar values the box set itself. Painting builds a
 * one-byte-a-cell indexed image and lets the painter enlarge it; `cellsImage` enlarges the pixels
 * itself.
 */
#include "picturebox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <climits>

PictureBox::PictureBox(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // `paintEvent` fills every pixel, either with cells or with the background around them, so Qt
    // need not clear the viewport first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Tracking lets moves without a pressed button reach `onPointerMove`.
    viewport()->setMouseTracking(true);
    viewport()->setCursor(Qt::CrossCursor);
    // Lets the box take the keyboard, so Ctrl+C reaches `keyPressEvent`.
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::setPicture(const PictureLayout& layout, Source source) {
    layout_ = layout;
    source_ = std::move(source);
    // Forgets the cached symbols, since the same span of a new source may hold other symbols.
    // `topRow_` and `leftColumn_` are kept and only clamped by `updateBars`.
    symbolsSpan_.reset();
    updateBars();
    viewport()->update();
}

void PictureBox::setInverted(bool inverted) {
    inverted_ = inverted;
    viewport()->update();
}

void PictureBox::setFrame(std::optional<Range> frame) {
    frame_ = frame;
    viewport()->update();
}

long long PictureBox::wholeRows() const {
    // A zoom below 1 is taken as 1. A height of 100 at zoom 8 gives 12 whole rows; the 4 pixels
    // left over do not count.
    return std::max(1, viewport()->height() / std::max(1, layout_.zoom));
}

int PictureBox::wholeColumns() const {
    return std::max(1, viewport()->width() / std::max(1, layout_.zoom));
}

QSize PictureBox::room() const {
    return contentsRect().size();
}

void PictureBox::setTopRow(long long row) {
    // Clamps the row so the last rows can fill the box but not scroll past it.
    const long long maxTop = std::max(0LL, layout_.lines() - wholeRows());
    topRow_ = std::clamp(row, 0LL, maxTop);
    // The bar shows `topRow_ / rowStep_` rounded down, while `topRow_` keeps the exact row.
    settingBars_ = true;
    verticalScrollBar()->setValue(static_cast<int>(topRow_ / rowStep_));
    settingBars_ = false;
    viewport()->update();
}

void PictureBox::updateBars() {
    settingBars_ = true;
    const long long rows = wholeRows();
    const long long maxTop = std::max(0LL, layout_.lines() - rows);
    // Rounds `maxTop / INT_MAX` up, so the bar's maximum fits an int. For example, a `maxTop` of
    // 5,000,000,000 gives a step of 3 and a bar maximum of 1,666,666,666.
    rowStep_ = std::max(1LL, (maxTop + INT_MAX - 1) / INT_MAX);
    topRow_ = std::clamp(topRow_, 0LL, maxTop);
    QScrollBar* v = verticalScrollBar();
    v->setRange(0, static_cast<int>(maxTop / rowStep_));
    v->setPageStep(static_cast<int>(std::max(1LL, rows / rowStep_)));
    v->setSingleStep(1);
    v->setValue(static_cast<int>(topRow_ / rowStep_));

    const int columns = wholeColumns();
    // The width is an int, so columns need no step.
    const int maxLeft = std::max(0, layout_.width - columns);
    leftColumn_ = std::clamp(leftColumn_, 0, maxLeft);
    QScrollBar* h = horizontalScrollBar();
    h->setRange(0, maxLeft);
    h->setPageStep(columns);
    h->setSingleStep(1);
    h->setValue(leftColumn_);
    settingBars_ = false;
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The whole rows and columns depend on the box's size.
    updateBars();
}

// Qt calls this when a bar's value changes; the deltas are ignored and the position is read back
// from the bars.
void PictureBox::scrollContentsBy(int, int) {
    if (settingBars_) return;
    leftColumn_ = horizontalScrollBar()->value();
    const long long maxTop = std::max(0LL, layout_.lines() - wholeRows());
    // Multiplies the bar value back into rows and caps the result at the last top row.
    const long long top = std::min(verticalScrollBar()->value() * rowStep_, maxTop);
    viewport()->update();
    // A move along the row only repaints, and `onScroll` is told only when the top row changes.
    if (top == topRow_) return;
    topRow_ = top;
    if (onScroll) onScroll(topRow_);
}

const std::vector<std::uint8_t>& PictureBox::symbolsFor(const SymbolSpan& span) const {
    // A repaint of the same rows does not call the source again. An empty span, or no source,
    // gives no symbols.
    if (symbolsSpan_ != span) {
        symbols_ = span.count > 0 && source_ ? source_(span.first, span.count)
                                             : std::vector<std::uint8_t>{};
        // A source that gives more than asked is held to the span.
        if (symbols_.size() > span.count) symbols_.resize(span.count);
        symbolsSpan_ = span;
    }
    return symbols_;
}

QImage PictureBox::indexImage(long long top, long long rows, int left, int columns,
                              QRgb none) const {
    QImage img(columns, static_cast<int>(rows), QImage::Format_Indexed8);
    // A null image, for example zero columns, goes back unpainted.
    if (img.isNull()) return img;
    QList<QRgb> table(3);
    // The table maps cell codes to colours, made opaque with a full alpha. `none` colours the
    // places behind the end of a short line.
    table[pictureIndex::zero] = 0xFF000000 | (inverted_ ? dark : light);
    table[pictureIndex::one] = 0xFF000000 | (inverted_ ? light : dark);
    table[pictureIndex::none] = none;
    img.setColorTable(table);
    const std::vector<std::uint8_t>& symbols = symbolsFor(rowsSpan(layout_, top, rows));
    // Rows of an Indexed8 image are padded, so `pictureRows` is given `bytesPerLine` to step from
    // one row to the next.
    pictureRows(layout_, symbols, top, static_cast<int>(rows), left, columns, img.bits(),
                img.bytesPerLine());
    return img;
}

QImage PictureBox::cellsImage(long long top, long long rows) const {
    // With 10 lines, a `top` of 8 and 5 `rows` become 2 rows.
    top = std::clamp(top, 0LL, layout_.lines());
    rows = std::clamp(rows, 0LL, layout_.lines() - top);
    const int z = std::max(1, layout_.zoom);
    if (rows == 0 || layout_.width <= 0) return {};
    // Transparent behind short lines, unlike the grey used on screen.
    const QImage cells = indexImage(top, rows, 0, layout_.width, qRgba(0, 0, 0, 0));
    QImage out(layout_.width * z, static_cast<int>(rows) * z, QImage::Format_ARGB32);
    if (cells.isNull() || out.isNull()) return {};
    // Each cell z pixels across, then each line of pixels z times down: whole cells only.
    const QList<QRgb> table = cells.colorTable();
    for (int r = 0; r < rows; ++r) {
        const uchar* in = cells.constScanLine(r);
        auto* first = reinterpret_cast<QRgb*>(out.scanLine(r * z));
        // At z = 3, cell c fills pixels 3c to 3c+2 of pixel row 3r, and the next two pixel rows
        // copy that row.
        for (int c = 0; c < layout_.width; ++c) std::fill_n(first + c * z, z, table[in[c]]);
        for (int k = 1; k < z; ++k)
            std::copy_n(first, out.width(), reinterpret_cast<QRgb*>(out.scanLine(r * z + k)));
    }
    return out;
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    const QRect box = viewport()->rect();
    const int z = std::max(1, layout_.zoom);
    // Rows and columns in view, the last ones perhaps only in part.
    const long long rows =
        std::min<long long>((box.height() + z - 1) / z, layout_.lines() - topRow_);
    const int columns = static_cast<int>(
        std::min<long long>((box.width() + z - 1) / z, layout_.width - leftColumn_));
    // Scrolled past the end or an empty layout: all background.
    if (rows <= 0 || columns <= 0) {
        p.fillRect(box, QColor(back));
        return;
    }
    const QRect cells(0, 0, columns * z, static_cast<int>(rows) * z);
    // Around the cells only, so the cells are written once.
    const QRegion around = QRegion(box).subtracted(QRegion(cells));
    for (const QRect& r : around) p.fillRect(r, QColor(back));
    // One pixel a cell, enlarged once by the painter (nearest pixel, no smoothing).
    p.drawImage(cells, indexImage(topRow_, rows, leftColumn_, columns, 0xFF000000 | back));

    if (frame_) {
        QPen pen{QColor(frameColour)};
        // At zoom 4 and up, the frame is 2 pixels wide so it stays visible.
        pen.setWidth(z >= 4 ? 2 : 1);
        p.setPen(pen);
        for (const CellEdge& e : frameEdges(layout_, frame_->from, frame_->to, topRow_, rows)) {
            auto x = [&](long long c) { return static_cast<int>((c - leftColumn_) * z); };
            // `y` does not subtract `topRow_`, so the edges' rows are taken as counted from the
            // top row in view, while `x` takes their columns from column 0.
            auto y = [&](long long r) { return static_cast<int>(r * z); };
            // The right and bottom edges lie on the last pixel inside, so they stay in the box.
            const int x1 = std::min(x(e.x1), box.width() - 1),
                      x2 = std::min(x(e.x2), box.width() - 1);
            const int y1 = std::min(y(e.y1), box.height() - 1),
                      y2 = std::min(y(e.y2), box.height() - 1);
            p.drawLine(x1, y1, x2, y2);
        }
    }
}

std::optional<PictureCell> PictureBox::cellAtPixel(QPointF pos) const {
    if (!viewport()->rect().contains(pos.toPoint())) return std::nullopt;
    const long long z = std::max(1, layout_.zoom);
    // Adds the scroll position in pixels. At zoom 4 with `leftColumn_` 10, a pointer at x 6 gives
    // 46.
    const auto x = static_cast<long long>(pos.x()) + leftColumn_ * z;
    const auto y = static_cast<long long>(pos.y()) + topRow_ * z;
    return cellAt(layout_, x, y);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    // Passes nothing when the pointer is over no cell, then lets the base class handle the move as
    // well.
    if (onPointerMove) onPointerMove(cellAtPixel(event->position()));
    QAbstractScrollArea::mouseMoveEvent(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    // A press dragged off the cells and let go there is no click.
    if (event->button() == Qt::LeftButton && onClick)
        if (const auto cell = cellAtPixel(event->position())) onClick(*cell);
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
    // Matches the platform's copy keys. The event is accepted so it goes no further; without
    // `onCopy`, the base class gets the key and may scroll with it.
    if (event->matches(QKeySequence::Copy) && onCopy) {
        onCopy();
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}
