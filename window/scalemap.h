#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// A chart's user units against the pixels of its drawing area. User coordinate 0 is the left
// and top edge, the user width and height the right and bottom edge (y grows downwards).
// Drawing, the kept image and the readout under the pointer all go through this one mapping,
// so a bar and the pointer over it agree on where the bar is.
class ScaleMap {
  public:
    struct UserPoint {
        float x, y;
    };

    ScaleMap(float userWidth, float userHeight, QSizeF pixels)
        : userWidth_(userWidth), userHeight_(userHeight), pixels_(pixels) {}

    QPointF toPixels(float x, float y) const {
        return {x * (pixels_.width() / userWidth_), y * (pixels_.height() / userHeight_)};
    }
    // The rectangle with these opposite corners, whichever way round they are given.
    QRectF toPixels(float x1, float y1, float x2, float y2) const {
        return QRectF(toPixels(x1, y1), toPixels(x2, y2)).normalized();
    }

    // Also for lengths measured from the origin, such as the advance of a printed text.
    float toUserX(double px) const { return static_cast<float>(px * userWidth_ / pixels_.width()); }
    float toUserY(double py) const {
        return static_cast<float>(py * userHeight_ / pixels_.height());
    }
    UserPoint toUser(QPointF pixel) const { return {toUserX(pixel.x()), toUserY(pixel.y())}; }

  private:
    float userWidth_;
    float userHeight_;
    QSizeF pixels_;
};
