#pragma once

#include "core/cells.h"
#include "core/tag.h"
#include "document/document.h"
#include "sources/filesource.h"
#include "sources/random.h"
#include "views/chance.h"
#include "views/picture.h"
#include "views/widths.h"
#include "views/words.h"
#include "views/wordschance.h"
// The commands place controls in twips and fill boxes through these two small units.
#include "window/language.h"
#include "window/textedge.h"
#include "window/twips.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QMimeData;
class QPlainTextEdit;
class QProgressBar;
class QScrollBar;
class QSpinBox;
class QImage;
class ChartCanvas;
class ChartFrame;
struct ChartAxes;
class ClickLabel;
class CommonDialog;
class MsgBox;
class LinesQuestion;
class PositionQuestion;
class PictureBox;
class StartQuestion;
struct Overview;
struct ViewRegistration;

// The one window of the program. It owns every field and control under the names the
// program uses; the commands are plain member functions (no moc: some names are not ASCII).
// This header is the window's index: each block of members names the file that implements it.
class Form1 : public QMainWindow, private DocumentObserver {
    // The window's texts are German in the source and looked up under "Form1" (no moc here).
    Q_DECLARE_TR_FUNCTIONS(Form1)

  public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // What the program knows: the source, the cells, the parameters, the view shown and what
    // the views leave behind. The fields below that it holds are names for its members, so
    // the window's commands and the document read and change one and the same state.
    Document doc{Document::Unloaded{}};

    // ---- fields, in the order the program has always listed them (set by the commands below) ----
    RunTable& runTable = doc.runStats.runTable;
    std::int16_t& topLength = doc.runStats.topLength;
    float& topCount = doc.runStats.topCount;
    std::int16_t& maxLength = doc.runStats.maxLength;
    std::int16_t& topSymbol = doc.runStats.topSymbol;
    std::uint8_t& over500 = doc.runStats.over500;
    std::int16_t codeBase = 0;
    std::int16_t codeRange = 0;
    std::int16_t firstMask = 0;
    std::uint8_t bitsPerChar = 0;
    std::int16_t& breite = doc.breite;
    std::int16_t& start = doc.start;
    float& halfWidth = doc.halfWidth;
    QString fileName;
    Tag& Auswahl = doc.Auswahl;
    Tag& Anzeige = doc.Anzeige;
    // What the input panel takes: a search pattern, or a sequence as 0/1 values, digits, text
    // or any characters; the values are those the program has always kept.
    enum class InputMode : std::uint8_t { pattern = 0, bits = 1, digits = 2, texts = 3, all = 4 };
    InputMode inputMode = InputMode::pattern;
    std::string& muster = doc.muster;
    Cells& cells = doc.cells;
    // The comparison with chance, switched by the menu item Zufallsvergleich; off at start.
    bool& zufallsvergleich = doc.zufallsvergleich;
    // The p of the comparison that ends the report in Text5; nothing when it has none.
    std::optional<double> reportP;
    // The imported file while it is the source of the sequence, with the place the cells
    // stand in it (window/commands/walk.cpp); nothing for every other source.
    std::optional<FileSource>& importSource = doc.importSource;

    // ---- controls (window/controls.cpp; objectName equal to the member name) ----
    QPlainTextEdit* zeigstr = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text2 = nullptr;
    QScrollBar* HScroll2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Text3 = nullptr;
    QScrollBar* HScroll3 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Text4 = nullptr;
    QScrollBar* HScroll4 = nullptr;
    ChartCanvas* Picture1 = nullptr;
    ChartCanvas* Picture2 = nullptr;
    ChartCanvas* Picture3 = nullptr;
    QPlainTextEdit* Text5 = nullptr;
    ClickLabel* Label6 = nullptr;
    QLineEdit* Text7 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* Text6 = nullptr;
    QScrollBar* HScroll5 = nullptr;
    // The status line below the controls: which file, where and in which bit order, while
    // the source is an imported file; empty otherwise.
    QLabel* Stelle = nullptr;
    // The picture view's box and its switches (window/commands/picture.cpp).
    PictureBox* Picture4 = nullptr;
    QLabel* Label7 = nullptr; // "Zoom ="
    QSpinBox* Zoom1 = nullptr;
    QCheckBox* Check1 = nullptr; // "Umkehren"
    QCheckBox* Check2 = nullptr; // "Kopfüber"
    // The word view's row (window/commands/words.cpp).
    QLabel* Label8 = nullptr; // "Wortlänge ="
    QLineEdit* Text8 = nullptr;
    QScrollBar* HScroll6 = nullptr;
    QCheckBox* Check3 = nullptr; // "Überlappend"
    // The file dialog and the message box are interfaces so tests can script the answers.
    std::unique_ptr<CommonDialog> CommonDialog2;
    std::unique_ptr<MsgBox> msgBox;
    // The question from which symbol an import starts (window/commands/import.cpp).
    std::unique_ptr<StartQuestion> startQuestion;
    // The question of "Gehe zu" (window/commands/walk.cpp).
    std::unique_ptr<PositionQuestion> positionQuestion;
    // How many lines of a file's picture "Bild als PNG" saves (window/commands/picture.cpp).
    std::unique_ptr<LinesQuestion> linesQuestion;

    // Menus and their items (window/controls.cpp); the actions carry the command names as
    // objectName.
    struct Menu {
        QMenu* Datei = nullptr;
        QMenu* Eingabe = nullptr;
        QMenu* Speichern = nullptr;
        QMenu* Anlalyse = nullptr;
        QMenu* Suche = nullptr;
        QMenu* Hilfe = nullptr;
        QAction* Aerocibo = nullptr;
        QAction* Zufall = nullptr;
        QAction* bit = nullptr;
        QAction* Zahlen = nullptr;
        QAction* Texte = nullptr;
        QAction* A_zeichen = nullptr;
        QAction* Laden = nullptr;
        QAction* Importieren = nullptr;
        QAction* Gehe_zu = nullptr;
        QAction* Nächster = nullptr;
        QAction* Voriger = nullptr;
        QAction* Niedrigstes_Bit = nullptr;
        QAction* Daten = nullptr;
        QAction* Alles = nullptr;
        QAction* Ende = nullptr;
        QAction* Struktur = nullptr;
        QAction* Lauflänge = nullptr;
        QAction* Texttemperatur = nullptr;
        QAction* Wechselabstand = nullptr;
        QAction* Autokorrelation = nullptr;
        QAction* Zufallsvergleich = nullptr;
        QAction* Muster = nullptr;
        QAction* Must_eingabe = nullptr;
        QAction* Über = nullptr;
        QAction* Ansichten = nullptr;
        QAction* Breite_suchen = nullptr;
        QAction* Bild = nullptr;
        QAction* Bild_png = nullptr;
        QAction* Bild_kopieren = nullptr;
        QAction* Übersicht = nullptr;
        // Hilfe › Sprache / Language: Deutsch and English, the one spoken checked.
        QMenu* Sprache = nullptr;
        QAction* Deutsch = nullptr;
        QAction* English = nullptr;
    } menu;

    // ---- start-up, dispatch and the end (window/form1.cpp) ----
    void form_Load();
    void kennen();
    void Ende();

    // ---- panels and parameter scroll bars (window/panels.cpp) ----
    void structurePanel();
    void runPanel();
    void correlationPanel();
    void patternPanel();
    void widthPanel();
    void bildPanel();
    void setLabel2(const char* german); // and the names screen readers give its boxes
    // A caption in the language spoken; the German one stays with the label, as the data file
    // writes it and a switch of the language translates it anew.
    void setCaption(QLabel* label, const char* german);
    static QString germanCaption(const QLabel* label);
    void HScroll1_Change();
    void HScroll2_Change();
    void HScroll3_Change();
    void HScroll4_Change();
    // What was typed into a value box and not yet applied goes through its scroll bar, as
    // Enter would do it (window/controls.cpp).
    void applyTypedValues();
    // The window's texts are written in German where a control is built and kept with it, so
    // that every one can be said again in the language spoken (window/controls.cpp): the text
    // of a caption, a switch, a menu or an item, and the name a screen reader gives a control.
    static void sayInGerman(QObject* control, const char* german);
    static void nameInGerman(QWidget* control, const char* german);
    // Every text the window shows, in the language spoken: at start and after a switch.
    void retranslate();

    // ---- coordinate readout (window/readout.cpp) ----
    void Picture1_MouseMove(float X, float Y);
    Tag readoutView; // the view whose chart the readout speaks of
    // A click on the chart: in the width view and the autocorrelation it chooses a width.
    void Picture1_Click(float X, float Y);
    // Each chart's readout under the pointer (X, Y in its user units), as the table names them.
    std::string histogramReadout(float X, float Y) const;
    std::string temperatureReadout(float X, float Y) const;
    std::string autocorrelationReadout(float X, float Y) const;
    std::string patternReadout(float X, float Y) const;
    std::string widthReadout(float X, float Y) const;
    std::string pictureReadout(const PictureCell& cell) const;

    // ---- the window grown beyond its first size (window/growth.cpp) ----
    // Above its first size the current view's box and the report box take the extra room,
    // the chart gets axes and the readout names its numbers; at the first size every control
    // stands where it always has.
    ChartFrame* Achsen = nullptr; // the margin with the chart's axes, under Picture1
    QSize growth() const;         // beyond the first size; (0, 0) at it and before showing
    bool grown() const;
    void fitToWindow();
    // The axes of the chart on show, if it has any.
    std::optional<ChartAxes> chartAxes(int mostX, int mostY) const;
    // The readout prints its text whole: the yellow box widens to the left, or takes a
    // second line, when the text needs it.
    void showReadout(const std::string& text);

    // ---- a plain chart view of the registrations (window/viewtable.cpp) ----
    // Its menu command and refresh: the run panel, then its result from the document, shown
    // and kept there.
    void plainChart(const ViewRegistration& view);
    template <std::size_t i> void registeredChart(); // the registration at place i
    // The readout of the view shown, as its registration reads its chart.
    std::string registeredReadout(float X, float Y) const;

    // ---- the Arecibo message (window/commands/arecibo.cpp) ----
    void Aerocibo();

    // ---- the random source (window/commands/random.cpp) ----
    void Zufall();
    void HScroll5_Change();

    // ---- typed input (window/commands/typed.cpp) ----
    void Must_eingabe();
    void bit();
    void Zahlen();
    void Texte();
    void A_zeichen();
    void Eingeben();
    void Label6_Click();

    // ---- the raster (window/commands/raster.cpp) ----
    void Struktur();
    void anzeige();

    // ---- run lengths, text temperature, change distances (window/commands/runs.cpp) ----
    void laufen();
    void Lauflänge();
    void Texttemperatur();
    void Wechselabstand();

    // ---- autocorrelation (window/commands/autocorrelation.cpp) ----
    void Autokorrelation();

    // ---- pattern search (window/commands/pattern.cpp) ----
    void muszeig();
    void Muster();

    // ---- the width view and choosing a width by a click (window/commands/widths.cpp) ----
    void Breite_suchen();
    // The width a click chooses: in the width view the one under the pointer (a suggestion
    // near it wins), in the autocorrelation the lag under it.
    int chosenWidthAt(float X) const;
    int lagWidth(float X) const;
    // The structure view at width w, as Struktur and "Breite =" would give it.
    void showRasterAt(int w);
    // The last scan of the width view, for the readout and the click.
    WidthScan& widthScan = doc.widthScan;
    // What the width view scans: the document's (the cells from "Start =" on, or the file).
    using WidthData = Document::WidthData;
    WidthData widthData() const;
    // ---- the comparison with chance (window/commands/chance.cpp) ----
    // The switch; each chart view's result (document/viewresults.h) carries what chance would
    // give over its chart and ends its report with the line of p while it is on.
    void Zufallsvergleich();

    // ---- the picture view, its export and its copy (window/commands/picture.cpp) ----
    void Bild();
    void bildRefresh(); // what kennen runs: the panel back if another hid it, the picture anew
    // The picture view at width w, its zoom fitted, as Bild and "Breite =" would give it.
    void showPictureAt(int w);
    void showPicture();
    void pictureControls(bool shown); // the box, the zoom and the two switches
    void Bild_png();
    void copyPicture();
    // The menu's copy: the picture wherever the focus is; a view without one says so.
    void Bild_kopieren();
    bool showsPicture() const; // whether the view has a picture to save or copy
    // What Bild_png writes and Ctrl+C copies: in the picture view exactly its cells (of a file,
    // its lines from the top of the box to the end, within mostPixels), in a chart view the
    // chart as shown; a null image in a view without either.
    QImage shownPicture() const;
    // Where the picture comes from. For the program's own sources it is the cells from
    // `start` on; a longer source kept by the window (a file walked through) answers these
    // instead: the whole picture's layout, its symbols, the analysed cells to frame, and
    // whether the box is a window on it (zoom filling the box across, export of the rows in
    // view, the vertical scroll moving the position).
    PictureLayout pictureLayout() const;
    std::vector<std::uint8_t> pictureSymbols(long long first, std::size_t count) const;
    std::optional<SymbolRange> pictureFrame() const;
    bool pictureWalks() const;
    long long pictureAnchor() const; // the file's symbol the views begin with, kept in view
    long long pictureTopRow(const PictureLayout& layout) const;
    void Picture4_Scroll(long long topRow);
    void Picture4_MouseMove(std::optional<PictureCell> cell);
    void Picture4_Click(const PictureCell& cell);

    // ---- word frequencies (window/commands/words.cpp) ----
    void Worthäufigkeit();
    void wordPanel(); // the run panel with the word length and the switch
    void wordControls(bool shown);
    void HScroll6_Change();
    void Check3_Click();
    std::string wordReadout(float X, float Y) const;
    // Bits a word, from "Wortlänge ="; whether a word begins at every cell ("Überlappend",
    // off at start) or the words follow each other.
    std::int16_t& wortlänge = doc.wortlänge;
    bool& überlappend = doc.überlappend;
    WordCount& wordCount = doc.wordCount; // the last count, for the readout
    // ---- the overview of a whole file (window/commands/overview.cpp) ----
    void Übersicht();
    void overviewPanel();
    // What kennen runs: the kept map of the file, the map so far, or a new one begun in a
    // thread of its own; for the program's own sources the map of the 4001 cells.
    void overviewRefresh();
    void showOverview();
    std::string overviewReadoutAt(float X, float Y) const;
    // A press or drag at X: the file's position there, and every view follows.
    void overviewMoveTo(float X);
    // Escape, or another view: the computation stops, the map so far stays.
    void overviewCancel();
    // A pass's map or progress, back from the thread; those of an earlier request are dropped.
    void overviewArrived(int request, const Overview& map, bool last);
    void overviewProgressed(int request, int done);
    QProgressBar* Fortschritt = nullptr; // in the status line while a map is computed
    struct OverviewWork;
    struct OverviewWorkEnd {
        void operator()(OverviewWork* w) const;
    };
    std::unique_ptr<OverviewWork, OverviewWorkEnd> overviewWork;

    // ---- the data file and the picture (window/commands/files.cpp) ----
    void Daten();
    void Laden();
    void Alles();

    // ---- importing any file, opening from the desktop (window/commands/import.cpp) ----
    void Importieren();
    // Any file by the reading rules of an import; a plain refusal tells why.
    void importFile(const QString& name);
    // A file named on the command line or dropped on the window: a data file (*.stk) as
    // Laden takes it, anything else as an import.
    void openFile(const QString& name);
    // The local file among dropped things, or an empty name.
    static QString droppedFile(const QMimeData* data);

    // ---- walking through an imported file (window/commands/walk.cpp) ----
    void Gehe_zu();
    void Nächster();
    void Voriger();
    void Niedrigstes_Bit();
    // The cells from `position` (clamped) in that bit order; a file that has gone or shrunk
    // says so and leaves the sequence as it was. True when the cells were read.
    bool moveImport(long long position, BitOrder order);
    // The imported file becomes the source, or (nothing) stops being it: the status line and
    // the items of the walk follow.
    void setImportSource(std::optional<FileSource> source);
    void showImportSource();
    // The imported file's name as the program opened it.
    QString importName() const;
    // The bit order an import takes: the check item's, remembered across starts.
    BitOrder chosenBitOrder() const;
    // The folder of a file chosen in a dialog becomes the one the next start opens in.
    void rememberFolder(const QString& file);

    // ---- the help menu (window/commands/help.cpp) ----
    // Hilfe › Sprache / Language: the window speaks `language` at once, the view on show is
    // computed anew in it, and the choice is kept for the next start when `remember`.
    void Sprache(Language language, bool remember = true);
    // Qt's own texts (the file dialog, the buttons it gives): German only while German is spoken.
    static void qtSpeaks(Language language);
    void helpPageTexts();
    void Über();
    void Ansichten();
    void backToWindow(); // after a help window closes
    static QString aboutText();
    // The page of Ansichten: one paragraph a view.
    static QString viewsPage();
    QDialog* helpPage = nullptr; // made on first use, then shown again

    // ---- Text5 and the raster box (window/form1.cpp) ----
    // Reports and typed input are UTF-8 with CR LF line breaks, the raster holds cell codes;
    // window/textedge.h converts them for the boxes.
    void setText5(const std::string& text);
    std::string text5() const;
    void setZeigstr(const std::string& raster);
    std::string zeigstrText() const;
    // A view's result from the document's computations: its chart on Picture1, its report in
    // Text5 and its p. The window shows each chart view's result as the document keeps it:
    // the commands keep their results there (doc.keep), and a refresh from inside a panel is
    // shown from inside it.
    void showResult(const ViewResult& result);

  protected:
    void resultKept(const ViewResult& result) override;
    void closeEvent(QCloseEvent* event) override;
    // Files dropped on the window or on one of its boxes (window/commands/import.cpp).
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // ---- building the controls, one group at a time, and the menus (window/controls.cpp) ----
    void buildControls();
    void buildRaster(QWidget* client);
    void buildParameters(QWidget* client);
    void buildCharts(QWidget* client);
    void buildReportAndInput(QWidget* client);
    void buildCreditAndThreshold(QWidget* client);
    void buildStatusLine();
    void buildPicture(QWidget* client); // window/commands/picture.cpp
    void buildWords(QWidget* client);   // window/commands/words.cpp
    void buildMenus();
    // The bit order and the folder of the last start (window/commands/walk.cpp).
    void restoreSettings();
    void acceptFileDrops(); // window/commands/import.cpp
    void watchGrowth();     // window/growth.cpp
    bool fitting_ = false;  // the boxes are being fitted; their own resizes change nothing
    bool wasGrown_ = false; // the boxes have left their first places
    Tag chartView_;         // the view whose chart Picture1 holds
    QObject* growthWatch_ = nullptr;

    // The random source's one series for the whole run of the program (window/commands/random.cpp).
    RandomSeries randomSeries;

    // Temperatures and word statistics of random stretches already simulated: the document's.
    TemperatureChanceCache& temperatureChances = doc.temperatureChances();
    WordChanceCache& wordChances = doc.wordChances();
};
