// The window in English and back: every text it shows, the language it starts in, and what
// stays German in either language.

#include "core/say.h"
#include "support/german.h"
#include "support/window.h"
#include "window/commandline.h"
#include "window/dialogs.h"
#include "window/form1.h"
#include "window/language.h"
#include "window/picturebox.h"
#include "window/viewtable.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <set>

using fixture::choose;
using fixture::script;
using fixture::writeAll;

namespace {

// Words an English window still shows in German on purpose: the item that leads back to German
// for a reader of neither language, and its first choice; and the name of the licence, which
// spells a German word.
const std::initializer_list<std::string_view> allowed = {"Sprache", "Deutsch", "MIT"};

bool isViewItem(const QAction* a) {
    for (const ViewRow& row : viewTable())
        if (a->objectName() == QString::fromUtf8(row.action)) return true;
    return false;
}

// Every text of the menus, the controls and the names screen readers give them, each after
// the name of its control and a tab, so that a test names the place of a German word.
QStringList textsOf(const QWidget* root, bool viewItems) {
    QStringList out;
    out << QStringLiteral("title\t") + root->windowTitle();
    for (const QObject* o : root->findChildren<QObject*>()) {
        const QString at = o->objectName() + QLatin1Char('\t');
        if (const auto* a = qobject_cast<const QAction*>(o)) {
            if (viewItems || !isViewItem(a)) out << at + a->text() << at + a->toolTip();
            continue;
        }
        const auto* w = qobject_cast<const QWidget*>(o);
        if (!w) continue;
        if (const auto* m = qobject_cast<const QMenu*>(w)) out << at + m->title();
        if (const auto* l = qobject_cast<const QLabel*>(w); l && l->objectName() != "Stelle")
            out << at + l->text();
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) out << at + b->text();
        out << at + w->accessibleName() << at + w->toolTip() << at + w->windowTitle();
    }
    return out;
}

// The texts holding German, each with the words found; a control's name before a tab is the
// program's, not a text it shows.
QStringList germanIn(const QStringList& texts) {
    QStringList found;
    for (const QString& t : texts) {
        const std::string s = t.mid(t.indexOf(QLatin1Char('\t')) + 1).toStdString();
        const std::vector<std::string> words = germanLeft(s, allowed);
        if (words.empty()) continue;
        QStringList w;
        for (const std::string& word : words) w << QString::fromStdString(word);
        found << w.join(',') + QStringLiteral(" in ") + t;
    }
    return found;
}

#define NO_GERMAN(texts)                                                                           \
    do {                                                                                           \
        const QStringList left = germanIn(texts);                                                  \
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));                    \
    } while (false)

// Opens a modal dialog with `open`, hands it to `look` while it is up, then closes it.
void whileModal(const std::function<void()>& open, const std::function<void(QWidget*)>& look) {
    bool seen = false;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || seen) return;
        seen = true;
        look(dialog);
        if (auto* d = qobject_cast<QDialog*>(dialog)) d->reject();
    });
    timer.start();
    open();
    QVERIFY(seen);
}

// The window's choice of language starts afresh in every test.
void forgetLanguage() {
    QSettings(QStringLiteral("Strukton"), QStringLiteral("Strukton"))
        .remove(QStringLiteral("Sprache"));
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        forgetLanguage();
        useLanguage(Language::deutsch);
    }
    void cleanup() { init(); }

    void menusAndPanelsInEnglish();
    void accessKeysInEnglish();
    void readoutsInEnglish();
    void dialogsInEnglish();
    void messagesAndHelpInEnglish();
    void reportsSaidAnew();
    void switchingBackGivesTheGermanWindow();
    void builtInEnglishAsSwitched();
    void dataFileStaysGerman();
    void startLanguage_data();
    void startLanguage();
};

// Every view's panel in turn, the input and the random source's panels, the menus: no German.
void LanguageTest::menusAndPanelsInEnglish() {
    Form1 f;
    f.Sprache(Language::english);
    QVERIFY(f.menu.English->isChecked());
    QVERIFY(!f.menu.Deutsch->isChecked());
    NO_GERMAN(textsOf(&f, true));
    for (const ViewRow& row : viewTable()) {
        choose(f, QString::fromUtf8(row.action));
        NO_GERMAN(textsOf(&f, true));
        NO_GERMAN({QString::fromStdString(f.text5())});
    }
    for (const char* command : {"Zufall", "bit", "Must_eingabe"}) {
        choose(f, QString::fromUtf8(command));
        NO_GERMAN(textsOf(&f, true));
    }
}

// In English too each menu reaches every item by a key of its own.
void LanguageTest::accessKeysInEnglish() {
    Form1 f;
    f.Sprache(Language::english);
    QList<const QWidget*> menus{f.menuBar()};
    for (const QMenu* m : f.findChildren<QMenu*>()) menus << m;
    for (const QWidget* m : menus) {
        std::set<QChar> keys;
        for (const QAction* a : m->actions()) {
            if (a->isSeparator() || !a->isVisible()) continue;
            const QString t = a->text();
            const qsizetype amp = t.indexOf(QLatin1Char('&'));
            QVERIFY2(amp >= 0 && amp + 1 < t.size(), qPrintable(t));
            QVERIFY2(keys.insert(t[amp + 1].toLower()).second,
                     qPrintable(m->objectName() + QStringLiteral(": ") + t));
        }
    }
}

// The names a grown window gives the numbers under the pointer.
void LanguageTest::readoutsInEnglish() {
    Form1 f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.resize(f.size() + QSize(300, 200));
    QVERIFY(QTest::qWaitFor([&] { return f.grown(); }));
    f.Sprache(Language::english);
    QStringList readouts;
    choose(f, QStringLiteral("Lauflänge"));
    readouts << QString::fromStdString(f.histogramReadout(2, 1));
    choose(f, QStringLiteral("Wechselabstand"));
    readouts << QString::fromStdString(f.histogramReadout(2, 1));
    choose(f, QStringLiteral("Texttemperatur"));
    readouts << QString::fromStdString(f.temperatureReadout(2, 1));
    choose(f, QStringLiteral("Autokorrelation"));
    readouts << QString::fromStdString(f.autocorrelationReadout(12, 0.5f));
    choose(f, QStringLiteral("Muster"));
    readouts << QString::fromStdString(f.patternReadout(10, 0));
    choose(f, QStringLiteral("Breite_suchen"));
    readouts << QString::fromStdString(f.widthReadout(23, 0));
    choose(f, QStringLiteral("Bild"));
    readouts << QString::fromStdString(f.pictureReadout(PictureCell{}));
    NO_GERMAN(readouts);
    // Each names its numbers: the English names are there, not merely the German gone.
    for (const QString& r : readouts)
        QVERIFY2(r.contains(QRegularExpression("[A-Za-z]{3}")), qPrintable(r));
}

// The questions and message boxes the program asks, as Qt shows them.
void LanguageTest::dialogsInEnglish() {
    Form1 f;
    f.Sprache(Language::english);
    QStringList seen;
    auto take = [&seen](QWidget* d) { seen << textsOf(d, true); };
    QtStartQuestion start(&f);
    whileModal([&] { start.askStart(QStringLiteral("probe.bin"), 9000, true, 4999); }, take);
    QtPositionQuestion position(&f);
    // A file larger than the program can count, and a position beyond it: the reason line.
    PositionAsk ask{QStringLiteral("probe.bin"), 0, 80000, 75999, 10000};
    whileModal(
        [&] { position.askPosition(ask); },
        [&](QWidget* d) {
            d->findChild<QLineEdit*>(QStringLiteral("position"))->setText(QStringLiteral("90000"));
            take(d);
        });
    ask.bytes = 20000;
    whileModal(
        [&] { position.askPosition(ask); },
        [&](QWidget* d) {
            d->findChild<QLineEdit*>(QStringLiteral("position"))->setText(QStringLiteral("90000"));
            take(d);
        });
    QtLinesQuestion lines(&f);
    whileModal(
        [&] {
            lines.askLines({QStringLiteral("probe.bin"), 0, 900, 300, 40, 2});
        },
        [&](QWidget* d) {
            d->findChild<QLineEdit*>(QStringLiteral("lines"))->setText(QStringLiteral("0"));
            take(d);
        });
    QtMsgBox box(&f);
    whileModal([&] { box.askYesNo(QStringLiteral("?"), inputNoticeTitle()); }, take);
    whileModal([&] { box.tell(QStringLiteral("!"), inputNoticeTitle()); }, take);
    NO_GERMAN(seen);
    QVERIFY(seen.join('\n').contains(QStringLiteral("&Yes")));

    // Qt's own buttons speak with the program: English now, German once German is back.
    auto qtCancel = [] {
        const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        return buttons.button(QDialogButtonBox::Cancel)->text();
    };
    const QString english = qtCancel();
    NO_GERMAN({english});
    f.Sprache(Language::deutsch);
    if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                      QStringLiteral("/qtbase_de.qm")))
        QVERIFY(qtCancel() != english);
}

// Messages of the commands, the file dialogs' filters, the about box and the help page.
void LanguageTest::messagesAndHelpInEnglish() {
    QTemporaryDir dir;
    Form1 f;
    const auto s = script(f);
    f.Sprache(Language::english);
    choose(f, QStringLiteral("Lauflänge"));
    f.Bild_kopieren(); // a chart has a picture; the raster has none
    choose(f, QStringLiteral("Struktur"));
    f.Bild_kopieren();
    s.dialog->answers = {std::nullopt};
    f.Bild_png();
    s.dialog->answers = {std::nullopt};
    f.Importieren();
    s.dialog->answers = {std::nullopt};
    f.Daten();
    QVERIFY(s.box->told.size() >= 2);
    QVERIFY(s.dialog->calls.size() >= 2);
    QStringList texts = s.box->told;
    texts << s.box->toldTitles; // the files' notices are titled by the file readers
    for (const auto& call : s.dialog->calls) texts << call.filter;
    NO_GERMAN(texts);

    // An imported file: the window's title and, once its catalogue speaks English, the status
    // line.
    const QString name = dir.filePath(QStringLiteral("probe.bin"));
    writeAll(name, QByteArray(2000, '\x5a'));
    s.start->answers = {0};
    f.importFile(name);
    QVERIFY(f.importSource.has_value());
    QCOMPARE(f.windowTitle(), QStringLiteral("probe.bin – Strukton"));
    NO_GERMAN({f.Stelle->text()});

    f.Über();
    auto* about = f.findChild<QMessageBox*>(QStringLiteral("about"));
    QVERIFY(about);
    NO_GERMAN(QStringList({about->windowTitle(), about->text()}));

    f.Ansichten();
    QVERIFY(f.helpPage);
    QString page = f.helpPage->findChild<QTextBrowser*>(QStringLiteral("page"))->toPlainText();
    NO_GERMAN(QStringList({page}) + textsOf(f.helpPage, true));
    // Back in German, the page open beside the window follows.
    f.Sprache(Language::deutsch);
    QVERIFY(f.helpPage->findChild<QTextBrowser*>(QStringLiteral("page"))
                ->toPlainText()
                .contains(Form1::tr("Ansichten erklärt")));
    QCOMPARE(f.helpPage->windowTitle(), QStringLiteral("Ansichten erklärt"));
    QCOMPARE(about->text(), Form1::aboutText());
    QVERIFY(!germanLeft(about->text().toStdString()).empty());
}

// The view on show is computed again at a switch, so its report is said anew, in English.
void LanguageTest::reportsSaidAnew() {
    for (const ViewRow& row : viewTable()) {
        if (row.reportsRaster) continue;
        Form1 f;
        choose(f, QString::fromUtf8(row.action));
        const std::string german = f.text5();
        f.setText5("old");
        f.Sprache(Language::english);
        QVERIFY2(f.text5() != "old", row.action);
        QVERIFY2(germanLeft(f.text5(), allowed).empty(),
                 qPrintable(QString::fromStdString(f.text5())));
        QVERIFY(f.text5() != german);
        f.Sprache(Language::deutsch);
        QCOMPARE(f.text5(), german);
    }
    // What is being typed stays.
    Form1 f;
    choose(f, QStringLiteral("bit"));
    f.Text5->setPlainText(QStringLiteral("0110"));
    f.Sprache(Language::english);
    QCOMPARE(f.text5(), std::string("0110"));
}

// English and back again is the German window, text for text, as one that never switched.
void LanguageTest::switchingBackGivesTheGermanWindow() {
    for (const char* command : {"Lauflänge", "Autokorrelation", "Bild", "Zufall"}) {
        Form1 never;
        choose(never, QString::fromUtf8(command));
        Form1 f;
        choose(f, QString::fromUtf8(command));
        const QStringList german = textsOf(&never, true);
        f.Sprache(Language::english);
        QVERIFY(textsOf(&f, true) != german);
        f.Sprache(Language::deutsch);
        QCOMPARE(textsOf(&f, true), german);
        QCOMPARE(f.text5(), never.text5());
        QVERIFY(rememberedLanguage() == Language::deutsch);
    }
}

// A window built in English (--lang=en, or a choice remembered) shows what a switch shows.
void LanguageTest::builtInEnglishAsSwitched() {
    Form1 switched;
    switched.Sprache(Language::english, false);
    Form1 built;
    QCOMPARE(textsOf(&built, true), textsOf(&switched, true));
    QVERIFY(!rememberedLanguage().has_value());
}

// The data file's captions are German in either language, and so the file's bytes but for its
// report lines.
void LanguageTest::dataFileStaysGerman() {
    QTemporaryDir dir;
    QByteArray files[2];
    for (const Language language : {Language::deutsch, Language::english}) {
        Form1 f;
        const auto s = script(f);
        f.Sprache(language);
        choose(f, QStringLiteral("Zufall"));
        choose(f, QStringLiteral("Struktur"));
        const QString name = dir.filePath(language == Language::english ? QStringLiteral("en.stk")
                                                                        : QStringLiteral("de.stk"));
        s.dialog->answers = {name};
        f.Daten();
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        files[language == Language::english] = file.readAll();
    }
    // The raster's report box is not part of the view, so the files are equal but for the day.
    QCOMPARE(files[1], files[0]);
    for (const char* caption :
         {"Start =", "Breite =", "Fensterbreite =", "Fensterh\xF6he =", "Schwelle in % ="})
        QVERIFY2(files[1].contains(caption), caption);
}

void LanguageTest::startLanguage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("remembered"); // empty: none
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("unknown");
    const int de = static_cast<int>(Language::deutsch), en = static_cast<int>(Language::english);
    QTest::newRow("nothing chosen") << QStringList() << QString() << de << QString();
    QTest::newRow("remembered") << QStringList() << "en" << en << QString();
    QTest::newRow("--lang=en") << QStringList{"--lang=en"} << QString() << en << QString();
    QTest::newRow("--lang over remembered") << QStringList{"--lang=de"} << "en" << de << QString();
    QTest::newRow("--lang=fr") << QStringList{"--lang=fr"} << QString() << de << "--lang=fr";
    QTest::newRow("after --, a file")
        << QStringList{"--", "--lang=en"} << QString() << de << QString();
}

// --lang, then the remembered choice, then German; --lang is never remembered.
void LanguageTest::startLanguage() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, remembered);
    QFETCH(int, language);
    QFETCH(QString, unknown);
    if (!remembered.isEmpty()) rememberLanguage(*languageNamed(remembered.toStdString()));
    std::vector<QByteArray> bytes{"strukton-window"};
    for (const QString& a : arguments) bytes.push_back(a.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& b : bytes) argv.push_back(b.data());
    argv.push_back(nullptr);
    const CommandLine line(static_cast<int>(bytes.size()), argv.data());
    QCOMPARE(static_cast<int>(::startLanguage(line)), language);
    QCOMPARE(QString::fromUtf8(line.unknownOption()), unknown);
    QCOMPARE(line.files().contains(QStringLiteral("--lang=en")), arguments.startsWith("--"));
    const std::optional<Language> kept = rememberedLanguage();
    QCOMPARE(kept.has_value(), !remembered.isEmpty());
}

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
