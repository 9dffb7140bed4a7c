#include "window/form1.h"

#include "core/colours.h"
#include "core/linebreak.h"
#include "core/say.h"
#include "views/chance.h"
#include "views/overview.h"
#include "window/chartcanvas.h"
#include "window/clicklabel.h"
#include "window/fileio.h"
#include "window/scalemap.h"

#include <QAction>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolTip>

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>

// The map of a file is computed in a thread of its own, pass by pass, so that the window
// stays live; each pass's map comes back to the window through its event queue, and a map
// that belongs to an earlier request (another file, another bit order, a cancel) is dropped
// there. Whole maps are kept per file and bit order while the file is unchanged.
struct Form1::OverviewWork {
    std::thread thread;
    std::atomic<bool> cancel{false};
    int request = 0; // counts the requests; a result names the one it answers
    bool running = false;
    std::string key;        // the file, its size and time, and the bit order on show
    Overview shown;         // the map on show, whole or in part
    bool cancelled = false; // the user stopped the map on show
    std::map<std::string, Overview> kept;
    QAction* escape = nullptr;
    QObject* dragger = nullptr;

    void stop() {
        cancel = true;
        if (thread.joinable()) thread.join();
        cancel = false;
        running = false;
        ++request;
    }
    ~OverviewWork() { stop(); }
};

void Form1::OverviewWorkEnd::operator()(OverviewWork* w) const {
    delete w;
}

namespace {

// Files up to this size are mapped at once (16 stretches at most).
constexpr long long overviewAtOnce = 64 << 10;

// A press or a drag with the left button over the chart moves the file's position there.
class OverviewDrag : public QObject {
  public:
    OverviewDrag(Form1* form) : QObject(form), form_(form) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool press = event->type() == QEvent::MouseButtonPress;
        const bool move = event->type() == QEvent::MouseMove;
        if ((press || move) && form_->Anzeige == viewTag::overview) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const ChartCanvas* chart = form_->Picture1;
            const ScaleMap map(chart->scaleWidth(), chart->scaleHeight(),
                               QSizeF(std::max(1, chart->width()), std::max(1, chart->height())));
            const float x = map.toUserX(mouse->position().x());
            const bool left = press ? mouse->button() == Qt::LeftButton
                                    : (mouse->buttons() & Qt::LeftButton) != 0;
            if (left) form_->overviewMoveTo(x);
            // The readout box is narrow for a stretch's whole line: it also follows the
            // pointer.
            QToolTip::showText(mouse->globalPosition().toPoint(),
                               QString::fromStdString(form_->overviewReadoutAt(x, 0)),
                               form_->Picture1);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    Form1* form_;
};

// What tells one file's map from another's: the name, its size and time of change, and the
// bit order.
std::string fileKey(const QString& name, BitOrder order) {
    const QFileInfo info(name);
    return name.toStdString() + '\n' + std::to_string(info.size()) + '\n' +
           std::to_string(info.lastModified().toMSecsSinceEpoch()) + '\n' +
           (order == BitOrder::lowestFirst ? "l" : "h");
}

} // namespace

// The overview has no parameters: it shows the whole file.
void Form1::overviewPanel() {
    zeigstr->hide();
    for (QWidget* w :
         std::initializer_list<QWidget*>{Label1, Label2, Label3, Label4, Text1, Text2, Text3, Text4,
                                         HScroll1, HScroll2, HScroll3, HScroll4})
        w->hide();
    Label6->hide();
    Text5->show();
    Picture1->show();
    Picture3->show();
    pictureControls(false);
}

void Form1::Übersicht() {
    Anzeige = viewTag::overview;
    // Chosen again after a cancel, the map starts anew.
    if (overviewWork) overviewWork->cancelled = false;
    overviewPanel();
    overviewRefresh();
}

void Form1::overviewRefresh() {
    if (!overviewWork) {
        overviewWork.reset(new OverviewWork);
        // Escape stops the map while it is computed, wherever the keyboard is.
        overviewWork->escape = new QAction(this);
        overviewWork->escape->setObjectName(QStringLiteral("Übersicht_abbrechen"));
        overviewWork->escape->setShortcut(QKeySequence(Qt::Key_Escape));
        overviewWork->escape->setShortcutContext(Qt::WindowShortcut);
        overviewWork->escape->setEnabled(false);
        addAction(overviewWork->escape);
        connect(overviewWork->escape, &QAction::triggered, this, &Form1::overviewCancel);
        overviewWork->dragger = new OverviewDrag(this);
        Picture1->installEventFilter(overviewWork->dragger);
        Fortschritt = new QProgressBar(statusBar());
        Fortschritt->setObjectName(QStringLiteral("Fortschritt"));
        nameInGerman(Fortschritt, QT_TRANSLATE_NOOP("Form1", "Fortschritt der Übersicht"));
        Fortschritt->setMaximumWidth(160);
        statusBar()->addPermanentWidget(Fortschritt);
        Fortschritt->hide();
    }
    OverviewWork& w = *overviewWork;

    // The program's own sources: the 4001 cells themselves, at once.
    if (!importSource) {
        w.stop();
        Fortschritt->hide();
        w.escape->setEnabled(false);
        w.key.clear();
        w.cancelled = false;
        const OverviewSource source =
            overviewSource(std::vector<std::uint8_t>(cells.begin(), cells.end()));
        w.shown = overviewOf(source);
        const std::atomic<bool> never{false};
        overviewPass(w.shown, 2, source.read, 1, never);
        showOverview();
        return;
    }

    const QString name = importName();
    const std::string key = fileKey(name, importSource->order);
    if (const auto it = w.kept.find(key); it != w.kept.end()) {
        if (w.running) w.stop();
        w.key = key;
        w.shown = it->second;
        w.cancelled = false;
        Fortschritt->hide();
        w.escape->setEnabled(false);
        showOverview();
        return;
    }
    if ((w.running || w.cancelled) && w.key == key) {
        showOverview(); // the map so far, with the cells' marker where they now are
        return;
    }

    // A small file is mapped at once, as the other views compute: a few stretches take
    // milliseconds. A larger one gets an empty map at once, then each pass as it comes.
    w.stop();
    if (importSource->scan.fileSize <= overviewAtOnce) {
        const OverviewSource source = overviewSource(*importSource, fileReader(name));
        w.key = key;
        w.cancelled = false;
        w.shown = overviewOf(source);
        const std::atomic<bool> never{false};
        if (source.problem)
            w.shown.fault = ReadFault::changed;
        else
            overviewPass(w.shown, 2, source.read, 1, never);
        if (w.shown.pass == 2) w.kept[key] = w.shown;
        Fortschritt->hide();
        w.escape->setEnabled(false);
        showOverview();
        return;
    }
    w.key = key;
    w.cancelled = false;
    w.running = true;
    const int request = w.request;
    const FileSource file = *importSource;
    const FileReader read = fileReader(name);
    // A 0/1 text is mapped as its symbols, eight to a byte.
    const bool digits = file.scan.form == ImportForm::digits;
    w.shown =
        overviewOf(digits ? (file.scan.symbols + 7) / 8 : file.scan.fileSize, file.order, digits);
    Fortschritt->setRange(0, 2 * std::max<int>(1, static_cast<int>(w.shown.stretches.size())));
    Fortschritt->setValue(0);
    Fortschritt->show();
    w.escape->setEnabled(true);
    showOverview();

    std::atomic<bool>* cancel = &w.cancel;
    w.thread = std::thread([this, request, file, read, cancel] {
        const OverviewSource source = overviewSource(file, read);
        Overview map = overviewOf(source);
        if (source.problem) map.fault = ReadFault::changed;
        auto post = [this, request](Overview m, bool last) {
            QMetaObject::invokeMethod(
                this,
                [this, request, m = std::move(m), last] { overviewArrived(request, m, last); },
                Qt::QueuedConnection);
        };
        const int count = static_cast<int>(map.stretches.size());
        const int step = std::max(1, count / 100);
        auto progress = [this, request, step](int base) {
            return [this, request, step, base](int done) {
                if (done % step != 0) return;
                QMetaObject::invokeMethod(
                    this, [this, request, base, done] { overviewProgressed(request, base + done); },
                    Qt::QueuedConnection);
            };
        };
        if (!source.problem) overviewPass(map, 1, source.read, 2, *cancel, progress(0));
        if (source.problem || map.pass < 1) return post(std::move(map), true);
        post(map, false);
        overviewPass(map, 2, source.read, 2, *cancel, progress(count));
        post(std::move(map), true);
    });
}

void Form1::overviewProgressed(int request, int done) {
    if (!overviewWork || request != overviewWork->request) return;
    // Another view took the window: the map is not wanted any more.
    if (!(Anzeige == viewTag::overview)) return overviewCancel();
    Fortschritt->setValue(done);
}

void Form1::overviewArrived(int request, const Overview& map, bool last) {
    if (!overviewWork || request != overviewWork->request) return;
    OverviewWork& w = *overviewWork;
    if (last) {
        if (w.thread.joinable()) w.thread.join();
        w.running = false;
        Fortschritt->hide();
        w.escape->setEnabled(false);
    }
    if (!(Anzeige == viewTag::overview)) return overviewCancel();
    // A pass that failed or was cancelled keeps the map of the pass before it.
    if (map.pass > w.shown.pass || map.fault != ReadFault::none) w.shown = map;
    if (last && map.pass == 2 && map.fault == ReadFault::none) w.kept[w.key] = map;
    showOverview();
}

void Form1::overviewCancel() {
    if (!overviewWork || !overviewWork->running) return;
    OverviewWork& w = *overviewWork;
    w.stop();
    w.cancelled = true;
    Fortschritt->hide();
    w.escape->setEnabled(false);
    if (Anzeige == viewTag::overview) showOverview();
}

void Form1::showOverview() {
    const OverviewWork& w = *overviewWork;
    const Overview& map = w.shown;
    const auto n = static_cast<float>(std::max<std::size_t>(1, map.stretches.size()));
    Picture1->setScale(n, overviewHeight);
    Picture1->clear();
    const float shareFloor = overviewTrackBottom(0);
    const float entropyFloor = overviewTrackBottom(1);
    const float structureFloor = overviewTrackBottom(2);
    for (std::size_t k = 0; k < map.stretches.size(); ++k) {
        const OverviewStretch& s = map.stretches[k];
        if (s.looked == 0) continue;
        const auto x = static_cast<float>(k);
        Picture1->fillBox(x, shareFloor - static_cast<float>(s.share()) * overviewTrackHeight,
                          x + 1, shareFloor);
        Picture1->fillBox(x, entropyFloor - static_cast<float>(s.entropy / 8) * overviewTrackHeight,
                          x + 1, entropyFloor, colour::black);
        if (const float h = overviewStructureHeight(s); h > 0)
            Picture1->fillBox(x, structureFloor - h * overviewTrackHeight, x + 1, structureFloor,
                              colour::magenta);
    }
    for (int t = 0; t < 3; ++t) {
        // Up to the gap's top, in white on white, so that the name stands in the gap.
        const float top = overviewTrackBottom(t) - overviewTrackHeight - overviewTrackGap;
        Picture1->drawLine(0, top, 0, top, 0xFFFFFF);
        Picture1->printText(say::tx("Übersicht", overviewTrackNames[t]), false);
    }
    // Each region with a width: a tick where it begins, and the width in the gap above it
    // where the region is wide enough for the number.
    if (map.pass >= 2)
        for (const OverviewRegion& r : overviewRegions(map)) {
            if (r.kind != StretchKind::width) continue;
            const auto x = static_cast<float>(r.firstStretch);
            const float top = structureFloor - overviewTrackHeight;
            Picture1->drawLine(x, structureFloor, x, top - overviewTrackGap, colour::magenta);
            if (static_cast<float>(r.lastStretch - r.firstStretch + 1) >= n / 16)
                Picture1->printText(" " + std::to_string(r.width), false);
        }
    // The 4001 cells the other views analyse.
    if (importSource) {
        const long long perByte = 8;
        const float from = overviewX(map, importSource->position / perByte);
        const float to = overviewX(map, (importSource->position + lastCell) / perByte);
        Picture1->drawLine(from, 0, from, overviewHeight, colour::lightRed);
        if (to - from > n / 400) Picture1->drawLine(to, 0, to, overviewHeight, colour::lightRed);
    }

    std::string report;
    if (map.pass == 0 && map.fault == ReadFault::none)
        report = (w.cancelled ? tr("Abgebrochen.")
                              : tr("Die Übersicht wird berechnet; Escape bricht ab."))
                     .toStdString();
    else
        report = (w.cancelled ? tr("Abgebrochen.").toStdString() + "\r\n" : std::string()) +
                 overviewReport(map, zufallsvergleich, false);
    setText5(report);
    // While nothing is counted yet there is nothing to compare.
    if (zufallsvergleich && map.pass >= 1) {
        for (const ChanceLine& l : overviewMarks(map))
            Picture1->drawLine(l.x1, l.y1, l.x2, l.y2, colour::chance);
        reportP = overviewChance(map);
        setText5(text5() + std::string(lineBreak) + chanceLine({*reportP, Silence::none}));
    }
}

std::string Form1::overviewReadoutAt(float X, float) const {
    if (!overviewWork) return "";
    return overviewReadout(overviewWork->shown, overviewStretchAt(overviewWork->shown, X));
}

void Form1::overviewMoveTo(float X) {
    if (!importSource || !overviewWork || !canMove(*importSource)) return;
    const Overview& map = overviewWork->shown;
    if (map.stretches.empty()) return;
    // The byte under the pointer, within its stretch as the pointer is within the bar.
    const int k = overviewStretchAt(map, X);
    const OverviewStretch& s = map.stretches[static_cast<std::size_t>(k)];
    const double within = std::clamp(static_cast<double>(X) - k, 0.0, 1.0);
    const auto byte =
        s.first + static_cast<long long>(within * static_cast<double>(s.end - s.first));
    const long long symbol = byte * 8;
    if (clampedPosition(*importSource, symbol) != importSource->position)
        moveImport(symbol, importSource->order);
}
