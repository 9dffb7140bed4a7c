#include "window/form1.h"

#include "core/numtext.h"
#include "sources/filesource.h"
#include "views/picture.h"
#include "window/chartcanvas.h"
#include "window/chartframe.h"
#include "window/dialogs.h"
#include "window/fileio.h"
#include "window/picturebox.h"
#include "window/twips.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>
#include <climits>

namespace {

// Whether a widget is a box of text, which takes Ctrl+C for itself, and whether it holds a
// selection that a copy would take.
struct TextBox {
    bool isBox = false;
    bool selected = false;
};
TextBox textBox(const QObject* widget) {
    if (const auto* line = qobject_cast<const QLineEdit*>(widget))
        return {true, line->hasSelectedText()};
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget))
        return {true, text->textCursor().hasSelection()};
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget)) {
        const auto* line = spin->findChild<const QLineEdit*>();
        return {true, line && line->hasSelectedText()};
    }
    return {};
}

// A box of text keeps Ctrl+C for itself, also with nothing selected, so the menu's copy would
// never be reached while the focus is in "Start =". Where the view has a picture, the key in
// a box without a selection of the user's copies the picture; a box with one copies its text
// as always. The whole text a box selects by itself when Tab or the window's activation
// brings the focus is no choice of the user's.
class CopyFromAnywhere : public QObject {
  public:
    explicit CopyFromAnywhere(Form1* form) : QObject(form), form_(form) {
        qApp->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (!widget || widget->window() != form_ || widget == form_) return false;
        switch (event->type()) {
        case QEvent::FocusIn:
            switch (static_cast<QFocusEvent*>(event)->reason()) {
            case Qt::TabFocusReason:
            case Qt::BacktabFocusReason:
            case Qt::ShortcutFocusReason:
            case Qt::ActiveWindowFocusReason:
                byFocus_ = widget;
                break;
            default:
                byFocus_ = nullptr;
            }
            return false;
        case QEvent::FocusOut:
        case QEvent::MouseButtonPress:
            if (widget == byFocus_) byFocus_ = nullptr;
            return false;
        case QEvent::ShortcutOverride: {
            // A box that keeps the key must say so before the window's shortcut takes it: a
            // read-only box (the raster) does not claim Ctrl+C by itself, so its selection
            // would never be copied.
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Copy) && keepsCopy(widget)) event->accept();
            return false;
        }
        case QEvent::KeyPress:
            break;
        default:
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->matches(QKeySequence::Copy)) {
            // Keys that may change the selection make it the user's; Ctrl and Shift alone do not.
            if (widget == byFocus_ && key->key() != Qt::Key_Control && key->key() != Qt::Key_Shift)
                byFocus_ = nullptr;
            return false;
        }
        if (!textBox(widget).isBox || keepsCopy(widget)) return false;
        form_->menu.Bild_kopieren->trigger();
        return true;
    }

    // Whether a box copies its own text: it holds a selection of the user's, or the view has
    // no picture to copy.
    bool keepsCopy(const QWidget* widget) const {
        const TextBox box = textBox(widget);
        const bool usersSelection = box.selected && widget != byFocus_;
        return box.isBox && (usersSelection || !form_->showsPicture());
    }

  private:
    Form1* form_;
    QPointer<const QWidget> byFocus_;
};

} // namespace

// The box sits in the chart's place, the zoom and the switches on the row above it, where in
// the other panels only the raster's "Fensterbreite =" stands; none of them is shown by
// another panel.
void Form1::buildPicture(QWidget* client) {
    Label7 = new QLabel(client);
    setCaption(Label7, QT_TRANSLATE_NOOP("Form1", "Zoom ="));
    Label7->setObjectName(QStringLiteral("Label7"));
    placeTwips(Label7, 360, 2400, 1215, 255);
    Label7->setAlignment(Qt::AlignCenter);
    Zoom1 = new QSpinBox(client);
    Zoom1->setObjectName(QStringLiteral("Zoom1"));
    placeTwips(Zoom1, 1680, 2400, 855, 285);
    Zoom1->setRange(minZoom, maxZoom);
    nameInGerman(Zoom1, QT_TRANSLATE_NOOP("Form1", "Zoom ="));
    Label7->setBuddy(Zoom1);
    Check1 = new QCheckBox(client);
    sayInGerman(Check1, QT_TRANSLATE_NOOP("Form1", "&Umkehren"));
    Check1->setObjectName(QStringLiteral("Check1"));
    placeTwips(Check1, 2760, 2400, 1335, 285);
    Check2 = new QCheckBox(client);
    sayInGerman(Check2, QT_TRANSLATE_NOOP("Form1", "&Kopfüber"));
    Check2->setObjectName(QStringLiteral("Check2"));
    placeTwips(Check2, 4200, 2400, 1335, 285);

    Picture4 = new PictureBox(client);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    placeTwips(Picture4, 360, 2880, 8655, 5895);
    nameInGerman(Picture4, QT_TRANSLATE_NOOP("Form1", "Bild der Folge"));
    Picture4->onPointerMove = [this](std::optional<PictureCell> c) { Picture4_MouseMove(c); };
    Picture4->onClick = [this](const PictureCell& c) { Picture4_Click(c); };
    Picture4->onScroll = [this](long long top) { Picture4_Scroll(top); };
    Picture4->onCopy = [this] { copyPicture(); };
    new CopyFromAnywhere(this);

    connect(Zoom1, &QSpinBox::valueChanged, this, [this] {
        if (Anzeige == viewTag::picture) showPicture();
    });
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) { Picture4->setInverted(on); });
    connect(Check2, &QCheckBox::toggled, this, [this](bool on) {
        doc.upsideDown = on;
        if (Anzeige == viewTag::picture) showPicture();
    });
    pictureControls(false);
}

void Form1::pictureControls(bool shown) {
    for (QWidget* w : {static_cast<QWidget*>(Label7), static_cast<QWidget*>(Zoom1),
                       static_cast<QWidget*>(Check1), static_cast<QWidget*>(Check2),
                       static_cast<QWidget*>(Picture4)})
        w->setVisible(shown);
}

// ---- where the picture comes from ----

// For an imported file that can be walked through, the picture is the file itself in lines
// of "Breite =" cells from its beginning, shifted by "Start =" (a header before the picture's
// rows, for example). The grid belongs to the file: walking moves the frame of the 4001 cells
// the other views analyse through it, and the box shows the lines around them.
// The document's layout ("Kopfüber" follows Check2 there), at the box's zoom.
PictureLayout Form1::pictureLayout() const {
    PictureLayout layout = doc.pictureLayout();
    layout.zoom = Zoom1->value();
    return layout;
}

long long Form1::pictureAnchor() const {
    return importSource ? importSource->position + std::clamp<long long>(start, 0, lastCell) : 0;
}

std::vector<std::uint8_t> Form1::pictureSymbols(long long first, std::size_t count) const {
    if (pictureWalks()) {
        // Only the rows in view are read, wherever they lie in the file.
        const SymbolsRead got =
            readSymbols(*importSource, first, static_cast<long long>(count), doc.importReader);
        return got.codes;
    }
    // Cells are numbered 0 to 4000, as "Start =" counts them.
    const long long from = std::clamp<long long>(first, 0, cellCount);
    const long long to =
        std::clamp<long long>(from + static_cast<long long>(count), from, cellCount);
    return {cells.begin() + from, cells.begin() + to};
}

std::optional<SymbolRange> Form1::pictureFrame() const {
    if (!pictureWalks()) return std::nullopt; // every cell shown is analysed
    return SymbolRange{importSource->position, importSource->position + cellCount};
}

bool Form1::pictureWalks() const {
    return doc.pictureWalks();
}

// The line of the picture's anchor in the top row, or in the bottom row when the picture
// stands on its head (the lines after it are then above it).
long long Form1::pictureTopRow(const PictureLayout& layout) const {
    const long long row = layout.lineOfRow((pictureAnchor() - layout.first) / layout.width);
    return layout.upsideDown ? row - Picture4->wholeRows() + 1 : row;
}

void Form1::Picture4_Scroll(long long topRow) {
    if (!pictureWalks()) return; // the box scrolls over the 4001 cells by itself
    const PictureLayout& layout = Picture4->layout();
    const long long row = layout.upsideDown ? topRow + Picture4->wholeRows() - 1 : topRow;
    const long long anchor = layout.first + layout.lineOfRow(row) * layout.width;
    const long long position = clampedPosition(*importSource, anchor - start);
    if (position != importSource->position) moveImport(position, importSource->order);
    // Where the file ends or begins the position stops; the box shows where it stands.
    Picture4->setTopRow(pictureTopRow(Picture4->layout()));
}

// ---- the view ----

void Form1::Bild() {
    Anzeige = viewTag::picture;
    bildPanel();
    // At first the largest zoom at which the whole picture fits the box; for a walk through a
    // longer source the largest at which its lines fill the box across.
    const PictureLayout layout = pictureLayout();
    const QSize room = Picture4->room();
    {
        const QSignalBlocker quiet(Zoom1);
        Zoom1->setValue(fitZoom(layout.width, pictureWalks() ? 0 : layout.lines(), room.width(),
                                room.height()));
    }
    if (!(readoutView == Anzeige)) Picture3->clear();
    showPicture();
}

void Form1::bildRefresh() {
    // After typed input the input panel has hidden the box; the refresh brings it back.
    if (Picture4->isHidden()) bildPanel();
    showPicture();
}

void Form1::showPicture() {
    const PictureLayout layout = pictureLayout();
    Picture4->setPicture(layout, [this](long long first, std::size_t count) {
        return pictureSymbols(first, count);
    });
    Picture4->setInverted(Check1->isChecked());
    Picture4->setFrame(pictureFrame());
    if (pictureWalks()) Picture4->setTopRow(pictureTopRow(layout));
    setText5(pictureReport(layout));
}

void Form1::showPictureAt(int w) {
    // As the user would: the panel, then "Breite =" to the width (its refresh draws it), then
    // the view chosen, which fits the zoom to the new width.
    Anzeige = viewTag::picture;
    bildPanel();
    HScroll2->setValue(w);
    Bild();
}

void Form1::Picture4_MouseMove(std::optional<PictureCell> cell) {
    readoutView = Anzeige;
    Picture3->clear();
    if (!cell) return;
    showReadout(pictureReadout(*cell));
}

// The cell clicked becomes the first of the picture and of every view: "Start =" takes it;
// in a file walked through the position moves so that the views begin at it, and "Start ="
// keeps the alignment of the picture's lines.
void Form1::Picture4_Click(const PictureCell& cell) {
    if (pictureWalks()) {
        moveImport(clampedPosition(*importSource, cell.symbol - start), importSource->order);
        return;
    }
    HScroll1->setValue(
        static_cast<int>(std::clamp<long long>(cell.symbol, 0, HScroll1->maximum())));
    // The new first line in view: at the top, or at the bottom when the picture stands on its
    // head.
    Picture4->setTopRow(Picture4->layout().upsideDown ? LLONG_MAX : 0);
}

// ---- export and copy ----

bool Form1::showsPicture() const {
    return (Anzeige == viewTag::picture && !Picture4->isHidden()) || !Picture1->isHidden();
}

namespace {

// The lines of a file's picture that go out, from the top row of the box: those to the end of
// the picture, or as many as fit mostPixels.
struct RowsOut {
    long long top = 0;
    long long toEnd = 0;
    long long most = 0;
};
RowsOut rowsOut(const PictureBox& box) {
    const PictureLayout& layout = box.layout();
    RowsOut r;
    r.top = box.topRow();
    r.toEnd = std::max(0LL, layout.lines() - r.top);
    r.most = std::min(r.toEnd, mostLines(layout.width, layout.zoom));
    return r;
}

} // namespace

QImage Form1::shownPicture() const {
    if (Anzeige == viewTag::picture && !Picture4->isHidden()) {
        const PictureLayout& layout = Picture4->layout();
        if (pictureWalks()) {
            const RowsOut rows = rowsOut(*Picture4);
            return Picture4->cellsImage(rows.top, rows.most);
        }
        return Picture4->cellsImage(0, layout.lines());
    }
    if (!Picture1->isHidden()) return Achsen->isHidden() ? Picture1->image() : Achsen->image();
    return {};
}

namespace {

// A name without an ending gets ".png", as the filter promised.
QString pngName(QString name) {
    if (QFileInfo(name).suffix().isEmpty()) {
        if (!name.endsWith(QLatin1Char('.'))) name += QLatin1Char('.');
        name += QStringLiteral("png");
    }
    return name;
}

} // namespace

void Form1::Bild_png() {
    const bool fileLines = Anzeige == viewTag::picture && !Picture4->isHidden() && pictureWalks();
    QImage image;
    if (fileLines) {
        // How much of a file goes out is the user's to say: from the line at the top of the
        // box, at most to the picture's end and within the bound.
        const RowsOut rows = rowsOut(*Picture4);
        const PictureLayout& layout = Picture4->layout();
        const auto asked =
            linesQuestion->askLines({importName(), layout.lineOfRow(rows.top), rows.toEnd,
                                     rows.most, layout.width, layout.zoom});
        if (!asked) return;
        image = Picture4->cellsImage(rows.top, std::clamp<long long>(*asked, 1, rows.most));
    } else {
        image = shownPicture();
    }
    if (image.isNull()) {
        msgBox->tell(tr("Diese Ansicht hat kein Bild zum Speichern. Als PNG "
                        "gespeichert werden das Bild (Analyse › Bild) und die "
                        "Diagramme."),
                     fileNoticeTitle());
        return;
    }
    QString name;
    for (;;) {
        CommonDialog2->CancelError = true;
        CommonDialog2->Filter = tr("PNG-Bilder (*.png)|*.png");
        CommonDialog2->FilterIndex = 1;
        if (!CommonDialog2->ShowSave()) return;
        name = pngName(CommonDialog2->FileName);
        rememberFolder(name); // as every file dialog does, also for the next start
        if (!isOrdinaryFile(name)) break;
        if (msgBox->askYesNo(tr("Die Datei ist schon vorhanden, soll sie überschrieben werden ?"),
                             fileNoticeTitle()))
            break;
        // No: the dialog opens again.
    }

    QString why;
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG"))
            why = tr("Das Bild ließ sich nicht als PNG "
                     "umwandeln.");
    }
    if (why.isEmpty())
        if (const FileRefusal refused = writeWhole(name, bytes); refused != FileRefusal::none)
            why = refusalText(refused);
    if (!why.isEmpty())
        msgBox->tell(
            tr("Die Datei %1 konnte nicht gespeichert werden.\n").arg(shownFileName(name)) + why,
            fileNoticeTitle());
}

void Form1::copyPicture() {
    const QImage image = shownPicture();
    if (image.isNull()) return;
    QGuiApplication::clipboard()->setImage(image);
    if (Anzeige == viewTag::picture && pictureWalks()) {
        const RowsOut rows = rowsOut(*Picture4);
        auto n = [](long long v) { return QString::fromStdString(groupedNumber(v)); };
        if (rows.most < rows.toEnd)
            msgBox->tell(tr("Kopiert sind %1 der %2 Zeilen bis zum Ende des Bildes: "
                            "mehr als %3 Bildpunkte hält ein Bild nicht. Mit "
                            "kleinerem Zoom passen mehr Zeilen hinein.")
                             .arg(n(rows.most), n(rows.toEnd), n(mostPixels)),
                         fileNoticeTitle());
    }
}

void Form1::Bild_kopieren() {
    if (!showsPicture()) {
        msgBox->tell(tr("Diese Ansicht hat kein Bild zum Kopieren. Kopiert werden das "
                        "Bild (Analyse › Bild) und die Diagramme."),
                     fileNoticeTitle());
        return;
    }
    copyPicture();
}
