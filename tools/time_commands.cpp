// Times whole commands in the real window: the correlation view at start 0 and "Weite =" 4000,
// and the default pattern search, each with its progress box, chart and report, and the width
// view of the Arecibo message (all widths, chart and report, within 2 ms); the picture view,
// and a full repaint of its box at zoom 1 with every cell in view read from a source of 10 GB
// (within 4 ms); then every chart view with the comparison with chance on. Dragging a scroll bar
// stays live at 60 frames a second while one command takes at most about 4 ms. Last, a step
// through an imported file (read, view, repaint) in a 10 GB sparse file against one of 1 kB:
// the same cost, so holding Ctrl+PgDown scrolls live.
//
// Usage: time_commands [REPETITIONS]   (run it on a display, e.g. under xvfb-run -a)
#include "window/dialogs.h"
#include "window/form1.h"
#include "window/picturebox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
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

// The command alone, and the command with the repaint the event loop does after it; the
// figures with the repaint are returned.
Figures time(QApplication& app, const char* name, int reps, const std::function<void()>& command) {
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
    return p;
}

// An import takes its start without asking.
struct FromStart : StartQuestion {
    std::optional<long long> askStart(const QString&, long long, bool, long long) override {
        return 0;
    }
};

// Steps to and fro through an imported file, from `at` on.
std::function<void()> stepper(Form1& f, long long at) {
    f.importSource->position = at;
    return [&f, forward = true]() mutable {
        if (forward)
            f.Nächster();
        else
            f.Voriger();
        forward = !forward;
    };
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
    time(app, "Bild (Arecibo, zoom fitted)", reps, [&] { f.Bild(); });
    {
        // As many lines as the box holds, each as wide as the box, read anew for every paint
        // from a source of 80 billion symbols (a file of 10 GB); its symbols are a cheap hash
        // of their numbers, so the timing is the box's, not a disk's.
        PictureLayout layout = f.Picture4->layout();
        layout.first = 0;
        layout.symbols = 80'000'000'000LL;
        layout.width = f.Picture4->room().width();
        layout.zoom = 1;
        f.Picture4->setPicture(layout, [](long long first, std::size_t count) {
            std::vector<std::uint8_t> s(count);
            for (std::size_t i = 0; i < count; ++i) {
                const auto k = static_cast<unsigned long long>(first) + i;
                s[i] = (k * 0x9E3779B97F4A7C15ULL) >> 63 ? codeOne : codeZero;
            }
            return s;
        });
        f.Picture4->setFrame(SymbolRange{4'000'000, 4'004'001});
        settle(app, 100);
        const long long last = layout.lines() - f.Picture4->wholeRows();
        long long top = 0;
        std::printf("Bild box: %d x %d cells in view\n", f.Picture4->viewport()->width(),
                    f.Picture4->viewport()->height());
        time(app, "Bild box repaint, zoom 1, 10 GB source", reps, [&] {
            top = (top + 1'234'567'891) % last; // another place of the source every time
            f.Picture4->setTopRow(top);
            f.Picture4->viewport()->repaint();
        });
    }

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

    // Walking through an imported file: 1 kB against a hole of 10 GB, in the raster and the
    // run view.
    QTemporaryDir dir;
    const QString small = dir.filePath("small.bin"), large = dir.filePath("large.bin");
    {
        QFile a(small), b(large);
        QByteArray kilo(1024, '\0');
        for (int i = 0; i < kilo.size(); ++i) kilo[i] = static_cast<char>(i * 37 + 11);
        if (!a.open(QIODevice::WriteOnly) || a.write(kilo) != kilo.size() ||
            !b.open(QIODevice::WriteOnly) || !b.resize(10LL << 30)) {
            std::printf("no room for the files of the walk\n");
            return 1;
        }
    }
    f.startQuestion = std::make_unique<FromStart>();
    if (f.zufallsvergleich) f.Zufallsvergleich();
    for (const bool raster : {true, false}) {
        if (raster)
            f.Struktur();
        else
            f.Lauflänge();
        if (raster) time(app, "Raster rebuilt alone (no file read)", reps, [&] { f.anzeige(); });
        f.importFile(small);
        const Figures one =
            time(app, raster ? "Walk, 1 kB file (raster)" : "Walk, 1 kB file (Lauflänge)", reps,
                 stepper(f, 0));
        f.importFile(large);
        const Figures ten = time(app,
                                 raster ? "Walk, 10 GB sparse file (raster)"
                                        : "Walk, 10 GB sparse file (Lauflänge)",
                                 reps, stepper(f, 40LL << 30));
        std::printf("%-40s median 10 GB / 1 kB: %.2f\n", "", ten.median / one.median);
    }
    return 0;
}
