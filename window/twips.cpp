/*
 * Places widgets in twips at 15 to a pixel, rounded to the nearest pixel, and stores the twips as
 * widget properties so the getters return them unchanged; a widget never set reads as its pixels
 * times 15.
 */
#include "window/twips.h"

#include <QVariant>
#include <QWidget>

#include <cmath>

namespace {

constexpr double twipsPerPixel = 15.0;

int px(int twips) {
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

} // namespace

void placeTwips(QWidget* w, int left, int top, int width, int height) {
    w->move(px(left), px(top));
    setWidthTwips(w, width);
    setHeightTwips(w, height);
}

void setWidthTwips(QWidget* w, int width) {
    w->setProperty("twipsWidth", width);
    // For example, 100 twips gives lround(6.67) = 7 pixels, while widthTwips still reads 100.
    w->resize(px(width), w->height());
}

void setHeightTwips(QWidget* w, int height) {
    w->setProperty("twipsHeight", height);
    w->resize(w->width(), px(height));
}

// A control never placed in twips reports its pixels in twips.
int widthTwips(const QWidget* w) {
    const QVariant v = w->property("twipsWidth");
    return v.isValid() ? v.toInt() : static_cast<int>(w->width() * twipsPerPixel);
}

int heightTwips(const QWidget* w) {
    const QVariant v = w->property("twipsHeight");
    return v.isValid() ? v.toInt() : static_cast<int>(w->height() * twipsPerPixel);
}
