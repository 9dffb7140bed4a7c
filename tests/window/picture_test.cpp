#include "core/cells.h"
#include "support/window.h"
#include "views/widths.h"
#include "window/chartcanvas.h"
#include "window/dialogs.h"
#include "window/form1.h"
#include "window/picturebox.h"
#include "window/viewtable.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <random>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using fixture::choose;
using fixture::script;

namespace {

constexpr QRgb darkCell = 0xFF000000;
constexpr QRgb lightCell = 0xFFFFFFFF;

// The colour a cell must have: ones dark, zeros light, the other way round with Umkehren.
QRgb colourOf(std::uint8_t code, bool inverted) {
    return (code == codeOne) != inverted ? darkCell : lightCell;
}

// Every cell of the picture in the image, sampled at its middle: the cells from `first`,
// `width` a line, each z × z; behind the last cell the image must be transparent.
void compareCells(const QImage& img, const std::vector<std::uint8_t>& symbols, int width, int z,
                  bool inverted, bool upsideDown) {
    const int lines = static_cast<int>((symbols.size() + width - 1) / width);
    QCOMPARE(img.size(), QSize(width * z, lines * z));
    for (int line = 0; line < lines; ++line) {
        const int y = (upsideDown ? lines - 1 - line : line) * z + z / 2;
        for (int c = 0; c < width; ++c) {
            const std::size_t k = static_cast<std::size_t>(line) * width + c;
            const QRgb got = img.pixel(c * z + z / 2, y);
            if (k >= symbols.size())
                QCOMPARE(qAlpha(got), 0);
            else if (got != colourOf(symbols[k], inverted))
                QFAIL(qPrintable(QStringLiteral("line %1 column %2").arg(line).arg(c)));
        }
    }
}

std::vector<std::uint8_t> cellsFrom(const Form1& f, int start) {
    return {f.cells.begin() + start, f.cells.end()};
}

// The point in the box's viewport over the middle of a cell in view.
QPoint middleOf(const PictureBox& box, long long row, int column) {
    const int z = box.layout().zoom;
    return {static_cast<int>((column - box.leftColumn()) * z + z / 2),
            static_cast<int>((row - box.topRow()) * z + z / 2)};
}

} // namespace

class PictureTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

  private slots:
    void init() { QGuiApplication::clipboard()->clear(); }

    // The view is a row of the table, reached from the end of Analyse, and brings its panel.
    void viewAndPanel() {
        const ViewRow* row = viewRow(Tag("bild"));
        QVERIFY(row);
        QCOMPARE(QString::fromUtf8(row->action), QStringLiteral("Bild"));
        Form1 f;
        QCOMPARE(f.menu.Anlalyse->actions().last(), f.menu.Bild);
        QCOMPARE(f.menu.Bild->text(), QStringLiteral("&Bild"));
        QVERIFY(f.Picture4->isHidden());
        f.Autokorrelation(); // leaves "Breite =" at least 10, "Start =" up to 4000
        choose(f, QStringLiteral("Bild"));
        QVERIFY(f.Anzeige == "bild");
        for (QWidget* w :
             std::initializer_list<QWidget*>{f.Picture4, f.Zoom1, f.Check1, f.Check2, f.Label7,
                                             f.HScroll1, f.HScroll2, f.Text5, f.Picture3})
            QVERIFY2(!w->isHidden(), qPrintable(w->objectName()));
        for (QWidget* w :
             std::initializer_list<QWidget*>{f.Picture1, f.zeigstr, f.HScroll3, f.Label3})
            QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
        QCOMPARE(f.HScroll1->maximum(), 4000);
        QCOMPARE(f.HScroll2->maximum(), 4096);
        QCOMPARE(f.HScroll2->minimum(), 2);
        QCOMPARE(f.Label2->text(), QStringLiteral("Breite ="));
        // At first the largest zoom at which all 174 lines of 23 fit the box.
        const QSize room = f.Picture4->room();
        const int z = f.Zoom1->value();
        QVERIFY(23 * z <= room.width() && 174 * z <= room.height());
        QVERIFY(23 * (z + 1) > room.width() || 174 * (z + 1) > room.height());
        QCOMPARE(f.text5(), std::string("Das Bild zeigt die Symbole 0 bis 4000.\r\n"
                                        "Es hat 174 Zeilen zu 23 Zellen, die letzte hat 22."));
        // Every other view takes the box away again, and typed input does too.
        f.Lauflänge();
        QVERIFY(f.Picture4->isHidden() && f.Zoom1->isHidden());
        f.Bild();
        f.bit();
        QVERIFY(f.Picture4->isHidden() && f.Check1->isHidden());
        f.Text5->setPlainText(QStringLiteral("0110"));
        f.Label6_Click();
        QVERIFY(!f.Picture4->isHidden()); // the refresh brings the picture back
        f.Struktur();
        QVERIFY(f.Picture4->isHidden() && f.Check2->isHidden());
        QCOMPARE(f.HScroll2->maximum(), 150);
    }

    // The picture in the box, the PNG and the clipboard show every cell as the sequence has it.
    void cellsAsTheSequence_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("inverted");
        QTest::addColumn<bool>("upsideDown");
        QTest::newRow("message at 23, fitted zoom") << 0 << 23 << 0 << false << false;
        QTest::newRow("from 7 at 40, zoom 5, Umkehren") << 7 << 40 << 5 << true << false;
        QTest::newRow("at 73, zoom 3, Kopfüber") << 0 << 73 << 3 << false << true;
        QTest::newRow("at 2, zoom 1, both") << 1 << 2 << 1 << true << true;
        QTest::newRow("at 1000, zoom 32") << 3 << 1000 << 32 << false << false;
        QTest::newRow("at 4096, one short line") << 0 << 4096 << 2 << false << false;
        QTest::newRow("largest across: 4096 at zoom 32") << 0 << 4096 << 32 << false << false;
        QTest::newRow("largest down: 2 at zoom 32") << 0 << 2 << 32 << true << true;
    }
    void cellsAsTheSequence() {
        QFETCH(int, start);
        QFETCH(int, width);
        QFETCH(int, zoom);
        QFETCH(bool, inverted);
        QFETCH(bool, upsideDown);
        Form1 f;
        const auto s = script(f);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.Bild();
        f.HScroll1->setValue(start);
        f.HScroll2->setValue(width);
        if (zoom > 0) f.Zoom1->setValue(zoom);
        f.Check1->setChecked(inverted);
        f.Check2->setChecked(upsideDown);
        const int z = f.Zoom1->value();
        const std::vector<std::uint8_t> symbols = cellsFrom(f, start);

        // The box: the cells in view, at their places, and again once scrolled to the far end
        // where the picture is larger than the box.
        PictureBox& box = *f.Picture4;
        const long long lines = box.layout().lines();
        for (bool scrolled : {false, true}) {
            if (scrolled) {
                box.horizontalScrollBar()->setValue(box.horizontalScrollBar()->maximum());
                box.verticalScrollBar()->setValue(box.verticalScrollBar()->maximum());
            }
            const QImage shown = box.viewport()->grab().toImage();
            for (long long row = box.topRow();
                 row < std::min(lines, box.topRow() + box.wholeRows()); ++row) {
                const long long line = upsideDown ? lines - 1 - row : row;
                for (int c = box.leftColumn();
                     c < std::min(width, box.leftColumn() + box.wholeColumns()); ++c) {
                    const std::size_t k = static_cast<std::size_t>(line) * width + c;
                    if (k >= symbols.size()) continue;
                    if (shown.pixel(middleOf(box, row, c)) != colourOf(symbols[k], inverted))
                        QFAIL(
                            qPrintable(QStringLiteral("box: line %1 column %2").arg(line).arg(c)));
                }
            }
        }
        // Scrolling shows the rest: the last line and column are reached.
        QCOMPARE(box.topRow() + box.wholeRows() >= lines, true);
        QCOMPARE(box.leftColumn() + box.wholeColumns() >= width, true);

        // The PNG: all cells from Start, each z × z, nothing else.
        static int saved = 0;
        const QString name = dir.filePath(QStringLiteral("cells%1").arg(++saved));
        s.dialog->answers.push_back(name);
        choose(f, QStringLiteral("Bild_png"));
        QVERIFY(s.box->told.isEmpty());
        QCOMPARE(s.dialog->calls.back().filter, QStringLiteral("PNG-Bilder (*.png)|*.png"));
        QImage png(name + QStringLiteral(".png"), "PNG");
        QVERIFY(!png.isNull());
        compareCells(png.convertToFormat(QImage::Format_ARGB32), symbols, width, z, inverted,
                     upsideDown);

        // Ctrl+C in the box: the same picture on the clipboard.
        box.setFocus();
        QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.convertToFormat(QImage::Format_ARGB32),
                 png.convertToFormat(QImage::Format_ARGB32));
    }

    // Under the pointer: line and column from 1 and the symbol; a click makes it the start.
    void readoutAndClick() {
        Form1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.Bild();
        f.HScroll1->setValue(10);
        f.Zoom1->setValue(4);
        PictureBox& box = *f.Picture4;
        const QPoint at = middleOf(box, 3, 5);
        QTest::mouseMove(box.viewport(), at);
        QTRY_COMPARE(f.Picture3->printedText(), QStringLiteral("Z 4 S 6 Nr. 84"));
        // Behind the last cell there is nothing to name.
        QTest::mouseMove(box.viewport(), QPoint(23 * 4 + 2, 2));
        QTRY_COMPARE(f.Picture3->printedText(), QString());

        QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(f.start, std::int16_t{84});
        QCOMPARE(f.Text1->text(), QStringLiteral(" 84"));
        QCOMPARE(box.layout().first, 84LL);
        QCOMPARE(box.topRow(), 0LL);

        // Scrolled down, the clicked cell starts a picture shown from its top again.
        f.Zoom1->setValue(8);
        box.verticalScrollBar()->setValue(100);
        QCOMPARE(box.topRow(), 100LL);
        QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, middleOf(box, 110, 0));
        QCOMPARE(f.start, std::int16_t{84 + 110 * 23});
        QCOMPARE(box.topRow(), 0LL);
        // Upside down the rows count from the last line.
        f.Check2->setChecked(true);
        const long long lines = box.layout().lines();
        QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, middleOf(box, 5, 0));
        QCOMPARE(f.start, static_cast<std::int16_t>(2614 + (lines - 1 - 5) * 23));
        QCOMPARE(box.layout().first, static_cast<long long>(f.start));
    }

    // A source far longer than the 4001 cells, given through the box's one source function:
    // only the rows in view are read, the analysed range is framed, the scroll reports its row.
    void longSource() {
        const auto n = 100000;
        std::mt19937 gen(5);
        std::vector<std::uint8_t> file(n);
        for (auto& c : file) c = gen() & 1 ? codeOne : codeZero;
        std::size_t mostRead = 0;
        long long reads = 0;
        std::vector<long long> scrolled;
        std::optional<PictureCell> under;
        PictureBox box(nullptr);
        box.resize(400, 300);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        PictureLayout layout;
        layout.first = 0;
        layout.symbols = n;
        layout.width = 250;
        layout.zoom = 1;
        box.setPicture(layout, [&](long long first, std::size_t count) {
            ++reads;
            mostRead = std::max(mostRead, count);
            const auto to = std::min<long long>(n, first + static_cast<long long>(count));
            return std::vector<std::uint8_t>(file.begin() + first, file.begin() + to);
        });
        box.setFrame(SymbolRange{20000, 24001});
        box.onScroll = [&](long long top) { scrolled.push_back(top); };
        box.verticalScrollBar()->setValue(75);
        QCOMPARE(scrolled, std::vector<long long>{75});
        QCOMPARE(box.topRow(), 75LL);

        const QImage shown = box.viewport()->grab().toImage();
        QVERIFY(reads > 0);
        QVERIFY(mostRead <= static_cast<std::size_t>(box.viewport()->height() + 1) * 250);
        // Symbol 20000 is line 80, column 0: the frame runs along its top and left edges.
        // Row 80 is the sixth row in view; cells away from the frame show their symbols.
        QCOMPARE(shown.pixel(3, 5) & 0xFFFFFF, PictureBox::frameColour);
        QCOMPARE(shown.pixel(100, 5) & 0xFFFFFF, PictureBox::frameColour);
        for (long long row = 75; row < 75 + box.wholeRows(); ++row)
            for (int c : {7, 123, 248}) {
                const QRgb want = colourOf(file[static_cast<std::size_t>(row * 250 + c)], false);
                const QRgb got = shown.pixel(c, static_cast<int>(row - 75));
                // Rows 80 and 96 carry the frame's top and bottom edges.
                if (row != 80 && row != 96 && got != want)
                    QFAIL(qPrintable(QStringLiteral("row %1 column %2").arg(row).arg(c)));
            }
        // The readout names symbols of the source, far beyond 4001.
        box.onPointerMove = [&](std::optional<PictureCell> c) { under = c; };
        QTest::mouseMove(box.viewport(), QPoint(17, 9));
        QTRY_VERIFY(under.has_value());
        QCOMPARE(under->symbol, (75 + 9) * 250LL + 17);
        // The rows of the view as an image: one cell a pixel at zoom 1.
        const QImage rows = box.cellsImage(box.topRow(), 10);
        QCOMPARE(rows.size(), QSize(250, 10));
        QCOMPARE(rows.pixel(17, 9), colourOf(file[(75 + 9) * 250 + 17], false));
    }

    // Saving: a name of a file that exists is asked about; No opens the dialog again, a
    // failed write names the file and why and leaves what was there.
    void savingAsks() {
        Form1 f;
        const auto s = script(f);
        f.Bild();
        const QString name = dir.filePath(QStringLiteral("old.png"));
        {
            QFile old(name);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        s.dialog->answers = {name, std::nullopt};
        s.box->answers = {false};
        choose(f, QStringLiteral("Bild_png"));
        QCOMPARE(s.box->questions,
                 QStringList{"Die Datei ist schon vorhanden, soll sie überschrieben werden ?"});
        QCOMPARE(s.box->questionTitles, QStringList{"Datei-Hinweis"});
        QCOMPARE(s.dialog->calls.size(), std::size_t{2});
        {
            QFile old(name);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), QByteArray("old"));
        }
        // Yes: written over.
        s.dialog->answers = {name};
        s.box->answers = {true};
        choose(f, QStringLiteral("Bild_png"));
        QVERIFY(!QImage(name, "PNG").isNull());

        // A folder that does not exist.
        const QString nowhere = dir.filePath(QStringLiteral("nowhere/bild.png"));
        s.dialog->answers = {nowhere};
        choose(f, QStringLiteral("Bild_png"));
        QCOMPARE(s.box->told.size(), 1);
        QVERIFY(s.box->told[0].startsWith(
            QStringLiteral("Die Datei %1 konnte nicht gespeichert werden.\n")
                .arg(QDir::toNativeSeparators(nowhere))));
        QVERIFY2(s.box->told[0].contains(QStringLiteral("gibt es nicht")),
                 qPrintable(s.box->told[0]));
        QCOMPARE(s.box->toldTitles, QStringList{"Datei-Hinweis"});
        QVERIFY(!QFile::exists(nowhere));

        // A folder by that name.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.png")));
        s.dialog->answers = {dir.filePath(QStringLiteral("folder.png"))};
        choose(f, QStringLiteral("Bild_png"));
        QCOMPARE(s.box->told.size(), 2);
        QVERIFY2(s.box->told[1].contains(QStringLiteral("Ordner")), qPrintable(s.box->told[1]));

#ifdef Q_OS_UNIX
        // Files may grow to 1000 bytes only, far fewer than the picture at zoom 32: the write
        // fails part way as on a full disk, and the old file stays as it was.
        QTemporaryDir keep;
        const QString kept = keep.filePath(QStringLiteral("keep.png"));
        {
            QFile old(kept);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        f.Zoom1->setValue(32);
        s.dialog->answers = {kept};
        s.box->answers = {true};
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        small.rlim_cur = 1000;
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        choose(f, QStringLiteral("Bild_png"));
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
        QCOMPARE(s.box->told.size(), 3);
        QVERIFY2(s.box->told[2].contains(QDir::toNativeSeparators(kept)) &&
                     s.box->told[2].contains(QStringLiteral("Platz")),
                 qPrintable(s.box->told[2]));
        QFile old(kept);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old"));
        QCOMPARE(QDir(keep.path()).entryList(QDir::Files), QStringList{"keep.png"});
#endif
    }

    // The PNG's folder is where the next file dialog opens, also after a new start.
    void pngRemembersItsFolder() {
        QTemporaryDir other;
        {
            Form1 f;
            const auto s = script(f);
            f.Bild();
            s.dialog->answers = {other.filePath(QStringLiteral("here"))};
            choose(f, QStringLiteral("Bild_png"));
            QVERIFY(QFile::exists(other.filePath(QStringLiteral("here.png"))));
        }
        Form1 next;
        QCOMPARE(QDir(next.CommonDialog2->FileName), QDir(other.path()));
    }

    // In a chart view the chart is saved as shown; a view with neither says so.
    void chartAndNothing() {
        Form1 f;
        const auto s = script(f);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.Lauflänge();
        const QString name = dir.filePath(QStringLiteral("chart.png"));
        s.dialog->answers = {name};
        choose(f, QStringLiteral("Bild_png"));
        const QImage png(name, "PNG");
        QCOMPARE(png.convertToFormat(QImage::Format_RGB32),
                 f.Picture1->image().convertToFormat(QImage::Format_RGB32));

        f.Struktur();
        s.dialog->calls.clear();
        choose(f, QStringLiteral("Bild_png"));
        QVERIFY(s.dialog->calls.empty());
        QCOMPARE(s.box->told.size(), 1);
    }

    // Ctrl+C and the menu's "Bild kopieren" copy the picture wherever the focus is; a box
    // holding a selection copies its text instead; a view without a picture says so.
    void copyWhereverTheFocusIs() {
        Form1 f;
        const auto s = script(f);
        f.show();
        QApplication::setActiveWindow(&f);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QClipboard* clip = QGuiApplication::clipboard();
        auto pressCopy = [&](QWidget* focus) {
            clip->setText(QStringLiteral("before"));
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
        };
        auto copied = [&] { return clip->image().convertToFormat(QImage::Format_ARGB32); };
        f.Bild();
        const QImage picture = f.shownPicture().convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!picture.isNull());
        // As the window opens, the focus is in "Start =", its number selected by the focus
        // itself, not by the user.
        QCOMPARE(QApplication::focusWidget(), f.Text1);
        QVERIFY(f.Text1->hasSelectedText());
        clip->setText(QStringLiteral("before"));
        QTest::keyClick(f.Text1, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(copied() == picture);
        for (QWidget* focus : std::initializer_list<QWidget*>{f.Text1, f.Text2, f.HScroll1, f.Text5,
                                                              f.Zoom1, f.Check1, f.Picture4}) {
            pressCopy(focus);
            QVERIFY2(copied() == picture, qPrintable(focus->objectName()));
        }
        // The menu item itself, and its key.
        QCOMPARE(f.menu.Bild_kopieren->shortcut(), QKeySequence(QKeySequence::Copy));
        clip->setText(QStringLiteral("before"));
        choose(f, QStringLiteral("Bild_kopieren"));
        QVERIFY(copied() == picture);
        // A selection in a box is copied as text.
        f.Text2->setFocus();
        f.Text2->selectAll();
        QTest::keyClick(f.Text2, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clip->text(), f.Text2->text());
        // In a chart view the chart, also from the report box.
        f.Lauflänge();
        pressCopy(f.Text5);
        QVERIFY(copied() == f.Picture1->image().convertToFormat(QImage::Format_ARGB32));
        // The raster has no picture: its box keeps the key, the menu item says so.
        f.Struktur();
        pressCopy(f.Text1);
        QCOMPARE(clip->text(), QStringLiteral("before"));
        QVERIFY(s.box->told.isEmpty());
        // The raster's own box is read-only and still copies what the user selected in it.
        f.zeigstr->setFocus();
        f.zeigstr->selectAll();
        clip->setText(QStringLiteral("before"));
        QTest::keyClick(f.zeigstr, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clip->text(), f.zeigstr->toPlainText());
        QVERIFY(s.box->told.isEmpty());
        clip->setText(QStringLiteral("before"));
        choose(f, QStringLiteral("Bild_kopieren"));
        QCOMPARE(clip->text(), QStringLiteral("before"));
        QCOMPARE(s.box->told.size(), 1);
    }

    // A file's picture goes out whole: "Bild als PNG" asks how many lines from the top of the
    // box, proposing those to the picture's end, and the copy holds them all, not only the
    // lines that fit the box.
    void aFilesWholePictureOut() {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("logo.bin"));
        constexpr int width = 64, lines = 200;
        QByteArray bytes;
        std::mt19937 gen(17);
        for (int i = 0; i < width / 8 * lines; ++i) bytes += static_cast<char>(gen() & 0xFF);
        {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        Form1 f;
        const auto s = script(f);
        s.start->answers.push_back(0);
        f.importFile(name);
        choose(f, QStringLiteral("Bild"));
        f.HScroll2->setValue(width);
        QVERIFY(f.pictureWalks());
        const int z = f.Zoom1->value();
        QVERIFY(f.Picture4->wholeRows() < lines); // the box shows only some of them
        auto symbol = [&bytes](long long k) {
            const auto byte = static_cast<unsigned char>(bytes[static_cast<qsizetype>(k / 8)]);
            return (byte >> (7 - k % 8)) & 1 ? codeOne : codeZero;
        };
        auto holdsLines = [&](const QImage& img, int from, int count) {
            QCOMPARE(img.size(), QSize(width * z, count * z));
            for (int line = 0; line < count; ++line)
                for (int c = 0; c < width; ++c)
                    if (img.pixel(c * z + z / 2, line * z + z / 2) !=
                        colourOf(symbol(static_cast<long long>(from + line) * width + c), false))
                        QFAIL(qPrintable(QStringLiteral("line %1 column %2").arg(line).arg(c)));
        };

        // The PNG: all 200 lines, as proposed.
        s.dialog->answers = {dir.filePath(QStringLiteral("all.png"))};
        choose(f, QStringLiteral("Bild_png"));
        QCOMPARE(s.lines->calls.size(), std::size_t{1});
        QCOMPARE(s.lines->calls[0].topLine, 0);
        QCOMPARE(s.lines->calls[0].toEnd, lines);
        QCOMPARE(s.lines->calls[0].most, lines);
        holdsLines(QImage(dir.filePath(QStringLiteral("all.png")), "PNG")
                       .convertToFormat(QImage::Format_ARGB32),
                   0, lines);
        // As many as the user asks, from the line at the top of the box.
        f.Picture4_Scroll(50);
        const long long top = f.Picture4->topRow();
        QVERIFY(top > 0);
        s.lines->answers = {30};
        s.dialog->answers = {dir.filePath(QStringLiteral("some.png"))};
        choose(f, QStringLiteral("Bild_png"));
        QCOMPARE(s.lines->calls.back().topLine, top);
        QCOMPARE(s.lines->calls.back().toEnd, lines - top);
        holdsLines(QImage(dir.filePath(QStringLiteral("some.png")), "PNG")
                       .convertToFormat(QImage::Format_ARGB32),
                   static_cast<int>(top), 30);
        // A cancelled question writes nothing and asks for no name.
        const std::size_t named = s.dialog->calls.size();
        s.lines->answers = {std::nullopt};
        choose(f, QStringLiteral("Bild_png"));
        QCOMPARE(s.dialog->calls.size(), named);
        // The copy: every line from the top of the box to the end.
        f.Picture4_Scroll(0);
        choose(f, QStringLiteral("Bild_kopieren"));
        holdsLines(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_ARGB32), 0,
                   lines);
        QVERIFY(s.box->told.isEmpty());
    }

    // The question itself: the count proposed, a count outside 1 to the most refused with the
    // reason, and the bound named when it cuts the picture short.
    void linesQuestion_data() {
        QTest::addColumn<QString>("typed"); // empty: the proposal as it stands
        QTest::addColumn<QString>("reason");
        QTest::addColumn<std::optional<long long>>("answer");
        QTest::newRow("the proposal") << ""
                                      << "" << std::optional<long long>(15);
        QTest::newRow("fewer") << "3"
                               << "" << std::optional<long long>(3);
        QTest::newRow("none") << "0"
                              << "Möglich sind 1 bis 15 Zeilen." << std::optional<long long>();
        QTest::newRow("beyond the bound")
            << "16"
            << "Möglich sind 1 bis 15 Zeilen." << std::optional<long long>();
        QTest::newRow("not a number")
            << "x"
            << "„x“ ist keine Ziffer; eine Hexzahl beginnt mit 0x." << std::optional<long long>();
    }
    void linesQuestion() {
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        QFETCH(std::optional<long long>, answer);
        QWidget owner;
        QtLinesQuestion question(&owner);
        QString shown, shownReason, proposal;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            for (const QLabel* label : dialog->findChildren<QLabel*>()) shown += label->text();
            auto* box = dialog->findChild<QLineEdit*>("lines");
            proposal = box->text();
            if (!typed.isEmpty()) {
                box->selectAll();
                QTest::keyClicks(box, typed);
            }
            shownReason = dialog->findChild<QLabel*>("reason")->text();
            QTest::keyClick(box, Qt::Key_Return);
            if (dialog->isVisible()) QTest::keyClick(dialog, Qt::Key_Escape);
        });
        const auto got = question.askLines({"/tmp/logo.pbm", 9, 200, 15, 4096, 32});
        QCOMPARE(got, answer);
        QCOMPARE(proposal, QStringLiteral("15"));
        QCOMPARE(shownReason, reason);
        QVERIFY2(shown.contains("ab Zeile 10 gespeichert; bis zum Ende der Datei sind es 200 "
                                "Zeilen.") &&
                     shown.contains("höchstens 64 000 000 Bildpunkte, bei 4 096 Zellen zu 32 "
                                    "Bildpunkten also 15 Zeilen."),
                 qPrintable(shown));
    }

    // The width view opens a width wider than the raster shows in the picture.
    void widthBeyondTheRaster() {
        Form1 f;
        f.Breite_suchen();
        f.showPictureAt(600);
        QVERIFY(f.Anzeige == "bild");
        QCOMPARE(f.breite, std::int16_t{600});
        QCOMPARE(f.Picture4->layout().width, 600);
        QCOMPARE(f.Zoom1->value(), 1); // 600 cells fit across only at zoom 1
        f.showPictureAt(23);
        QCOMPARE(f.Picture4->layout().width, 23);
        QVERIFY(f.Zoom1->value() > 1);
    }

    // An imported file is seen far beyond the 4001 cells: the picture is the file itself, the
    // analysed cells framed; scrolling and a click move the file's position, and every view
    // follows.
    void aFileWalkedThrough() {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("noise.bin"));
        QByteArray bytes;
        std::mt19937 gen(11);
        for (int i = 0; i < 10000; ++i) bytes += static_cast<char>(gen() & 0xFF);
        {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        // Symbol k of the file, highest bit first.
        auto symbol = [&bytes](long long k) {
            const auto byte = static_cast<unsigned char>(bytes[static_cast<qsizetype>(k / 8)]);
            return (byte >> (7 - k % 8)) & 1 ? codeOne : codeZero;
        };
        Form1 f;
        const auto s = script(f);
        s.start->answers.push_back(0);
        f.importFile(name);
        QVERIFY(f.importSource);
        choose(f, QStringLiteral("Bild"));
        f.HScroll2->setValue(64);
        QVERIFY(f.pictureWalks());
        const PictureLayout layout = f.Picture4->layout();
        QCOMPARE(layout.first, 0);
        QCOMPARE(layout.symbols, 80000);
        QCOMPARE(layout.lines(), 1250);
        for (long long first : {0LL, 8000LL, 79936LL}) {
            const std::vector<std::uint8_t> got = f.pictureSymbols(first, 64);
            QCOMPARE(got.size(), std::size_t{64});
            for (int k = 0; k < 64; ++k)
                QCOMPARE(got[static_cast<std::size_t>(k)], symbol(first + k));
        }
        QCOMPARE(f.Picture4->frame()->from, 0);
        QCOMPARE(f.Picture4->frame()->to, 4001);

        // Scrolling down 100 lines moves the position there; the cells and the frame follow.
        f.Picture4_Scroll(100);
        QCOMPARE(f.importSource->position, 6400);
        QCOMPARE(f.cells[0], symbol(6400));
        QCOMPARE(f.cells[4000], symbol(10400));
        QCOMPARE(f.Picture4->frame()->from, 6400);
        QCOMPARE(f.Picture4->topRow(), 100);
        // Near the end the position stops at the last 4001 symbols.
        f.Picture4_Scroll(1249);
        QCOMPARE(f.importSource->position, 80000 - 4001);
        // A click makes the cell the first the views analyse; "Start =", which shifts the
        // picture's lines, keeps its value and the lines their place.
        f.HScroll1->setValue(5);
        f.Picture4_Click(PictureCell{192, 57, 192 * 64 + 57 + 5});
        QCOMPARE(f.start, 5);
        QCOMPARE(f.importSource->position, 192 * 64 + 57);
        QCOMPARE(f.cells[5], symbol(192 * 64 + 57 + 5));
        QCOMPARE(f.Picture4->layout().first, 5);
    }

    // The picture's lines belong to the file: they begin at its first symbol, shifted by
    // "Start =" (a header), and walking moves only the frame of the analysed cells through
    // them, never the lines sideways.
    void walkingKeepsTheGrid() {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("lines.bin"));
        // 96 symbols of a header, then lines of 304 symbols, each one's first byte all ones.
        constexpr int width = 304, header = 96;
        QByteArray bytes(header / 8, '\x55');
        for (int line = 0; line < 200; ++line) {
            QByteArray row(width / 8, '\0');
            row[0] = '\xFF';
            bytes += row;
        }
        {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        Form1 f;
        const auto s = script(f);
        s.start->answers.push_back(0);
        f.importFile(name);
        choose(f, QStringLiteral("Bild"));
        f.HScroll2->setValue(width);
        f.HScroll1->setValue(header);
        QVERIFY(f.pictureWalks());
        for (int step = 0; step < 4; ++step) {
            const PictureLayout& layout = f.Picture4->layout();
            QCOMPARE(layout.first, header);
            // Column 0 to 7 of every line in view are the ones, column 8 on the zeros.
            const long long top = f.Picture4->topRow();
            const std::vector<std::uint8_t> row =
                f.pictureSymbols(layout.first + top * width, width);
            QCOMPARE(row.size(), std::size_t{width});
            QCOMPARE(std::count(row.begin(), row.begin() + 8, codeOne), 8);
            QCOMPARE(std::count(row.begin() + 8, row.end(), codeOne), 0);
            const QImage out = f.shownPicture();
            const int z = f.Zoom1->value();
            QCOMPARE(out.pixel(7 * z, 0), colourOf(codeOne, false));
            QCOMPARE(out.pixel(8 * z, 0), colourOf(codeZero, false));
            // The frame marks the analysed cells where the walk has put them.
            QCOMPARE(f.Picture4->frame()->from, f.importSource->position);
            QCOMPARE(f.importSource->position, step * 4001LL);
            choose(f, QStringLiteral("Nächster"));
        }
    }
};

QTEST_MAIN(PictureTest)
#include "picture_test.moc"
