#include "window/form1.h"

#include "core/say.h"
#include "window/chartcanvas.h"
#include "window/chartframe.h"
#include "window/clicklabel.h"
#include "window/language.h"
#include "window/viewtable.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QTranslator>
#include <QVBoxLayout>

namespace {

struct Paragraph {
    const char* heading;
    const char* text;
};

// The page of "Ansichten erklärt": a few words for all views, then one paragraph a view in
// the order of the menus (each view's from its row of the view table), the comparison with
// chance after the views of Analyse, and where a sequence can come from at the end.
const Paragraph general = {
    QT_TRANSLATE_NOOP("Form1", "Allgemein"),
    QT_TRANSLATE_NOOP(
        "Form1",
        "Die Folge hat 4001 Symbole, Einsen und Nullen. Jede Ansicht zeigt sie auf ihre Art. Mit "
        "den Schiebern links wählt man, welcher Teil betrachtet wird: „Start =“ ist das erste "
        "Symbol, „Breite =“, „Ende =“ oder „Weite =“ je nach Ansicht die Zeilenbreite, das letzte "
        "Symbol oder die Fenstergröße. Jede Änderung rechnet die Ansicht sofort neu. Steht die "
        "Maus "
        "über einem Diagramm, zeigt das gelbe Feld unten rechts die Werte unter dem Zeiger. Den "
        "Bericht im Textfeld kann man markieren und kopieren.")};
const Paragraph chance = {
    QT_TRANSLATE_NOOP("Form1", "Zufallsvergleich (Analyse › Zufallsvergleich)"),
    QT_TRANSLATE_NOOP(
        "Form1",
        "Ist dieser Punkt angehakt, zeichnet jede Ansicht mit Diagramm in Blau ein, was eine "
        "zufällige Folge gleicher Länge mit demselben Anteil an Einsen zeigen würde: bei "
        "Lauflängen und Wechselabständen eine Marke über jedem Balken in der erwarteten Höhe, bei "
        "der Texttemperatur die Neigung der typischen Temperatur und ihre Streuung, bei der "
        "Autokorrelation und bei Breite suchen die erwartete Übereinstimmung mit einem Band von "
        "zwei Standardabweichungen, bei der Mustersuche Linien, so lang wie die erwartete Zahl der "
        "Stellen mit voller, voller umgekehrter und keiner Übereinstimmung. Der Bericht endet dann "
        "mit der Zeile „Zufallsvergleich: p = …“. p ist die Wahrscheinlichkeit, dass der Zufall "
        "allein eine mindestens so große Abweichung von der blauen Erwartung hervorbringt wie die "
        "Folge. Ein p um .5 oder nahe 1 spricht nicht gegen den Zufall. Unter .05 geschieht so "
        "etwas nur einer von zwanzig zufälligen Folgen, unter .01 einer von hundert; „p < .0001“ "
        "heißt: Der Zufall allein bringt das so gut wie nie hervor, die Folge hat hier Struktur. "
        "Ein großes p beweist aber nicht, dass die Folge zufällig ist, und bei kurzen Abschnitten "
        "fallen nur große Abweichungen auf. Gibt es nichts zu vergleichen, etwa keinen "
        "abgeschlossenen Lauf oder nur ein festes Zeichen im Muster, sagt die letzte Zeile das in "
        "Worten.")};
const Paragraph ownFiles = {
    QT_TRANSLATE_NOOP("Form1", "Eigene Dateien (Datei › Importieren ...)"),
    QT_TRANSLATE_NOOP(
        "Form1",
        "Importieren liest jede Datei. Enthält sie nur die Ziffern 0 und 1 und Leerraum, ist jede "
        "Ziffer ein Symbol; jede andere Datei gibt für jedes Byte 8 Symbole, das höchste Bit "
        "zuerst (mit „Niedrigstes Bit zuerst“ das niedrigste), ein gesetztes Bit ist eine 1. Hat "
        "die Datei mehr als 4001 Symbole, fragt das Programm, ab welchem es sie nimmt; hat sie "
        "weniger, wiederholen sie sich, bis 4001 beisammen sind. Die Ansicht bleibt dieselbe und "
        "zeigt die neue Folge. Mit „Nächster Abschnitt“ (Strg+Bild ab), „Voriger Abschnitt“ "
        "(Strg+Bild auf) und „Gehe zu“ (Strg+G) wandert die Folge durch die Datei; die Zeile am "
        "Fuß des Fensters zeigt, wo sie steht. Eine Datei kann man auch auf das Fenster ziehen "
        "oder beim Start angeben; eine Strukton-Datei (*.stk) wird dann wie mit Laden geöffnet.")};

} // namespace

QString Form1::aboutText() {
    return tr("Strukton %1\n"
              "Struktur in einer Folge von Einsen und Nullen suchen.\n\n"
              "Copyright (c) 2026 die Strukton-Entwickler. Freie Software unter der "
              "MIT-Lizenz.\n\n"
              "Die Arecibo-Botschaft wurde am 16. November 1974 vom Radioteleskop Arecibo in "
              "Puerto Rico zum Kugelsternhaufen M13 gesendet; entworfen hat sie Frank Drake "
              "mit Carl Sagan und anderen. Sie hat 1679 Bits, 73 Zeilen zu 23 Bits. Strukton "
              "enthält sie Bit für Bit, wie sie veröffentlicht wurde.")
        .arg(QStringLiteral(STRUKTON_VERSION));
}

QString Form1::viewsPage() {
    QString html = QStringLiteral("<h2>%1</h2>").arg(tr("Ansichten erklärt"));
    auto add = [&html](const QString& heading, const QString& text) {
        html += QStringLiteral("<h3>%1</h3><p>%2</p>")
                    .arg(heading.toHtmlEscaped(), text.toHtmlEscaped());
    };
    // The views' paragraphs come with their registrations, the others are the window's.
    auto addView = [&add](const ViewRow& row) {
        add(QString::fromStdString(say::tx("Ansicht", row.helpHeading)),
            QString::fromStdString(say::tx("Ansicht", row.helpText)));
    };
    auto addOwn = [&add](const Paragraph& p) { add(tr(p.heading), tr(p.text)); };
    addOwn(general);
    for (ViewRow::Menu menu : {ViewRow::Menu::analyse, ViewRow::Menu::suche}) {
        for (const ViewRow& row : viewTable())
            if (row.menu == menu) addView(row);
        if (menu == ViewRow::Menu::analyse) addOwn(chance);
    }
    addOwn(ownFiles);
    return html;
}

void Form1::Über() {
    // Not modal: it stays open beside the window until it is closed.
    auto* box = new QMessageBox(QMessageBox::Information, tr("Über Strukton"), aboutText(),
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("about"));
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setWindowModality(Qt::NonModal);
    connect(box, &QDialog::finished, this, &Form1::backToWindow);
    box->show();
    // Without a window manager nobody hands the box the keyboard, and Return would miss OK.
    box->raise();
    box->activateWindow();
}

// Once a help window is closed the main window takes the keyboard again: without a window
// manager nobody else makes it active, and its menus' access keys would stop working.
void Form1::backToWindow() {
    raise();
    activateWindow();
}

void Form1::Ansichten() {
    if (!helpPage) {
        helpPage = new QDialog(this);
        helpPage->setObjectName(QStringLiteral("Ansichten"));
        auto* page = new QTextBrowser(helpPage);
        page->setObjectName(QStringLiteral("page"));
        // Read with the keyboard as well: arrows and page keys move, Shift marks text to copy.
        page->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
        nameInGerman(page, QT_TRANSLATE_NOOP("Form1", "Ansichten erklärt"));
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, helpPage);
        sayInGerman(buttons->button(QDialogButtonBox::Close),
                    QT_TRANSLATE_NOOP("Form1", "&Schließen"));
        connect(buttons, &QDialogButtonBox::rejected, helpPage, &QDialog::reject);
        auto* layout = new QVBoxLayout(helpPage);
        layout->addWidget(page);
        layout->addWidget(buttons);
        helpPage->resize(560, 620);
        connect(helpPage, &QDialog::finished, this, &Form1::backToWindow);
        helpPageTexts();
    }
    // Not modal either, so the page can be read beside the chart it explains; Escape closes it.
    helpPage->show();
    helpPage->raise();
    helpPage->activateWindow();
}

// The page's title and text in the language spoken; the button and the name go with the
// window's other texts.
void Form1::helpPageTexts() {
    if (!helpPage) return;
    helpPage->setWindowTitle(tr("Ansichten erklärt"));
    if (auto* page = helpPage->findChild<QTextBrowser*>(QStringLiteral("page")))
        page->setHtml(viewsPage());
}

void Form1::qtSpeaks(Language language) {
    // Qt lends the program its file dialog and the buttons of its message boxes: German while
    // the program speaks German, Qt's own English otherwise.
    static QTranslator* german = nullptr;
    if (language == Language::deutsch && !german) {
        auto* t = new QTranslator(QCoreApplication::instance());
        if (t->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
            QCoreApplication::installTranslator(t))
            german = t;
        else
            delete t;
    } else if (language == Language::english && german) {
        QCoreApplication::removeTranslator(german);
        delete german;
        german = nullptr;
    }
}

void Form1::Sprache(Language language, bool remember) {
    useLanguage(language);
    qtSpeaks(language);
    if (remember) rememberLanguage(language);
    retranslate();
    helpPageTexts();
    // An about box left open beside the window follows as well.
    for (QMessageBox* about : findChildren<QMessageBox*>(QStringLiteral("about"))) {
        about->setWindowTitle(tr("Über Strukton"));
        about->setText(aboutText());
    }
    // The view on show is computed anew, so that its report speaks the new language; what is
    // being typed into the input panel stays as it is.
    if (Label6->isHidden()) {
        if (Anzeige == viewTag::pattern)
            muszeig();
        else
            kennen();
    }
    // A readout in the old language until the pointer moves again would mix the two.
    if (!Picture3->isHidden()) Picture3->clear();
    Achsen->update();
}
