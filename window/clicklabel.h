#pragma once

#include <QLabel>

#include <functional>

// A label that acts on a click, and, since it can take the focus, on Space or Enter too
// (showing a focus frame then).
class ClickLabel : public QLabel {
  public:
    explicit ClickLabel(QWidget* parent = nullptr);
    std::function<void()> onClick;

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
