#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QRgb>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class ScaleMap;

enum class FillStyle { solid, transparent };

// A chart keeps its image and repaints it whenever asked; the progress box is drawn the
// moment it is printed on, since its loop never returns to the event loop.
enum class Drawing { kept, atOnce };

// A picture box with a user scale (origin top-left, y downwards) on which the views draw
// their charts. It keeps the operations since the last `clear`; they are the kept image,
// rendered at whatever pixel density the screen has, and tests read them back.
class ChartCanvas : public QWidget {
  public:
    struct Op {
        enum Kind { Line, Box, Fill, Point, Text } kind;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        QRgb colour = 0;
        bool filled = false; // Box: inside painted in `fill`
        QRgb fill = 0;
        QString text;                          // Text: at (x1, y1)
        float scaleWidth = 1, scaleHeight = 1; // the user scale it was drawn in
    };

    ChartCanvas(QWidget* parent, QRgb back, QRgb drawing, QRgb fill, Drawing kind);

    void setScale(float width, float height);
    float scaleWidth() const;
    float scaleHeight() const;
    void clear();
    // Without a colour they draw in the drawing colour.
    void drawLine(float x1, float y1, float x2, float y2,
                  std::optional<QRgb> colour = std::nullopt);
    void drawBox(float x1, float y1, float x2, float y2, std::optional<QRgb> colour = std::nullopt);
    void fillBox(float x1, float y1, float x2, float y2, std::optional<QRgb> colour = std::nullopt);
    void plot(float x, float y);
    void lineTo(float x, float y);
    // Text in the program's UTF-8; numbers are handed in as numText plus one blank.
    void printText(const std::string& text, bool endLine);
    void setFillStyle(FillStyle style) { fillStyle_ = style; }
    FillStyle fillStyle() const { return fillStyle_; }
    // The kept image, as large as the drawing area in logical pixels.
    QImage image() const;

    float currentX() const {
        resolveAdvance();
        return curX_;
    }
    float currentY() const { return curY_; }
    const std::vector<Op>& operations() const { return ops_; }
    // Everything printed since the last clear, joined.
    QString printedText() const;

    // The progress box reaches the screen at once, without the event loop, but at most
    // once per screen frame (1/120 s), and always on the first print after it is shown.
    // Tests watch every print through this hook, whatever reached the screen.
    std::function<void(const ChartCanvas&)> onPrint;
    // Called with the pointer in user units when the mouse moves over the box.
    std::function<void(float, float)> onPointerMove;
    // Called after every clear, when a new chart begins.
    std::function<void()> onClear;
    // Called with the pointer in user units when the left button is let go over the box.
    std::function<void(float, float)> onPointerClick;

  protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void add(Op op);
    // The current user scale on the box as it is now sized.
    ScaleMap scaleMap() const;
    void render(QPainter& p, QSizeF size) const;
    void reachScreen();
    void resolveAdvance() const;

    // Until a chart sets a scale the box measures in its own logical pixels; only the
    // chart is ever given one.
    bool pixelScale_ = true;
    float userWidth_ = 1;
    float userHeight_ = 1;
    QRgb back_, drawing_, fill_;
    FillStyle fillStyle_ = FillStyle::solid;
    bool persistent_;
    mutable float curX_ = 0;
    float curY_ = 0;
    mutable QString pendingAdvance_; // text printed last, not yet measured
    std::vector<Op> ops_;
    QElapsedTimer lastScreen_;
    bool firstAfterShow_ = true;
};
