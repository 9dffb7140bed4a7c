#include "window/form1.h"

#include "core/numtext.h"
#include "core/say.h"
#include "window/chartcanvas.h"
#include "window/clicklabel.h"
#include "window/dialogs.h"
#include "window/twips.h"
#include "window/viewtable.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStatusBar>

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

namespace {

QColor rgb(QRgb value) {
    return QColor::fromRgb(value);
}

void setBack(QWidget* w, QRgb colour) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, rgb(colour));
    pal.setColor(QPalette::Base, rgb(colour));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// How a caption or a box sets its text.
enum class Text { left, centred };

template <typename W> W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QLabel* newLabel(QWidget* client, const char* name, int l, int t, int w, int h,
                 const QString& caption, Text align) {
    auto* lab = named(new QLabel(caption, client), name);
    placeTwips(lab, l, t, w, h);
    if (align == Text::centred) lab->setAlignment(Qt::AlignCenter);
    return lab;
}

QLineEdit* newLineBox(QWidget* client, const char* name, int l, int t, int w, int h,
                      const QString& text, Text align) {
    auto* box = named(new QLineEdit(text, client), name);
    placeTwips(box, l, t, w, h);
    if (align == Text::centred) box->setAlignment(Qt::AlignCenter);
    return box;
}

// Left lowers a parameter and Right raises it, as the arrows point; Qt's scroll bar runs
// them the other way. The page keys, Home and End stay Qt's.
class ArrowKeys : public QObject {
  public:
    explicit ArrowKeys(QScrollBar* bar) : QObject(bar), bar_(bar) { bar->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != bar_ || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        if (key->key() == Qt::Key_Left)
            bar_->triggerAction(QAbstractSlider::SliderSingleStepSub);
        else if (key->key() == Qt::Key_Right)
            bar_->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        else
            return false;
        return true;
    }

  private:
    QScrollBar* bar_;
};

QScrollBar* newScrollBar(QWidget* client, const char* name, int l, int t, int w, int h, int min,
                         int max, int value) {
    auto* bar = named(new QScrollBar(Qt::Horizontal, client), name);
    new ArrowKeys(bar);
    placeTwips(bar, l, t, w, h);
    bar->setRange(min, max);
    bar->setValue(value);
    bar->setSingleStep(1);
    bar->setPageStep(10);
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

// A whole number as typed, blanks around it allowed; nothing for any other text. Digits
// beyond what a scroll bar can hold stop at a bound, since the value is clamped anyway.
std::optional<long long> typedWhole(const QString& typed) {
    const QString text = typed.trimmed();
    qsizetype i = 0;
    const bool minus = text.startsWith(QLatin1Char('-'));
    if (minus || text.startsWith(QLatin1Char('+'))) i = 1;
    if (i >= text.size()) return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        value = std::min(value * 10 + (c.unicode() - '0'), 1LL << 40);
    }
    return minus ? -value : value;
}

// What was typed into a value box goes through its scroll bar, clamped into its range as a
// drag would be, so the box, the view and the data file agree; a text that is no whole
// number gives way to the scroll bar's value. A box nobody typed into is left as it is.
void applyTyped(QLineEdit* box, QScrollBar* bar) {
    if (!box->isModified()) return;
    if (const std::optional<long long> typed = typedWhole(box->text()))
        bar->setValue(
            static_cast<int>(std::clamp<long long>(*typed, bar->minimum(), bar->maximum())));
    setBoxText(box, numText(bar->value()));
}

// Escape gives up what was typed: the box shows its scroll bar's value again.
class EscapeRestores : public QObject {
  public:
    EscapeRestores(QLineEdit* box, QScrollBar* bar) : QObject(box), box_(box), bar_(bar) {
        box->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != box_ || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) return false;
        if (!box_->isModified()) return false; // nothing typed: the box stays as it shows
        setBoxText(box_, numText(bar_->value()));
        return true;
    }

  private:
    QLineEdit* box_;
    QScrollBar* bar_;
};

// Enter, or the focus leaving the box (also to a menu or a dialog), applies what was typed.
void followTyped(QLineEdit* box, QScrollBar* bar) {
    QObject::connect(box, &QLineEdit::editingFinished, bar, [box, bar] { applyTyped(box, bar); });
    new EscapeRestores(box, bar);
}

// Screen readers name a box and its scroll bar after the caption beside them.
void nameAfter(const QString& caption, QWidget* box, QWidget* bar) {
    box->setAccessibleName(caption);
    bar->setAccessibleName(caption);
}

} // namespace

// The groups are built in this order, which is also the order of Tab and of stacking.
void Form1::buildControls() {
    setWindowTitle(QStringLiteral("Strukton"));
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setBack(client, 0xC0C0C0);
    // Room for every control in its place; the window's outer size follows from it.
    client->setMinimumSize(611, 688);
    // Small captions, as the places were laid out for them ("Fensterbreite =" must fit).
    QFont small = client->font();
    small.setPointSizeF(7.5);
    client->setFont(small);
    setCentralWidget(client);

    buildRaster(client);
    buildParameters(client);
    buildCharts(client);
    buildReportAndInput(client);
    buildCreditAndThreshold(client);
    buildStatusLine();
    buildPicture(client);
    buildWords(client);
}

void Form1::buildRaster(QWidget* client) {
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(6);

    zeigstr = named(new QPlainTextEdit(client), "zeigstr");
    placeTwips(zeigstr, 2640, 0, 2800, 10300);
    zeigstr->setFont(mono);
    zeigstr->setLineWrapMode(QPlainTextEdit::NoWrap);
    zeigstr->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    zeigstr->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The raster is made from the sequence; it can be read, selected and copied.
    zeigstr->setReadOnly(true);
    zeigstr->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    zeigstr->setPlainText(QStringLiteral("(Text)\n"));
    nameInGerman(zeigstr, QT_TRANSLATE_NOOP("Form1", "Raster der Folge"));
}

// The four parameter scroll bars with their captions and boxes.
void Form1::buildParameters(QWidget* client) {
    Label1 = newLabel(client, "Label1", 360, 720, 1215, 255, QString(), Text::centred);
    setCaption(Label1, QT_TRANSLATE_NOOP("Form1", "Start ="));
    Text1 = newLineBox(client, "Text1", 1680, 720, 855, 285, QStringLiteral("0"), Text::centred);
    HScroll1 = newScrollBar(client, "HScroll1", 360, 1080, 2175, 255, 0, 50, 0);
    Label2 = newLabel(client, "Label2", 360, 1560, 1215, 255, QString(), Text::centred);
    setCaption(Label2, QT_TRANSLATE_NOOP("Form1", "Breite ="));
    Text2 = newLineBox(client, "Text2", 1680, 1560, 855, 285, QStringLiteral("23"), Text::left);
    HScroll2 = newScrollBar(client, "HScroll2", 360, 1920, 2175, 255, 2, 150, 23);
    Label3 = newLabel(client, "Label3", 360, 2400, 1215, 255, QString(), Text::centred);
    setCaption(Label3, QT_TRANSLATE_NOOP("Form1", "Fensterbreite ="));
    Text3 = newLineBox(client, "Text3", 1680, 2400, 855, 285, QStringLiteral("23"), Text::left);
    HScroll3 = newScrollBar(client, "HScroll3", 360, 2760, 2175, 255, 1, 120, 23);
    Label4 = newLabel(client, "Label4", 360, 3240, 1215, 255, QString(), Text::centred);
    setCaption(Label4, QT_TRANSLATE_NOOP("Form1", "Fensterhöhe ="));
    Text4 = newLineBox(client, "Text4", 1680, 3240, 855, 285, QStringLiteral("73"), Text::left);
    HScroll4 = newScrollBar(client, "HScroll4", 360, 3600, 2175, 255, 2, 100, 73);

    // The names beside the captions follow them (retranslate); Label2's the panels change.

    // The document's ranges of "Start =" and the second scroll bar are these bars' own at
    // every step: a new range before the value it moves, a value before its refresh.
    for (auto [bar, range] :
         {std::pair{HScroll1, &doc.HScroll1}, std::pair{HScroll2, &doc.HScroll2}}) {
        ScrollRange* kept = range; // a lambda takes a variable, not a structured binding
        connect(bar, &QScrollBar::rangeChanged, this, [kept](int lowest, int highest) {
            kept->minimum = lowest;
            kept->maximum = highest;
        });
        connect(bar, &QScrollBar::valueChanged, this, [kept](int v) { kept->value = v; });
    }
    // Change events arrive at once, also when a new range moves a value, so the nested
    // refresh of a panel step happens in the middle of that step.
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
    connect(HScroll2, &QScrollBar::valueChanged, this, [this] { HScroll2_Change(); });
    connect(HScroll3, &QScrollBar::valueChanged, this, [this] { HScroll3_Change(); });
    connect(HScroll4, &QScrollBar::valueChanged, this, [this] { HScroll4_Change(); });
    followTyped(Text1, HScroll1);
    followTyped(Text2, HScroll2);
    followTyped(Text3, HScroll3);
    followTyped(Text4, HScroll4);
}

void Form1::applyTypedValues() {
    applyTyped(Text1, HScroll1);
    applyTyped(Text2, HScroll2);
    applyTyped(Text3, HScroll3);
    applyTyped(Text4, HScroll4);
    applyTyped(Text6, HScroll5);
}

// The chart, the progress box and the coordinate readout.
void Form1::buildCharts(QWidget* client) {
    Picture1 =
        named(new ChartCanvas(client, 0xFFFFFF, 0x808080, 0x404040, Drawing::kept), "Picture1");
    placeTwips(Picture1, 360, 2880, 8655, 5895);
    Picture1->setScale(0.9994186f, 1.0f);
    Picture1->setCursor(Qt::CrossCursor);
    Picture1->setMouseTracking(true);
    Picture1->onPointerMove = [this](float x, float y) { Picture1_MouseMove(x, y); };
    Picture1->onPointerClick = [this](float x, float y) { Picture1_Click(x, y); };
    // A readout of another view's chart would name values that are no longer shown.
    Picture1->onClear = [this] {
        if (!(readoutView == Anzeige)) Picture3->clear();
    };
    Picture1->hide();

    Picture2 =
        named(new ChartCanvas(client, 0xC0FFC0, 0x000000, 0xFFFFFF, Drawing::atOnce), "Picture2");
    placeTwips(Picture2, 8280, 2400, 735, 375);
    Picture2->hide();

    Picture3 =
        named(new ChartCanvas(client, 0xFFFF80, 0x000000, 0x000000, Drawing::kept), "Picture3");
    placeTwips(Picture3, 7440, 9840, 1695, 375);
    Picture3->hide();

    nameInGerman(Picture1, QT_TRANSLATE_NOOP("Form1", "Diagramm"));
    nameInGerman(Picture2, QT_TRANSLATE_NOOP("Form1", "Fortschritt"));
    nameInGerman(Picture3, QT_TRANSLATE_NOOP("Form1", "Zeigerposition im Diagramm"));
}

// The report box, which also takes typed input, and its accept label.
void Form1::buildReportAndInput(QWidget* client) {
    auto* input = named(new InputBox(client), "Text5");
    // Told once the paste or drop is over: a message inside a drop keeps its source waiting.
    input->onRefused = [this](qsizetype length) {
        QMetaObject::invokeMethod(
            this,
            [this, length] {
                msgBox->tell(tr("Das Eingabefeld fasst höchstens%1 Zeichen; mit dem "
                                "eingefügten Text wären es%2. Er wird nicht "
                                "eingefügt.")
                                 .arg(QString::fromStdString(
                                          numText(static_cast<double>(InputBox::inputLimit))),
                                      QString::fromStdString(numText(static_cast<double>(length)))),
                             inputNoticeTitle());
            },
            Qt::QueuedConnection);
    };
    Text5 = input;
    placeTwips(Text5, 2640, 9240, 3855, 975);
    Text5->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text5->setTabChangesFocus(true);
    Text5->setPlainText(QStringLiteral("Text5"));
    Text5->hide();
    nameInGerman(Text5, QT_TRANSLATE_NOOP("Form1", "Bericht und Eingabe"));
    // The input panels widen Text5 to 6500 twips, over the readout's place: the readout and
    // the progress box stay on top of it, so the chart views never lose them.
    Picture3->raise();
    Picture2->raise();

    Label6 = named(new ClickLabel(client), "Label6");
    sayInGerman(Label6, QT_TRANSLATE_NOOP("Form1", "Übernehmen"));
    placeTwips(Label6, 7920, 8640, 1095, 495);
    Label6->setAlignment(Qt::AlignCenter);
    setBack(Label6, 0xC0FFC0);
    Label6->onClick = [this] { Label6_Click(); };
    Label6->hide();
}

// The foot of the left column: the credit line and the random source's threshold controls.
void Form1::buildCreditAndThreshold(QWidget* client) {
    Text7 = newLineBox(client, "Text7", 120, 9000, 1335, 255, QStringLiteral("Strukton 2026"),
                       Text::centred);
    Text7->setFrame(false);
    Text7->setReadOnly(true);
    Text7->setFocusPolicy(Qt::ClickFocus); // a credit line, not a stop on the way with Tab
    {
        QPalette pal = Text7->palette();
        pal.setColor(QPalette::Base, pal.color(QPalette::Button));
        Text7->setPalette(pal);
    }
    Text7->setAccessibleName(Text7->text());

    // Named by its own name until the random source gives it a caption.
    Label5 = newLabel(client, "Label5", 240, 9600, 1455, 255, QString(), Text::left);
    setCaption(Label5, "Label5");
    Text6 = newLineBox(client, "Text6", 1800, 9600, 735, 285, QStringLiteral("50"), Text::left);
    HScroll5 = newScrollBar(client, "HScroll5", 240, 9960, 2295, 255, 1, 99, 50);
    nameInGerman(Text6, QT_TRANSLATE_NOOP("Form1", "Schwelle in % ="));
    nameInGerman(HScroll5, QT_TRANSLATE_NOOP("Form1", "Schwelle in % ="));
    connect(HScroll5, &QScrollBar::valueChanged, this, [this] { HScroll5_Change(); });
    followTyped(Text6, HScroll5);
}

// Below the controls, so it covers none of them in any panel. It shows a file's name as it
// is, never as markup, and never widens the window: a long name is shortened in the middle.
void Form1::buildStatusLine() {
    QStatusBar* line = statusBar();
    line->setObjectName(QStringLiteral("statusLine"));
    line->setSizeGripEnabled(false);
    Stelle = named(new QLabel(line), "Stelle");
    Stelle->setTextFormat(Qt::PlainText);
    Stelle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    nameInGerman(Stelle, QT_TRANSLATE_NOOP("Form1", "Stelle in der Datei"));
    line->addWidget(Stelle, 1);
}

void Form1::buildMenus() {
    QMenuBar* bar = menuBar();
    auto item = [this](QMenu* parent, QAction*& slot, const char* name, const char* caption,
                       void (Form1::*command)()) {
        slot = parent->addAction(QString());
        sayInGerman(slot, caption);
        slot->setObjectName(QString::fromUtf8(name));
        connect(slot, &QAction::triggered, this, command);
    };
    auto checkedItem = [&](QMenu* parent, QAction*& slot, const char* name, const char* caption,
                           void (Form1::*command)()) {
        item(parent, slot, name, caption, command);
        slot->setCheckable(true);
        slot->setChecked(true);
        // The check mark is set once and never changes, also when the item is chosen.
        connect(slot, &QAction::toggled, slot, [slot] { slot->setChecked(true); });
    };

    menu.Datei = bar->addMenu(QString());
    sayInGerman(menu.Datei, QT_TRANSLATE_NOOP("Form1", "&Datei"));
    menu.Datei->setObjectName(QStringLiteral("Datei"));
    item(menu.Datei, menu.Aerocibo, "Aerocibo", QT_TRANSLATE_NOOP("Form1", "&Aerocibo"),
         &Form1::Aerocibo);
    item(menu.Datei, menu.Zufall, "Zufall", QT_TRANSLATE_NOOP("Form1", "&Zufall"), &Form1::Zufall);
    menu.Eingabe = menu.Datei->addMenu(QString());
    sayInGerman(menu.Eingabe, QT_TRANSLATE_NOOP("Form1", "&Eingabe"));
    menu.Eingabe->setObjectName(QStringLiteral("Eingabe"));
    item(menu.Eingabe, menu.bit, "bit", QT_TRANSLATE_NOOP("Form1", "&0-1-Werte"), &Form1::bit);
    item(menu.Eingabe, menu.Zahlen, "Zahlen", QT_TRANSLATE_NOOP("Form1", "&Zahlen 0-9"),
         &Form1::Zahlen);
    item(menu.Eingabe, menu.Texte, "Texte", QT_TRANSLATE_NOOP("Form1", "&Texte"), &Form1::Texte);
    checkedItem(menu.Eingabe, menu.A_zeichen, "A_zeichen",
                QT_TRANSLATE_NOOP("Form1", "&Alle Zeichen"), &Form1::A_zeichen);
    item(menu.Datei, menu.Laden, "Laden", QT_TRANSLATE_NOOP("Form1", "&Laden"), &Form1::Laden);
    item(menu.Datei, menu.Importieren, "Importieren",
         QT_TRANSLATE_NOOP("Form1", "&Importieren ..."), &Form1::Importieren);
    // Walking through an imported file; on only while one is the source.
    item(menu.Datei, menu.Gehe_zu, "Gehe_zu", QT_TRANSLATE_NOOP("Form1", "&Gehe zu ..."),
         &Form1::Gehe_zu);
    item(menu.Datei, menu.Nächster, "Nächster", QT_TRANSLATE_NOOP("Form1", "Nä&chster Abschnitt"),
         &Form1::Nächster);
    item(menu.Datei, menu.Voriger, "Voriger", QT_TRANSLATE_NOOP("Form1", "&Voriger Abschnitt"),
         &Form1::Voriger);
    item(menu.Datei, menu.Niedrigstes_Bit, "Niedrigstes_Bit",
         QT_TRANSLATE_NOOP("Form1", "Niedrigstes &Bit zuerst"), &Form1::Niedrigstes_Bit);
    menu.Niedrigstes_Bit->setCheckable(true);
    for (QAction* a : {menu.Gehe_zu, menu.Nächster, menu.Voriger, menu.Niedrigstes_Bit})
        a->setEnabled(false);
    menu.Speichern = menu.Datei->addMenu(QString());
    sayInGerman(menu.Speichern, QT_TRANSLATE_NOOP("Form1", "&Speichern"));
    menu.Speichern->setObjectName(QStringLiteral("Speichern"));
    item(menu.Speichern, menu.Daten, "Daten", QT_TRANSLATE_NOOP("Form1", "&Daten"), &Form1::Daten);
    checkedItem(menu.Speichern, menu.Alles, "Alles",
                QT_TRANSLATE_NOOP("Form1", "&Alle: Bild+Daten "), &Form1::Alles);
    item(menu.Speichern, menu.Bild_png, "Bild_png", QT_TRANSLATE_NOOP("Form1", "Bild als &PNG ..."),
         &Form1::Bild_png);
    item(menu.Speichern, menu.Bild_kopieren, "Bild_kopieren",
         QT_TRANSLATE_NOOP("Form1", "Bild &kopieren"), &Form1::Bild_kopieren);
    item(menu.Datei, menu.Ende, "Ende", QT_TRANSLATE_NOOP("Form1", "E&nde"), &Form1::Ende);

    // The keys every desktop program has, and those of the walk. They belong to the window, so
    // they work wherever the keyboard is: none of them is a key the boxes or the scroll bars
    // take for themselves, but for the copy, which a box holding a selection keeps
    // (window/commands/picture.cpp).
    const std::pair<QAction*, QKeySequence> keys[] = {
        {menu.Laden, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {menu.Importieren, QKeySequence(Qt::CTRL | Qt::Key_I)},
        {menu.Gehe_zu, QKeySequence(Qt::CTRL | Qt::Key_G)},
        {menu.Nächster, QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
        {menu.Voriger, QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
        {menu.Daten, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {menu.Bild_kopieren, QKeySequence(QKeySequence::Copy)},
        {menu.Ende, QKeySequence(Qt::CTRL | Qt::Key_Q)},
    };
    for (const auto& [action, key] : keys) {
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
    }

    menu.Anlalyse = bar->addMenu(QString());
    sayInGerman(menu.Anlalyse, QT_TRANSLATE_NOOP("Form1", "&Analyse"));
    menu.Anlalyse->setObjectName(QStringLiteral("Anlalyse"));
    item(menu.Anlalyse, menu.Zufallsvergleich, "Zufallsvergleich",
         QT_TRANSLATE_NOOP("Form1", "&Zufallsvergleich"), &Form1::Zufallsvergleich);
    menu.Zufallsvergleich->setCheckable(true);

    menu.Suche = bar->addMenu(QString());
    sayInGerman(menu.Suche, QT_TRANSLATE_NOOP("Form1", "&Suche"));
    menu.Suche->setObjectName(QStringLiteral("Suche"));
    item(menu.Suche, menu.Must_eingabe, "Must_eingabe",
         QT_TRANSLATE_NOOP("Form1", "&Eingabe Muster"), &Form1::Must_eingabe);

    menu.Hilfe = bar->addMenu(QString());
    sayInGerman(menu.Hilfe, QT_TRANSLATE_NOOP("Form1", "&Hilfe"));
    menu.Hilfe->setObjectName(QStringLiteral("Hilfe"));
    item(menu.Hilfe, menu.Über, "Über", QT_TRANSLATE_NOOP("Form1", "&Über Strukton"), &Form1::Über);
    item(menu.Hilfe, menu.Ansichten, "Ansichten", QT_TRANSLATE_NOOP("Form1", "&Ansichten erklärt"),
         &Form1::Ansichten);
    menu.Ansichten->setShortcut(QKeySequence(Qt::Key_F1));
    menu.Ansichten->setShortcutContext(Qt::WindowShortcut);
    // The same words in either language, so that a reader of neither finds the way back.
    menu.Sprache = menu.Hilfe->addMenu(QStringLiteral("&Sprache / Language"));
    menu.Sprache->setObjectName(QStringLiteral("Sprache"));
    auto* languages = new QActionGroup(menu.Sprache);
    for (auto [slot, name, caption, language] :
         {std::tuple{&menu.Deutsch, "Deutsch", "&Deutsch", Language::deutsch},
          std::tuple{&menu.English, "English", "&English", Language::english}}) {
        *slot = menu.Sprache->addAction(QString::fromLatin1(caption));
        (*slot)->setObjectName(QString::fromLatin1(name));
        (*slot)->setCheckable(true);
        (*slot)->setActionGroup(languages);
        const Language chosen = language; // a lambda takes a variable, not a binding
        connect(*slot, &QAction::triggered, this, [this, chosen] { Sprache(chosen); });
    }

    // The views' items, from the view table, each before the item its row names.
    for (const ViewRow& row : viewTable()) {
        QMenu* parent = row.menu == ViewRow::Menu::analyse ? menu.Anlalyse : menu.Suche;
        QAction* view =
            new QAction(QString::fromStdString(say::tx("Ansicht", row.caption)), parent);
        view->setObjectName(QString::fromUtf8(row.action));
        connect(view, &QAction::triggered, this, row.command);
        QAction* next =
            row.before ? parent->findChild<QAction*>(QString::fromUtf8(row.before)) : nullptr;
        parent->insertAction(next, view);
        if (row.item) menu.*row.item = view;
    }
}

// ---- the texts in the language spoken ----

namespace {

// Where a control keeps its German text and the German name screen readers give it.
constexpr const char* germanText = "deutsch";
constexpr const char* germanName = "deutscherName";

void sayAgain(QObject* control) {
    const QByteArray german = control->property(germanText).toByteArray();
    const QString text = Form1::tr(german.constData());
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* m = qobject_cast<QMenu*>(control))
        m->setTitle(text);
    else if (auto* action = qobject_cast<QAction*>(control))
        action->setText(text);
}

void nameAgain(QWidget* control) {
    const QByteArray german = control->property(germanName).toByteArray();
    control->setAccessibleName(Form1::tr(german.constData()));
}

} // namespace

void Form1::sayInGerman(QObject* control, const char* german) {
    control->setProperty(germanText, QByteArray(german));
    sayAgain(control);
}

void Form1::nameInGerman(QWidget* control, const char* german) {
    control->setProperty(germanName, QByteArray(german));
    nameAgain(control);
}

QString Form1::germanCaption(const QLabel* label) {
    const QVariant german = label->property(germanText);
    return german.isValid() ? QString::fromUtf8(german.toByteArray()) : label->text();
}

void Form1::retranslate() {
    for (QObject* control : findChildren<QObject*>()) {
        if (control->property(germanText).isValid()) sayAgain(control);
        if (auto* w = qobject_cast<QWidget*>(control); w && w->property(germanName).isValid())
            nameAgain(w);
    }
    // Screen readers name a box and its scroll bar after the caption beside them.
    nameAfter(Label1->text(), Text1, HScroll1);
    nameAfter(Label2->text(), Text2, HScroll2);
    nameAfter(Label3->text(), Text3, HScroll3);
    nameAfter(Label4->text(), Text4, HScroll4);
    nameAfter(Label8->text(), Text8, HScroll6);
    for (const ViewRow& row : viewTable())
        if (auto* view = findChild<QAction*>(QString::fromUtf8(row.action)))
            view->setText(QString::fromStdString(say::tx("Ansicht", row.caption)));
    menu.Deutsch->setChecked(currentLanguage() == Language::deutsch);
    menu.English->setChecked(currentLanguage() == Language::english);
    // The title and the status line.
    showImportSource();
}
