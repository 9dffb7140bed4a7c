#pragma once

class QWidget;

// Places and sizes of controls in twips (1440 to the inch, 15 to one logical pixel). A size
// is kept exactly as set, so reading it back gives the twips, not the rounded pixels.
void placeTwips(QWidget* w, int left, int top, int width, int height);
void setWidthTwips(QWidget* w, int width);
void setHeightTwips(QWidget* w, int height);
int widthTwips(const QWidget* w);
int heightTwips(const QWidget* w);
