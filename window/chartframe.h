#pragma once

#include "views/axes.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

class ChartCanvas;

// The margin around a chart in which its axes stand: ticks, their labels and a caption per
// axis, placed through the chart's own user scale, so a tick stands exactly where the readout
// names its value. It lies under the chart and never draws on it: the chart's kept image stays
// as it is.
class ChartFrame : public QWidget {
  public:
    ChartFrame(QWidget* parent, const ChartCanvas* chart);

    // The axes of the chart on show, for about this many ticks across and down; nothing when
    // the chart has none.
    std::function<std::optional<ChartAxes>(int mostX, int mostY)> axes;
    // The margin each side of the chart that the axes need.
    static constexpr int left = 64, right = 16, top = 8, bottom = 40;

    // The chart with its axes, as shown.
    QImage image() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void paintAxes(QPainter& p) const;
    const ChartCanvas* chart_;
};
