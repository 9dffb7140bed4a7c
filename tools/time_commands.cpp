// Times whole commands in the real window: the correlation view at start 0 and "Weite =" 4000,
// and the default pattern search, each with its progress box, chart and report, and the width
// view of the Arecibo message (all widths, chart and report, within 2 ms); then every chart
// view with the comparison with chance on. Dragging a scroll bar stays live at 60 frames a
// second while one command takes at most about 4 ms.
//
// Usage: time_commands [REPETITIONS]   (run it on a display, e.g. under xvfb-run -a)
#include "window/form1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

void settle(QApplication& app, int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) app.processEvents();
}

struct Figures {
    double median = 0, max = 0;
};

Figures of(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v.back()};
}

// The command alone, and the command with the repaint the event loop does after it.
void time(QApplication& app, const char* name, int reps, const std::function<void()>& command) {
    std::vector<double> alone, painted;
    for (int i = 0; i < reps; ++i) {
        QElapsedTimer t;
        t.start();
        command();
        alone.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        app.processEvents();
        painted.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    const Figures a = of(alone), p = of(painted);
    std::printf("%-40s median %6.3f ms  max %6.3f ms  | with repaint: median %6.3f ms  max %6.3f "
                "ms\n",
                name, a.median, a.max, p.median, p.max);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int reps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;

    Form1 f;
    f.show();
    settle(app, 300);
    f.Autokorrelation();
    f.HScroll1->setValue(0);
    f.HScroll2->setValue(4000);
    settle(app, 100);

    std::printf("%d repetitions each, window on %s\n", reps,
                qPrintable(QGuiApplication::platformName()));
    time(app, "Autokorrelation (start 0, breite 4000)", reps, [&] { f.Autokorrelation(); });
    time(app, "Musteranzeige (\"10*******01\")", reps, [&] { f.Muster(); });
    time(app, "Breite suchen (Arecibo, start 0)", reps, [&] { f.Breite_suchen(); });

    // The same commands with the comparison with chance on, and the run views over the whole
    // sequence; moving "Ende =" gives the text temperature a stretch it has not simulated.
    f.Zufallsvergleich();
    f.Autokorrelation();
    time(app, "Autokorrelation + Zufallsvergleich", reps, [&] { f.Autokorrelation(); });
    time(app, "Musteranzeige + Zufallsvergleich", reps, [&] { f.Muster(); });
    f.Breite_suchen();
    time(app, "Breite suchen + Zufallsvergleich", reps, [&] { f.Breite_suchen(); });
    f.Lauflänge();
    f.HScroll1->setValue(0);
    f.HScroll2->setValue(4000);
    time(app, "Lauflänge (0..4000) + Zufallsvergleich", reps, [&] { f.Lauflänge(); });
    time(app, "Wechselabstand + Zufallsvergleich", reps, [&] { f.Wechselabstand(); });
    time(app, "Texttemperatur + Zufallsvergleich", reps, [&] { f.Texttemperatur(); });
    int ende = 4000;
    time(app, "Texttemperatur, Ende moves (new share)", reps,
         [&] { f.HScroll2->setValue(ende = ende > 3000 ? ende - 1 : 4000); });
    // A short stretch simulates many more random stretches, each cheaper.
    f.HScroll1->setValue(100);
    ende = 160;
    time(app, "Texttemperatur, Start 100, Ende moves", reps,
         [&] { f.HScroll2->setValue(ende = ende < 400 ? ende + 1 : 160); });
    return 0;
}
