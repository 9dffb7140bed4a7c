#pragma once

#include "views/picture.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QRgb>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The box of the picture view: the symbols as square cells, ones dark and zeros light,
// painted from the layout and the symbols it was given. Only the rows in view are read from
// the source, so a picture may be far longer than memory would hold. Scroll bars appear when
// the picture is larger than the box.
class PictureBox : public QAbstractScrollArea {
  public:
    // At most `count` symbols (cell codes) from symbol `first` on; fewer where the source ends.
    using Source = std::function<std::vector<std::uint8_t>(long long first, std::size_t count)>;
    using Range = SymbolRange; // framed in the picture

    static constexpr QRgb dark = 0x000000;
    static constexpr QRgb light = 0xFFFFFF;
    static constexpr QRgb back = 0x808080; // the box around and behind the cells
    static constexpr QRgb frameColour = 0xFF00FF;

    explicit PictureBox(QWidget* parent);

    // A new picture; what was in view stays in view as far as the new one reaches.
    void setPicture(const PictureLayout& layout, Source source);
    const PictureLayout& layout() const { return layout_; }
    // Umkehren: ones light, zeros dark.
    void setInverted(bool inverted);
    bool inverted() const { return inverted_; }
    void setFrame(std::optional<Range> frame);
    std::optional<Range> frame() const { return frame_; }

    // The first row and column in view, and how many rows the box shows whole.
    long long topRow() const { return topRow_; }
    void setTopRow(long long row);
    int leftColumn() const { return leftColumn_; }
    long long wholeRows() const;
    int wholeColumns() const;
    // The room for cells when no scroll bar is needed, in pixels.
    QSize room() const;

    // The rows [top, top + rows) with all their columns, every cell zoom × zoom pixels and
    // nothing else; places behind the last cell of a short line are transparent.
    QImage cellsImage(long long top, long long rows) const;

    // The cell under the pointer, or nothing where there is none.
    std::function<void(std::optional<PictureCell>)> onPointerMove;
    // A click (the left button let go) on a cell.
    std::function<void(const PictureCell&)> onClick;
    // The top row changed through the vertical scroll bar, the wheel or the keys.
    std::function<void(long long topRow)> onScroll;
    // Ctrl+C while the box has the keyboard.
    std::function<void()> onCopy;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // One byte a cell of the rows and columns asked for, coloured by the table.
    QImage indexImage(long long top, long long rows, int left, int columns, QRgb none) const;
    const std::vector<std::uint8_t>& symbolsFor(const SymbolSpan& span) const;
    std::optional<PictureCell> cellAtPixel(QPointF pos) const;
    void updateBars();

    PictureLayout layout_;
    Source source_;
    bool inverted_ = false;
    std::optional<Range> frame_;
    long long topRow_ = 0;
    int leftColumn_ = 0;
    // A picture with more rows than a scroll bar counts moves this many rows a step.
    long long rowStep_ = 1;
    bool settingBars_ = false;
    // The symbols last read, kept until the rows in view or the picture change.
    mutable std::vector<std::uint8_t> symbols_;
    mutable std::optional<SymbolSpan> symbolsSpan_;
};
