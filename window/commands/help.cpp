#include "window/form1.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

struct Paragraph {
    const char* heading;
    const char* text;
};

// The page of "Ansichten erklärt": a few words for all views, then one paragraph a view in
// the order of the menus, then where a sequence can come from. A new view adds its
// paragraph to this list; nothing else needs to change.
const Paragraph paragraphs[] = {
    {"Allgemein",
     "Die Folge hat 4001 Symbole, Einsen und Nullen. Jede Ansicht zeigt sie auf ihre Art. Mit "
     "den Schiebern links wählt man, welcher Teil betrachtet wird: „Start =“ ist das erste "
     "Symbol, „Breite =“, „Ende =“ oder „Weite =“ je nach Ansicht die Zeilenbreite, das letzte "
     "Symbol oder die Fenstergröße. Jede Änderung rechnet die Ansicht sofort neu. Steht die Maus "
     "über einem Diagramm, zeigt das gelbe Feld unten rechts die Werte unter dem Zeiger. Den "
     "Bericht im Textfeld kann man markieren und kopieren."},
    {"Raster (Analyse › Struktur)",
     "Jedes Symbol ist ein Kästchen: ein volles Kästchen ist eine 1, ein helles eine 0. Ab "
     "„Start =“ läuft die Folge zeilenweise von links nach rechts, jede Zeile hat „Breite =“ "
     "Symbole. Passt die Breite zu einer Periode der Folge, stehen gleiche Stücke genau "
     "untereinander, und es erscheinen senkrechte Streifen oder ein Bild; bei der "
     "Arecibo-Botschaft geschieht das bei 23. Ist die Breite etwas zu groß oder zu klein, laufen "
     "die Streifen schräg. „Fensterbreite =“ und „Fensterhöhe =“ ändern nur die Größe des "
     "Kastens, nicht die Zeilen."},
    {"Lauflängen (Analyse › Lauflänge:Gewicht)",
     "Ein Lauf ist ein Stück aus lauter gleichen Symbolen, etwa 111 oder 00. Gezählt werden die "
     "Läufe von „Start =“ bis „Ende =“; der letzte, dort noch offene Lauf zählt nicht. Nach "
     "rechts steht die Länge, für jede Länge zwei Balken: grau die Läufe aus Einsen, hellrot die "
     "aus Nullen. Die Höhe eines Balkens ist die Anzahl, der höchste reicht bis an den oberen "
     "Rand. In einer zufälligen Folge halbiert sich die Anzahl ungefähr mit jeder Länge mehr; "
     "ein Balken, der aus dieser Treppe herausragt, deutet auf Struktur. Der Bericht nennt die "
     "häufigste Länge mit ihrem Symbol, wie oft sie vorkommt, die größte Länge und das Gewicht: "
     "wie viele Einsen und wie viele Nullen in den gezählten Läufen stehen. Unter dem Zeiger "
     "stehen Länge und Anzahl."},
    {"Texttemperatur (Analyse › Texttemperatur)",
     "Die Anzahlen der Lauflängen werden der Größe nach sortiert, die größte links. Jeder Balken "
     "ist der natürliche Logarithmus einer Anzahl, schwarz für Läufe aus Einsen, hellrot für "
     "Läufe aus Nullen. Die magentafarbene Linie ist die Gerade, die am besten zu den Balken "
     "passt. Je steiler sie fällt, desto höher ist die Texttemperatur (2,71 hoch minus ihre "
     "Steigung); sind alle Anzahlen gleich, ist sie 1. Der Bericht nennt die Zahl der Balken "
     "und die Temperatur. Unter dem Zeiger steht der Rang des Balkens."},
    {"Wechselabstände (Analyse › Wechselabstand)",
     "Ein Wechsel ist eine Stelle, an der das Symbol umspringt: von 1 nach 0 („1->0“) oder von "
     "0 nach 1 („0->1“). Für jeden Wechsel zwischen „Start =“ und „Ende =“ wird der Abstand zum "
     "vorigen Wechsel derselben Art gezählt; das ist die Länge der zwei Läufe dazwischen, "
     "weniger 1. Grau sind die Abstände der „1->0“-Wechsel, hellrot die der „0->1“-Wechsel, die "
     "Höhe ist die Anzahl. Ein Abstand, der sehr oft vorkommt, verrät einen Takt in der Folge. "
     "Der Bericht nennt den häufigsten Abstand, wie oft er vorkommt, den größten Abstand und "
     "wie viele Wechsel jeder Art es gibt. Unter dem Zeiger stehen Abstand und Anzahl."},
    {"Autokorrelation (Analyse › Autokorrelation)",
     "Ein Fenster aus „Weite =“ + 1 Symbolen ab „Start =“ wird mit der verschobenen Folge "
     "verglichen; was hinten hinausgeschoben wird, kommt vorne wieder herein. Die graue Kurve "
     "zeigt für jede Verschiebung den Anteil gleicher Symbole: oben 1 (alle gleich), unten 0. "
     "In der Mitte liegt die Verschiebung 0, bei der alles übereinstimmt. Die hellroten "
     "senkrechten Linien markieren den höchsten Wert außerhalb der Mitte und den tiefsten Wert, "
     "die grünen waagrechten Linien zeigen, wie hoch diese beiden liegen. Spitzen in gleichen "
     "Abständen verraten eine Periode; bei der Arecibo-Botschaft liegen sie bei 23 und seinen "
     "Vielfachen. Der Bericht nennt die beiden Anteile und ihre Verschiebungen. Unter dem "
     "Zeiger stehen Verschiebung und Anteil."},
    {"Zufallsvergleich (Analyse › Zufallsvergleich)",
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
     "Worten."},
    {"Mustersuche (Suche › Musteranzeige)",
     "Das Suchmuster (zu Beginn 10*******01, ein * passt auf alles) wird an jede der 4000 "
     "Stellen der Folge gelegt. Jedes feste Zeichen, das passt, gibt einen Punkt, jedes, das "
     "nicht passt, einen Punkt Abzug. Jeder kurze graue Strich ist eine Stelle, von links nach "
     "rechts; seine Höhe ist die Punktzahl. Am oberen Rand passt das Muster ganz (Korrelation "
     "1), am unteren ist es genau umgekehrt (Korrelation -1), auf der hellroten Mittellinie "
     "heben sich Treffer und Fehler auf (Korrelation 0). Der Bericht zählt diese drei Fälle. "
     "Unter dem Zeiger stehen das Symbol, bei dem das Muster beginnt, und die Punktzahl. Ein "
     "neues Muster gibt man unter Suche › Eingabe Muster ein: H steht für eine 1, L für eine 0, "
     "eine Zahl davor für so viele *; H3L ist 1***0. Vorsicht: Im Muster passt eine 1 auf das "
     "helle Kästchen des Rasters und eine 0 auf das volle."},
    {"Breite suchen (Suche › Breite suchen)",
     "Die Kurve zeigt für jede Breite von 2 bis 150, welcher Anteil der Zellen ab „Start =“ der "
     "Zelle eine Zeile darüber gleicht; die grüne Linie zeigt, was eine Zufallsfolge mit "
     "demselben Anteil an Einsen ergäbe. Breiten, bei denen sich die Folge zu Zeilen ordnet, "
     "sind senkrecht markiert, die auffälligste in Magenta, und der Bericht nennt sie mit ihren "
     "Vielfachen. Unter dem Zeiger stehen die Breite und ihr Anteil. Ein Klick in das Diagramm "
     "wählt die Breite unter dem Zeiger (eine markierte Breite in der Nähe hat Vorrang) und "
     "zeigt die Folge als Raster in dieser Breite; ein Klick auf die Kurve der Autokorrelation "
     "tut dasselbe für die Verschiebung unter dem Zeiger."},
    {"Eigene Dateien (Datei › Importieren ...)",
     "Importieren liest jede Datei. Enthält sie nur die Ziffern 0 und 1 und Leerraum, ist jede "
     "Ziffer ein Symbol; jede andere Datei gibt für jedes Byte 8 Symbole, das höchste Bit "
     "zuerst, ein gesetztes Bit ist eine 1. Hat die Datei mehr als 4001 Symbole, fragt das "
     "Programm, ab welchem es sie nimmt; hat sie weniger, wiederholen sie sich, bis 4001 "
     "beisammen sind. Die Ansicht bleibt dieselbe und zeigt die neue Folge. Eine Datei kann man "
     "auch auf das Fenster ziehen oder beim Start angeben; eine Strukton-Datei (*.stk) wird "
     "dann wie mit Laden geöffnet."},
};

} // namespace

QString Form1::aboutText() {
    return QStringLiteral(
               "Strukton %1\n"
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
    QString html = QStringLiteral("<h2>Ansichten erklärt</h2>");
    for (const Paragraph& p : paragraphs)
        html += QStringLiteral("<h3>%1</h3><p>%2</p>")
                    .arg(QString::fromUtf8(p.heading).toHtmlEscaped(),
                         QString::fromUtf8(p.text).toHtmlEscaped());
    return html;
}

void Form1::Über() {
    // Not modal: it stays open beside the window until it is closed.
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Über Strukton"),
                                aboutText(), QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("about"));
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
        helpPage->setWindowTitle(QStringLiteral("Ansichten erklärt"));
        auto* page = new QTextBrowser(helpPage);
        page->setObjectName(QStringLiteral("page"));
        page->setHtml(viewsPage());
        // Read with the keyboard as well: arrows and page keys move, Shift marks text to copy.
        page->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
        page->setAccessibleName(QStringLiteral("Ansichten erklärt"));
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, helpPage);
        buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("&Schließen"));
        connect(buttons, &QDialogButtonBox::rejected, helpPage, &QDialog::reject);
        auto* layout = new QVBoxLayout(helpPage);
        layout->addWidget(page);
        layout->addWidget(buttons);
        helpPage->resize(560, 620);
        connect(helpPage, &QDialog::finished, this, &Form1::backToWindow);
    }
    // Not modal either, so the page can be read beside the chart it explains; Escape closes it.
    helpPage->show();
    helpPage->raise();
    helpPage->activateWindow();
}
