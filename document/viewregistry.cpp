/*
 * Holds the table of views, with each view's menu place, captions, help texts and the Document
 * member functions that compute it, and answers lookups by tag. The first call to
 * viewRegistrations copies the table into a function-local static vector once. In that copy, any
 * row that has a result function but no command gets Document::registeredChart at its own index as
 * both command and refresh. That member finds its row again through viewRegistrations and passes
 * it to Document::plainChart. Document::choose and Document::kennen look rows up here by the
 * four-character tag and call the member pointers on the document.
 */
#include "document/viewregistry.h"

#include "core/say.h"
#include "document/document.h"

#include <cstdlib>
#include <iterator>
#include <utility>
#include <vector>

namespace {

using Menu = ViewRegistration::Menu;

// In the order of the menus; the help page, --help, the manual page and the completion follow
// the same order.
const ViewRegistration registrations[] = {
    {.tag = viewTag::raster,
     .menu = Menu::analyse,
     .caption = SAY_NOOP("Ansicht", "&Struktur"),
     .action = "Struktur",
     .before = "Zufallsvergleich",
     .command = &Document::Struktur,
     .refresh = &Document::anzeige,
     .takesStart = true,
     .takesEnd = true,
     .reportsRaster = true,
     .summary = SAY_NOOP("Ansicht", "Struktur: das Raster der Folge"),
     .english = "a raster",
     .helpHeading = SAY_NOOP("Ansicht", "Raster (Analyse › Struktur)"),
     .helpText = SAY_NOOP(
         "Ansicht",
         "Jedes Symbol ist ein Kästchen: ein volles Kästchen ist eine 1, ein helles eine 0. Ab "
         "„Start =“ läuft die Folge zeilenweise von links nach rechts, jede Zeile hat „Breite =“ "
         "Symbole. Passt die Breite zu einer Periode der Folge, stehen gleiche Stücke genau "
         "untereinander, und es erscheinen senkrechte Streifen oder ein Bild; bei der "
         "Arecibo-Botschaft geschieht das bei 23. Ist die Breite etwas zu groß oder zu klein, "
         "laufen "
         "die Streifen schräg. „Fensterbreite =“ und „Fensterhöhe =“ ändern nur die Größe des "
         "Kastens, nicht die Zeilen.")},
    {.tag = viewTag::runs,
     .menu = Menu::analyse,
     .caption = SAY_NOOP("Ansicht", "&Lauflänge:Gewicht"),
     .action = "Lauflänge",
     .before = "Zufallsvergleich",
     .command = &Document::Lauflänge,
     .refresh = &Document::Lauflänge,
     .takesStart = true,
     .takesEnd = true,
     .chart = true,
     .summary = SAY_NOOP("Ansicht", "Lauflänge:Gewicht"),
     .english = "run-length histograms",
     .helpHeading = SAY_NOOP("Ansicht", "Lauflängen (Analyse › Lauflänge:Gewicht)"),
     .helpText = SAY_NOOP(
         "Ansicht",
         "Ein Lauf ist ein Stück aus lauter gleichen Symbolen, etwa 111 oder 00. Gezählt werden "
         "die "
         "Läufe von „Start =“ bis „Ende =“; der letzte, dort noch offene Lauf zählt nicht. Nach "
         "rechts steht die Länge, für jede Länge zwei Balken: grau die Läufe aus Einsen, hellrot "
         "die "
         "aus Nullen. Die Höhe eines Balkens ist die Anzahl, der höchste reicht bis an den oberen "
         "Rand. In einer zufälligen Folge halbiert sich die Anzahl ungefähr mit jeder Länge mehr; "
         "ein Balken, der aus dieser Treppe herausragt, deutet auf Struktur. Der Bericht nennt die "
         "häufigste Länge mit ihrem Symbol, wie oft sie vorkommt, die größte Länge und das "
         "Gewicht: "
         "wie viele Einsen und wie viele Nullen in den gezählten Läufen stehen. Unter dem Zeiger "
         "stehen Länge und Anzahl.")},
    {.tag = viewTag::temperature,
     .menu = Menu::analyse,
     .caption = SAY_NOOP("Ansicht", "&Texttemperatur"),
     .action = "Texttemperatur",
     .before = "Zufallsvergleich",
     .command = &Document::Texttemperatur,
     .refresh = &Document::Texttemperatur,
     .takesStart = true,
     .takesEnd = true,
     .chart = true,
     .summary = SAY_NOOP("Ansicht", "Texttemperatur"),
     .english = "a text temperature",
     .helpHeading = SAY_NOOP("Ansicht", "Texttemperatur (Analyse › Texttemperatur)"),
     .helpText = SAY_NOOP(
         "Ansicht",
         "Die Anzahlen der Lauflängen werden der Größe nach sortiert, die größte links. Jeder "
         "Balken "
         "ist der natürliche Logarithmus einer Anzahl, schwarz für Läufe aus Einsen, hellrot für "
         "Läufe aus Nullen. Die magentafarbene Linie ist die Gerade, die am besten zu den Balken "
         "passt. Je steiler sie fällt, desto höher ist die Texttemperatur (2,71 hoch minus ihre "
         "Steigung); sind alle Anzahlen gleich, ist sie 1. Der Bericht nennt die Zahl der Balken "
         "und die Temperatur. Unter dem Zeiger steht der Rang des Balkens.")},
    {.tag = viewTag::changes,
     .menu = Menu::analyse,
     .caption = SAY_NOOP("Ansicht", "&Wechselabstand"),
     .action = "Wechselabstand",
     .before = "Zufallsvergleich",
     .command = &Document::Wechselabstand,
     .refresh = &Document::Wechselabstand,
     .takesStart = true,
     .takesEnd = true,
     .chart = true,
     .summary = SAY_NOOP("Ansicht", "Wechselabstand"),
     .english = "change-distance histograms",
     .helpHeading = SAY_NOOP("Ansicht", "Wechselabstände (Analyse › Wechselabstand)"),
     .helpText = SAY_NOOP(
         "Ansicht",
         "Ein Wechsel ist eine Stelle, an der das Symbol umspringt: von 1 nach 0 („1->0“) oder von "
         "0 nach 1 („0->1“). Für jeden Wechsel zwischen „Start =“ und „Ende =“ wird der Abstand "
         "zum "
         "vorigen Wechsel derselben Art gezählt; das ist die Länge der zwei Läufe dazwischen, "
         "weniger 1. Grau sind die Abstände der „1->0“-Wechsel, hellrot die der „0->1“-Wechsel, "
         "die "
         "Höhe ist die Anzahl. Ein Abstand, der sehr oft vorkommt, verrät einen Takt in der Folge. "
         "Der Bericht nennt den häufigsten Abstand, wie oft er vorkommt, den größten Abstand und "
         "wie viele Wechsel jeder Art es gibt. Unter dem Zeiger stehen Abstand und Anzahl.")},
    {.tag = viewTag::autocorrelation,
     .menu = Menu::analyse,
     .caption = SAY_NOOP("Ansicht", "&Autokorrelation"),
     .action = "Autokorrelation",
     .before = "Zufallsvergleich",
     .command = &Document::Autokorrelation,
     .refresh = &Document::Autokorrelation,
     .takesStart = true,
     .takesEnd = true,
     .chart = true,
     .summary = SAY_NOOP("Ansicht", "Autokorrelation"),
     .english = "an autocorrelation curve",
     .helpHeading = SAY_NOOP("Ansicht", "Autokorrelation (Analyse › Autokorrelation)"),
     .helpText = SAY_NOOP(
         "Ansicht",
         "Ein Fenster aus „Weite =“ + 1 Symbolen ab „Start =“ wird mit der verschobenen Folge "
         "verglichen; was hinten hinausgeschoben wird, kommt vorne wieder herein. Die graue Kurve "
         "zeigt für jede Verschiebung den Anteil gleicher Symbole: oben 1 (alle gleich), unten 0. "
         "In der Mitte liegt die Verschiebung 0, bei der alles übereinstimmt. Die hellroten "
         "senkrechten Linien markieren den höchsten Wert außerhalb der Mitte und den tiefsten "
         "Wert, "
         "die grünen waagrechten Linien zeigen, wie hoch diese beiden liegen. Spitzen in gleichen "
         "Abständen verraten eine Periode; bei der Arecibo-Botschaft liegen sie bei 23 und seinen "
         "Vielfachen. Der Bericht nennt die beiden Anteile und ihre Verschiebungen. Unter dem "
         "Zeiger stehen Verschiebung und Anteil.")},
    {.tag = viewTag::words,
     .menu = Menu::analyse,
     .caption = SAY_NOOP("Ansicht", "W&orthäufigkeit"),
     .action = "Worthäufigkeit",
     .before = "Bild",
     .command = &Document::Worthäufigkeit,
     .refresh = &Document::Worthäufigkeit,
     .takesStart = true,
     .takesEnd = true,
     .chart = true,
     .summary = SAY_NOOP("Ansicht", "Worthäufigkeit (Wörter aus „Wortlänge =“ Symbolen, --word=N)"),
     .english = "a count of the words of 1 to 8 bits",
     .helpHeading = SAY_NOOP("Ansicht", "Worthäufigkeit (Analyse › Worthäufigkeit)"),
     .helpText = SAY_NOOP(
         "Ansicht",
         "Die Folge von „Start =“ bis „Ende =“ wird in Wörter aus „Wortlänge =“ Symbolen "
         "zerlegt, 1 bis 8 (zu Beginn 4). Ohne „Überlappend“ folgen die Wörter aufeinander, wie "
         "Bytes in einer Datei; Zellen am Ende, die kein ganzes Wort mehr ergeben, zählen nicht. "
         "Mit „Überlappend“ beginnt an jeder Zelle ein Wort. Jeder graue Balken ist ein Wort, "
         "links 0…0, rechts 1…1, der Größe nach als Zahl im Zweiersystem; seine Höhe ist, wie "
         "oft es vorkommt. In einer zufälligen Folge mit gleich vielen Einsen und Nullen sind "
         "alle Wörter etwa gleich häufig, sonst die mit mehr vom häufigeren Symbol. Ein Wort, "
         "das weit herausragt oder fehlt, deutet auf Struktur. Der Bericht nennt das häufigste "
         "und das seltenste Wort, wie oft sie vorkommen und was der Zufall ergäbe. Beim "
         "Zufallsvergleich zeigt eine blaue Marke über jedem Balken, wie oft das Wort in einer "
         "zufälligen Anordnung derselben Einsen zu erwarten wäre. Unter dem Zeiger stehen das "
         "Wort und seine Anzahl, etwa 0110 : 37.")},
    // The map of the whole file: three tracks over its stretches; a press or a drag moves the
    // file's position there. Behind Zufallsvergleich and before Bild, the last item of the menu.
    {.tag = viewTag::overview,
     .menu = Menu::analyse,
     .caption = SAY_NOOP("Ansicht", "&Übersicht"),
     .action = "Übersicht",
     .before = "Bild",
     .command = &Document::Übersicht,
     .refresh = &Document::Übersicht,
     .chart = true,
     .summary = SAY_NOOP("Ansicht",
                         "Übersicht (die ganze Datei in Abschnitten: Einsen, Entropie, Breite)"),
     .english = "a map of a whole file",
     .helpHeading = SAY_NOOP("Ansicht", "Übersicht (Analyse › Übersicht)"),
     .helpText = SAY_NOOP(
         "Ansicht",
         "Die ganze importierte Datei auf einen Blick, in bis zu 1024 Abschnitten von links nach "
         "rechts. Oben steht der Anteil der Einsen, darunter die Entropie der Bytes (0 bis 8 Bit; "
         "Zufall und gepackte Daten reichen fast bis oben, Text liegt um 4 bis 5 Bit), unten in "
         "Magenta, wo sich die Zeichen zu Zeilen einer Breite ordnen, mit der Breite daneben. Die "
         "hellroten Linien zeigen, wo die 4001 Symbole der anderen Ansichten stehen; ein Klick "
         "oder Ziehen verschiebt sie dorthin, und jede Ansicht folgt. Der Bericht fasst gleiche "
         "Abschnitte zu Bereichen zusammen: Breite, lauter Nullen, Text, zufällig wirkend oder "
         "gemischt. Eine große Datei wird im Hintergrund gelesen, zuerst in Stichproben, dann "
         "ganz; Escape bricht ab. Ohne importierte Datei zeigt die Übersicht die Folge selbst.")},
    // The picture has a box of its own, with its own readout and click; its report is a
    // short description of the picture: which cells, how many lines.
    {.tag = viewTag::picture,
     .menu = Menu::analyse,
     .caption = SAY_NOOP("Ansicht", "&Bild"),
     .action = "Bild",
     .command = &Document::Bild,
     .refresh = &Document::bildRefresh,
     .takesStart = true,
     .takesEnd = true,
     .summary = SAY_NOOP("Ansicht", "Bild: welche Zellen es zeigt und in wie vielen Zeilen"),
     .english = "a picture",
     .helpHeading = SAY_NOOP("Ansicht", "Bild (Analyse › Bild)"),
     .helpText = SAY_NOOP(
         "Ansicht",
         "Die Folge als Bild aus quadratischen Zellen: eine Eins ist dunkel, eine Null hell. Ab "
         "„Start =“ hat jede Zeile „Breite =“ Zellen, bis zu 4096. „Zoom =“ macht jede Zelle 1 bis "
         "32 Bildpunkte groß; zu Beginn ist es so groß, dass das ganze Bild in den Kasten passt, "
         "ein größeres Bild wird mit den Schiebern am Rand bewegt. „Umkehren“ tauscht Hell und "
         "Dunkel, „Kopfüber“ stellt die letzte Zeile nach oben, wie BMP-Dateien ihre Zeilen "
         "ablegen. Unter dem Zeiger stehen Zeile (Z) und Spalte (S), von 1 an gezählt, und die "
         "Nummer des Symbols, wie „Start =“ sie zählt. Ein Klick auf eine Zelle macht sie zum "
         "Start. Bei einer importierten Datei zeigt das Bild die Datei selbst, ihre Zeilen vom "
         "ersten Symbol der Datei an, um „Start =“ verschoben (etwa um einen Dateikopf): die "
         "4001 Symbole der anderen Ansichten sind eingerahmt, Blättern und Klicken verschieben "
         "die Stelle in der Datei, nie die Zeilen. Datei › Speichern › Bild als PNG ... speichert "
         "genau die Zellen, jede so groß wie gezeigt, bei einer Datei so viele Zeilen ab der "
         "obersten im Kasten, wie man angibt (höchstens 64 000 000 Bildpunkte); in den anderen "
         "Ansichten das Diagramm. Datei › Speichern › Bild kopieren "
         "(Strg+C) legt dasselbe Bild in die Zwischenablage, wo auch immer die Tastatur ist; "
         "nur ein Feld mit markiertem Text kopiert diesen.")},
    // The pattern view is redrawn only by a new search, never by a refresh.
    {.tag = viewTag::pattern,
     .menu = Menu::suche,
     .caption = SAY_NOOP("Ansicht", "&Musteranzeige"),
     .action = "Muster",
     .before = "Must_eingabe",
     .command = &Document::Muster,
     .chart = true,
     .summary = SAY_NOOP("Ansicht", "Musteranzeige"),
     .english = "a pattern search",
     .helpHeading = SAY_NOOP("Ansicht", "Mustersuche (Suche › Musteranzeige)"),
     .helpText = SAY_NOOP(
         "Ansicht",
         "Das Suchmuster (zu Beginn 10*******01, ein * passt auf alles) wird an jede der 4000 "
         "Stellen der Folge gelegt. Jedes feste Zeichen, das passt, gibt einen Punkt, jedes, das "
         "nicht passt, einen Punkt Abzug. Jeder kurze graue Strich ist eine Stelle, von links nach "
         "rechts; seine Höhe ist die Punktzahl. Am oberen Rand passt das Muster ganz (Korrelation "
         "1), am unteren ist es genau umgekehrt (Korrelation -1), auf der hellroten Mittellinie "
         "heben sich Treffer und Fehler auf (Korrelation 0). Der Bericht zählt diese drei Fälle. "
         "Unter dem Zeiger stehen das Symbol, bei dem das Muster beginnt, und die Punktzahl. Ein "
         "neues Muster gibt man unter Suche › Eingabe Muster ein: H steht für eine 1, L für eine "
         "0, "
         "eine Zahl davor für so viele *; H3L ist 1***0. Vorsicht: Im Muster passt eine 1 auf das "
         "helle Kästchen des Rasters und eine 0 auf das volle.")},
    {.tag = viewTag::widths,
     .menu = Menu::suche,
     .caption = SAY_NOOP("Ansicht", "&Breite suchen"),
     .action = "Breite_suchen",
     .command = &Document::Breite_suchen,
     .refresh = &Document::Breite_suchen,
     .takesStart = true,
     .chart = true,
     .summary = SAY_NOOP("Ansicht", "Breite suchen"),
     .english = "a search for the line width",
     .helpHeading = SAY_NOOP("Ansicht", "Breite suchen (Suche › Breite suchen)"),
     .helpText = SAY_NOOP(
         "Ansicht",
         "Die Kurve zeigt für jede Breite von 2 bis zur breitesten, die noch acht Zeilen lässt "
         "(höchstens 4096), welcher Anteil der Zellen ab „Start =“ der Zelle eine Zeile darüber "
         "gleicht: bis 150 eine Einheit je Breite, dahinter enger. Die grüne Linie zeigt, was eine "
         "Zufallsfolge mit demselben Anteil an Einsen ergäbe. Breiten, bei denen sich die Folge zu "
         "Zeilen ordnet, sind senkrecht markiert, die auffälligste in Magenta, und der Bericht "
         "nennt sie mit ihren Vielfachen. Bei einer importierten Datei wird die Datei selbst ab "
         "der Stelle der Folge durchsucht, bis zu 2 Millionen Zeichen. Unter dem Zeiger stehen die "
         "Breite und ihr Anteil. Ein Klick in das Diagramm wählt die Breite unter dem Zeiger (eine "
         "markierte Breite in der Nähe hat Vorrang) und zeigt die Folge als Raster in dieser "
         "Breite, über 150 als Bild; ein Klick auf die Kurve der Autokorrelation tut dasselbe für "
         "die Verschiebung unter dem Zeiger.")},
};

} // namespace

// The index i is the row's place in the completed table, so this reaches the same row that named
// it. It only runs when a command or refresh is called, after viewRegistrations has built its
// static vector, so this call finds the table ready rather than re-entering its construction.
template <std::size_t i> void Document::registeredChart() {
    plainChart(viewRegistrations()[i]);
}

namespace {

// A plain chart view's command and refresh: the view at its place in the table.
template <std::size_t... i> std::vector<ViewRegistration> completed(std::index_sequence<i...>) {
    // The copy keeps the order of registrations, so the position k here equals the index that
    // plain[k] was instantiated with.
    std::vector<ViewRegistration> rows(std::begin(registrations), std::end(registrations));
    // One member pointer per row, built from the index pack: for a table of n rows this is
    // registeredChart<0> through registeredChart<n-1>, which need no captured state because each
    // knows its place as a template argument.
    constexpr void (Document::*plain[])() = {&Document::registeredChart<i>...};
    // A row that already names a command keeps its own command and refresh. A row with neither a
    // command nor a result is left as it is, so its command stays null.
    for (std::size_t k = 0; k < rows.size(); ++k)
        if (rows[k].result && !rows[k].command) rows[k].command = rows[k].refresh = plain[k];
    return rows;
}

} // namespace

// The span views a function-local static, built on the first call (that initialisation is
// thread-safe in C++11 and later) and kept for the whole run, so the returned rows and pointers
// into them stay valid.
std::span<const ViewRegistration> viewRegistrations() {
    // The table may hold no more rows than mostViews; a longer table stops the build here rather
    // than at run time.
    static_assert(std::size(registrations) <= mostViews);
    static const std::vector<ViewRegistration> rows =
        completed(std::make_index_sequence<std::size(registrations)>());
    return rows;
}

// Linear search in table order, comparing the tag's four padded characters exactly, so case
// matters and a tag never set matches no row. It returns a pointer into the static table, or
// nullptr for a tag no view has; callers such as Document::choose return false on that null.
const ViewRegistration* viewRegistration(const Tag& tag) {
    for (const ViewRegistration& r : viewRegistrations())
        if (tag == r.tag) return &r;
    return nullptr;
}
