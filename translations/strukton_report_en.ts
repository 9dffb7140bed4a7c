<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>Achse</name>
    <message>
        <source>Abstand</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Lauflänge</source>
        <translation>Run length</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Wort</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>Rang</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>ln Anzahl</source>
        <translation>ln count</translation>
    </message>
    <message>
        <source>Verschiebung</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Anteil gleich</source>
        <translation>Share equal</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Punktzahl</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
</context>
<context>
    <name>Ansicht</name>
    <message>
        <source>&amp;Struktur</source>
        <translation>&amp;Structure</translation>
    </message>
    <message>
        <source>Struktur: das Raster der Folge</source>
        <translation>Structure: the raster of the sequence</translation>
    </message>
    <message>
        <source>Raster (Analyse › Struktur)</source>
        <translation>Raster (Analysis › Structure)</translation>
    </message>
    <message>
        <source>Jedes Symbol ist ein Kästchen: ein volles Kästchen ist eine 1, ein helles eine 0. Ab „Start =“ läuft die Folge zeilenweise von links nach rechts, jede Zeile hat „Breite =“ Symbole. Passt die Breite zu einer Periode der Folge, stehen gleiche Stücke genau untereinander, und es erscheinen senkrechte Streifen oder ein Bild; bei der Arecibo-Botschaft geschieht das bei 23. Ist die Breite etwas zu groß oder zu klein, laufen die Streifen schräg. „Fensterbreite =“ und „Fensterhöhe =“ ändern nur die Größe des Kastens, nicht die Zeilen.</source>
        <translation>Each symbol is a box: a full box is a 1, a light one a 0. From “Start =” the sequence runs line by line from left to right, each line holding “Width =” symbols. When the width fits a period of the sequence, equal pieces stand exactly beneath each other, and vertical stripes or a picture appear; in the Arecibo message this happens at 23. If the width is a little too large or too small, the stripes run slanted. “Box width =” and “Box height =” change only the size of the box, not the lines.</translation>
    </message>
    <message>
        <source>&amp;Lauflänge:Gewicht</source>
        <translation>&amp;Run length:weight</translation>
    </message>
    <message>
        <source>Lauflänge:Gewicht</source>
        <translation>Run length:weight</translation>
    </message>
    <message>
        <source>Lauflängen (Analyse › Lauflänge:Gewicht)</source>
        <translation>Run lengths (Analysis › Run length:weight)</translation>
    </message>
    <message>
        <source>Ein Lauf ist ein Stück aus lauter gleichen Symbolen, etwa 111 oder 00. Gezählt werden die Läufe von „Start =“ bis „Ende =“; der letzte, dort noch offene Lauf zählt nicht. Nach rechts steht die Länge, für jede Länge zwei Balken: grau die Läufe aus Einsen, hellrot die aus Nullen. Die Höhe eines Balkens ist die Anzahl, der höchste reicht bis an den oberen Rand. In einer zufälligen Folge halbiert sich die Anzahl ungefähr mit jeder Länge mehr; ein Balken, der aus dieser Treppe herausragt, deutet auf Struktur. Der Bericht nennt die häufigste Länge mit ihrem Symbol, wie oft sie vorkommt, die größte Länge und das Gewicht: wie viele Einsen und wie viele Nullen in den gezählten Läufen stehen. Unter dem Zeiger stehen Länge und Anzahl.</source>
        <translation>A run is a piece of equal symbols only, such as 111 or 00. The runs from “Start =” to “End =” are counted; the last run, still open there, does not count. The length grows to the right, with two bars for each length: grey the runs of ones, light red those of zeros. The height of a bar is the count; the highest reaches the upper edge. In a random sequence the count roughly halves with each length more; a bar that stands out of this staircase hints at structure. The report names the most frequent length with its symbol, how often it occurs, the greatest length and the weight: how many ones and how many zeros stand in the counted runs. Under the pointer stand length and count.</translation>
    </message>
    <message>
        <source>&amp;Texttemperatur</source>
        <translation>&amp;Text temperature</translation>
    </message>
    <message>
        <source>Texttemperatur</source>
        <translation>Text temperature</translation>
    </message>
    <message>
        <source>Texttemperatur (Analyse › Texttemperatur)</source>
        <translation>Text temperature (Analysis › Text temperature)</translation>
    </message>
    <message>
        <source>Die Anzahlen der Lauflängen werden der Größe nach sortiert, die größte links. Jeder Balken ist der natürliche Logarithmus einer Anzahl, schwarz für Läufe aus Einsen, hellrot für Läufe aus Nullen. Die magentafarbene Linie ist die Gerade, die am besten zu den Balken passt. Je steiler sie fällt, desto höher ist die Texttemperatur (2,71 hoch minus ihre Steigung); sind alle Anzahlen gleich, ist sie 1. Der Bericht nennt die Zahl der Balken und die Temperatur. Unter dem Zeiger steht der Rang des Balkens.</source>
        <translation>The counts of the run lengths are sorted by size, the largest on the left. Each bar is the natural logarithm of a count, black for runs of ones, light red for runs of zeros. The magenta line is the straight line that fits the bars best. The steeper it falls, the higher the text temperature (2,71 to the power of minus its slope); if all counts are equal, it is 1. The report names the number of bars and the temperature. Under the pointer stands the rank of the bar.</translation>
    </message>
    <message>
        <source>&amp;Wechselabstand</source>
        <translation>Change &amp;distance</translation>
    </message>
    <message>
        <source>Wechselabstand</source>
        <translation>Change distance</translation>
    </message>
    <message>
        <source>Wechselabstände (Analyse › Wechselabstand)</source>
        <translation>Change distances (Analysis › Change distance)</translation>
    </message>
    <message>
        <source>Ein Wechsel ist eine Stelle, an der das Symbol umspringt: von 1 nach 0 („1-&gt;0“) oder von 0 nach 1 („0-&gt;1“). Für jeden Wechsel zwischen „Start =“ und „Ende =“ wird der Abstand zum vorigen Wechsel derselben Art gezählt; das ist die Länge der zwei Läufe dazwischen, weniger 1. Grau sind die Abstände der „1-&gt;0“-Wechsel, hellrot die der „0-&gt;1“-Wechsel, die Höhe ist die Anzahl. Ein Abstand, der sehr oft vorkommt, verrät einen Takt in der Folge. Der Bericht nennt den häufigsten Abstand, wie oft er vorkommt, den größten Abstand und wie viele Wechsel jeder Art es gibt. Unter dem Zeiger stehen Abstand und Anzahl.</source>
        <translation>A change is a place where the symbol flips: from 1 to 0 (“1-&gt;0”) or from 0 to 1 (“0-&gt;1”). For each change between “Start =” and “End =” the distance to the previous change of the same kind is counted; that is the length of the two runs between them, less 1. Grey are the distances of the “1-&gt;0” changes, light red those of the “0-&gt;1” changes; the height is the count. A distance that occurs very often reveals a beat in the sequence. The report names the most frequent distance, how often it occurs, the greatest distance and how many changes of each kind there are. Under the pointer stand distance and count.</translation>
    </message>
    <message>
        <source>&amp;Autokorrelation</source>
        <translation>&amp;Autocorrelation</translation>
    </message>
    <message>
        <source>Autokorrelation</source>
        <translation>Autocorrelation</translation>
    </message>
    <message>
        <source>Autokorrelation (Analyse › Autokorrelation)</source>
        <translation>Autocorrelation (Analysis › Autocorrelation)</translation>
    </message>
    <message>
        <source>Ein Fenster aus „Weite =“ + 1 Symbolen ab „Start =“ wird mit der verschobenen Folge verglichen; was hinten hinausgeschoben wird, kommt vorne wieder herein. Die graue Kurve zeigt für jede Verschiebung den Anteil gleicher Symbole: oben 1 (alle gleich), unten 0. In der Mitte liegt die Verschiebung 0, bei der alles übereinstimmt. Die hellroten senkrechten Linien markieren den höchsten Wert außerhalb der Mitte und den tiefsten Wert, die grünen waagrechten Linien zeigen, wie hoch diese beiden liegen. Spitzen in gleichen Abständen verraten eine Periode; bei der Arecibo-Botschaft liegen sie bei 23 und seinen Vielfachen. Der Bericht nennt die beiden Anteile und ihre Verschiebungen. Unter dem Zeiger stehen Verschiebung und Anteil.</source>
        <translation>A window of “Window =” + 1 symbols from “Start =” is compared with the shifted sequence; what is pushed out at the back comes in again at the front. The grey curve shows for each shift the share of equal symbols: 1 at the top (all equal), 0 at the bottom. In the middle lies the shift 0, at which everything agrees. The light red vertical lines mark the highest value outside the middle and the lowest value; the green horizontal lines show how high these two lie. Peaks at equal distances reveal a period; in the Arecibo message they lie at 23 and its multiples. The report names the two shares and their shifts. Under the pointer stand shift and share.</translation>
    </message>
    <message>
        <source>W&amp;orthäufigkeit</source>
        <translation>&amp;Word frequency</translation>
    </message>
    <message>
        <source>Worthäufigkeit (Wörter aus „Wortlänge =“ Symbolen, --word=N)</source>
        <translation>Word frequency (words of “Word length =” symbols, --word=N)</translation>
    </message>
    <message>
        <source>Worthäufigkeit (Analyse › Worthäufigkeit)</source>
        <translation>Word frequency (Analysis › Word frequency)</translation>
    </message>
    <message>
        <source>Die Folge von „Start =“ bis „Ende =“ wird in Wörter aus „Wortlänge =“ Symbolen zerlegt, 1 bis 8 (zu Beginn 4). Ohne „Überlappend“ folgen die Wörter aufeinander, wie Bytes in einer Datei; Zellen am Ende, die kein ganzes Wort mehr ergeben, zählen nicht. Mit „Überlappend“ beginnt an jeder Zelle ein Wort. Jeder graue Balken ist ein Wort, links 0…0, rechts 1…1, der Größe nach als Zahl im Zweiersystem; seine Höhe ist, wie oft es vorkommt. In einer zufälligen Folge mit gleich vielen Einsen und Nullen sind alle Wörter etwa gleich häufig, sonst die mit mehr vom häufigeren Symbol. Ein Wort, das weit herausragt oder fehlt, deutet auf Struktur. Der Bericht nennt das häufigste und das seltenste Wort, wie oft sie vorkommen und was der Zufall ergäbe. Beim Zufallsvergleich zeigt eine blaue Marke über jedem Balken, wie oft das Wort in einer zufälligen Anordnung derselben Einsen zu erwarten wäre. Unter dem Zeiger stehen das Wort und seine Anzahl, etwa 0110 : 37.</source>
        <translation>The sequence from “Start =” to “End =” is cut into words of “Word length =” symbols, 1 to 8 (4 at first). Without “Overlapping” the words follow one another, like bytes in a file; cells at the end that no longer make a whole word do not count. With “Overlapping” a word begins at every cell. Each grey bar is a word, 0…0 on the left, 1…1 on the right, in order of size as a binary number; its height is how often it occurs. In a random sequence with as many ones as zeros all words are about equally frequent, otherwise those with more of the more frequent symbol. A word that stands out far or is missing hints at structure. The report names the most frequent and the rarest word, how often they occur and what chance would give. With the comparison with chance a blue mark above each bar shows how often the word would be expected in a random arrangement of the same ones. Under the pointer stand the word and its count, such as 0110 : 37.</translation>
    </message>
    <message>
        <source>&amp;Übersicht</source>
        <translation>&amp;Overview</translation>
    </message>
    <message>
        <source>Übersicht (die ganze Datei in Abschnitten: Einsen, Entropie, Breite)</source>
        <translation>Overview (the whole file in stretches: ones, entropy, width)</translation>
    </message>
    <message>
        <source>Übersicht (Analyse › Übersicht)</source>
        <translation>Overview (Analysis › Overview)</translation>
    </message>
    <message>
        <source>Die ganze importierte Datei auf einen Blick, in bis zu 1024 Abschnitten von links nach rechts. Oben steht der Anteil der Einsen, darunter die Entropie der Bytes (0 bis 8 Bit; Zufall und gepackte Daten reichen fast bis oben, Text liegt um 4 bis 5 Bit), unten in Magenta, wo sich die Zeichen zu Zeilen einer Breite ordnen, mit der Breite daneben. Die hellroten Linien zeigen, wo die 4001 Symbole der anderen Ansichten stehen; ein Klick oder Ziehen verschiebt sie dorthin, und jede Ansicht folgt. Der Bericht fasst gleiche Abschnitte zu Bereichen zusammen: Breite, lauter Nullen, Text, zufällig wirkend oder gemischt. Eine große Datei wird im Hintergrund gelesen, zuerst in Stichproben, dann ganz; Escape bricht ab. Ohne importierte Datei zeigt die Übersicht die Folge selbst.</source>
        <translation>The whole imported file at a glance, in up to 1024 stretches from left to right. At the top stands the share of ones, below it the entropy of the bytes (0 to 8 bits; random and packed data reach almost to the top, text lies around 4 to 5 bits), at the bottom in magenta where the symbols line up into lines of one width, with the width beside it. The light red lines show where the 4001 symbols of the other views stand; a click or a drag moves them there, and every view follows. The report gathers equal stretches into regions: width, all zeros, text, random-looking or mixed. A large file is read in the background, first in samples, then in full; Escape stops it. Without an imported file the overview shows the sequence itself.</translation>
    </message>
    <message>
        <source>&amp;Bild</source>
        <translation>&amp;Picture</translation>
    </message>
    <message>
        <source>Bild: welche Zellen es zeigt und in wie vielen Zeilen</source>
        <translation>Picture: which cells it shows and in how many lines</translation>
    </message>
    <message>
        <source>Bild (Analyse › Bild)</source>
        <translation>Picture (Analysis › Picture)</translation>
    </message>
    <message>
        <source>Die Folge als Bild aus quadratischen Zellen: eine Eins ist dunkel, eine Null hell. Ab „Start =“ hat jede Zeile „Breite =“ Zellen, bis zu 4096. „Zoom =“ macht jede Zelle 1 bis 32 Bildpunkte groß; zu Beginn ist es so groß, dass das ganze Bild in den Kasten passt, ein größeres Bild wird mit den Schiebern am Rand bewegt. „Umkehren“ tauscht Hell und Dunkel, „Kopfüber“ stellt die letzte Zeile nach oben, wie BMP-Dateien ihre Zeilen ablegen. Unter dem Zeiger stehen Zeile (Z) und Spalte (S), von 1 an gezählt, und die Nummer des Symbols, wie „Start =“ sie zählt. Ein Klick auf eine Zelle macht sie zum Start. Bei einer importierten Datei zeigt das Bild die Datei selbst, ihre Zeilen vom ersten Symbol der Datei an, um „Start =“ verschoben (etwa um einen Dateikopf): die 4001 Symbole der anderen Ansichten sind eingerahmt, Blättern und Klicken verschieben die Stelle in der Datei, nie die Zeilen. Datei › Speichern › Bild als PNG ... speichert genau die Zellen, jede so groß wie gezeigt, bei einer Datei so viele Zeilen ab der obersten im Kasten, wie man angibt (höchstens 64 000 000 Bildpunkte); in den anderen Ansichten das Diagramm. Datei › Speichern › Bild kopieren (Strg+C) legt dasselbe Bild in die Zwischenablage, wo auch immer die Tastatur ist; nur ein Feld mit markiertem Text kopiert diesen.</source>
        <translation>The sequence as a picture of square cells: a one is dark, a zero light. From “Start =” each line has “Width =” cells, up to 4096. “Zoom =” makes each cell 1 to 32 pixels large; at first it is as large as lets the whole picture fit into the box, and a larger picture is moved with the scroll bars at its edge. “Invert” swaps light and dark, “Upside down” puts the last line at the top, as BMP files store their lines. Under the pointer stand line (L) and column (C), counted from 1, and the number of the symbol as “Start =” counts it. A click on a cell makes it the start. With an imported file the picture shows the file itself, its lines from the file&apos;s first symbol on, shifted by “Start =” (say, by a file header): the 4001 symbols of the other views are framed, and scrolling and clicking move the place in the file, never the lines. File › Save › Picture as PNG ... saves exactly the cells, each as large as shown, for a file as many lines from the topmost in the box as one asks for (at most 64 000 000 pixels); in the other views the chart. File › Save › Copy picture (Ctrl+C) puts the same picture on the clipboard, wherever the keyboard is; only a field with selected text copies that text.</translation>
    </message>
    <message>
        <source>&amp;Musteranzeige</source>
        <translation>&amp;Pattern display</translation>
    </message>
    <message>
        <source>Musteranzeige</source>
        <translation>Pattern display</translation>
    </message>
    <message>
        <source>Mustersuche (Suche › Musteranzeige)</source>
        <translation>Pattern search (Search › Pattern display)</translation>
    </message>
    <message>
        <source>Das Suchmuster (zu Beginn 10*******01, ein * passt auf alles) wird an jede der 4000 Stellen der Folge gelegt. Jedes feste Zeichen, das passt, gibt einen Punkt, jedes, das nicht passt, einen Punkt Abzug. Jeder kurze graue Strich ist eine Stelle, von links nach rechts; seine Höhe ist die Punktzahl. Am oberen Rand passt das Muster ganz (Korrelation 1), am unteren ist es genau umgekehrt (Korrelation -1), auf der hellroten Mittellinie heben sich Treffer und Fehler auf (Korrelation 0). Der Bericht zählt diese drei Fälle. Unter dem Zeiger stehen das Symbol, bei dem das Muster beginnt, und die Punktzahl. Ein neues Muster gibt man unter Suche › Eingabe Muster ein: H steht für eine 1, L für eine 0, eine Zahl davor für so viele *; H3L ist 1***0. Vorsicht: Im Muster passt eine 1 auf das helle Kästchen des Rasters und eine 0 auf das volle.</source>
        <translation>The search pattern (10*******01 at first, a * matches anything) is laid at each of the 4000 places of the sequence. Each fixed symbol that matches gives a point, each that does not match takes a point off. Each short grey stroke is a place, from left to right; its height is the score. At the upper edge the pattern matches fully (correlation 1), at the lower edge it is exactly reversed (correlation -1), on the light red middle line hits and misses cancel out (correlation 0). The report counts these three cases. Under the pointer stand the symbol at which the pattern begins, and the score. A new pattern is entered under Search › Enter pattern: H stands for a 1, L for a 0, a number before it for as many *; H3L is 1***0. Beware: in the pattern a 1 matches the light box of the raster and a 0 the full one.</translation>
    </message>
    <message>
        <source>&amp;Breite suchen</source>
        <translation>Find &amp;width</translation>
    </message>
    <message>
        <source>Breite suchen</source>
        <translation>Find width</translation>
    </message>
    <message>
        <source>Breite suchen (Suche › Breite suchen)</source>
        <translation>Find width (Search › Find width)</translation>
    </message>
    <message>
        <source>Die Kurve zeigt für jede Breite von 2 bis zur breitesten, die noch acht Zeilen lässt (höchstens 4096), welcher Anteil der Zellen ab „Start =“ der Zelle eine Zeile darüber gleicht: bis 150 eine Einheit je Breite, dahinter enger. Die grüne Linie zeigt, was eine Zufallsfolge mit demselben Anteil an Einsen ergäbe. Breiten, bei denen sich die Folge zu Zeilen ordnet, sind senkrecht markiert, die auffälligste in Magenta, und der Bericht nennt sie mit ihren Vielfachen. Bei einer importierten Datei wird die Datei selbst ab der Stelle der Folge durchsucht, bis zu 2 Millionen Zeichen. Unter dem Zeiger stehen die Breite und ihr Anteil. Ein Klick in das Diagramm wählt die Breite unter dem Zeiger (eine markierte Breite in der Nähe hat Vorrang) und zeigt die Folge als Raster in dieser Breite, über 150 als Bild; ein Klick auf die Kurve der Autokorrelation tut dasselbe für die Verschiebung unter dem Zeiger.</source>
        <translation>The curve shows for each width from 2 up to the widest that still leaves eight lines (at most 4096) which share of the cells from “Start =” equals the cell one line above: up to 150 one unit a width, beyond that closer. The green line shows what a random sequence with the same share of ones would give. Widths at which the sequence lines up into lines are marked vertically, the most striking in magenta, and the report names them with their multiples. With an imported file the file itself is searched from the sequence&apos;s place in it, up to 2 million symbols. Under the pointer stand the width and its share. A click into the chart chooses the width under the pointer (a marked width nearby comes first) and shows the sequence as a raster at this width, above 150 as a picture; a click on the autocorrelation&apos;s curve does the same for the shift under the pointer.</translation>
    </message>
</context>
<context>
    <name>Ausgabe</name>
    <message>
        <source>Die Standardeingabe wird nicht berichtet: sie kann im Ordner für temporäre Dateien %1 nicht abgelegt werden (%2). TMPDIR wählt einen anderen Ordner.</source>
        <translation>The standard input is not reported: it cannot be kept in the folder for temporary files %1 (%2). TMPDIR chooses another folder.</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>no permission</translation>
    </message>
    <message>
        <source>nur lesbares Dateisystem</source>
        <translation>read-only file system</translation>
    </message>
    <message>
        <source>kein Platz mehr auf dem Gerät</source>
        <translation>no space left on the device</translation>
    </message>
    <message>
        <source>die Datei würde zu groß</source>
        <translation>the file would grow too large</translation>
    </message>
    <message>
        <source>den Ordner gibt es nicht</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>das ist kein Ordner</source>
        <translation>that is not a folder</translation>
    </message>
    <message>
        <source>der Leser hat die Verbindung geschlossen</source>
        <translation>the reader closed the connection</translation>
    </message>
    <message>
        <source>sie ist geschlossen</source>
        <translation>it is closed</translation>
    </message>
    <message>
        <source>Ein-/Ausgabefehler</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>das ist ein Ordner</source>
        <translation>that is a folder</translation>
    </message>
    <message>
        <source>Fehler %1: %2</source>
        <translation>error %1: %2</translation>
    </message>
    <message>
        <source>Die Standardeingabe kann nicht gelesen werden (%1).</source>
        <translation>The standard input cannot be read (%1).</translation>
    </message>
    <message>
        <source>die Standardausgabe ist geschlossen</source>
        <translation>the standard output is closed</translation>
    </message>
    <message>
        <source>Die Ausgabe kann nicht geschrieben werden (%1).</source>
        <translation>The output cannot be written (%1).</translation>
    </message>
    <message>
        <source>von der Standardeingabe werden nur die ersten 64 MiB gelesen.</source>
        <translation>only the first 64 MiB of the standard input are read.</translation>
    </message>
</context>
<context>
    <name>Autokorrelation</name>
    <message>
        <source>Die extremen Korrelationswerte betragen</source>
        <translation>The extreme correlation values are</translation>
    </message>
    <message>
        <source>zu Ihnen gehören die Abstände </source>
        <translation>at the distances </translation>
    </message>
</context>
<context>
    <name>Befehlszeile</name>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>--lang braucht einen Wert.</source>
        <translation>--lang needs a value.</translation>
    </message>
    <message>
        <source>--lang nimmt de oder en, nicht %1.</source>
        <translation>--lang takes de or en, not %1.</translation>
    </message>
    <message>
        <source>Unbekannte Option %1.</source>
        <translation>Unknown option %1.</translation>
    </message>
    <message>
        <source>%1 nimmt keinen Wert, nicht %2.</source>
        <translation>%1 takes no value, not %2.</translation>
    </message>
    <message>
        <source>%1 braucht einen Wert.</source>
        <translation>%1 needs a value.</translation>
    </message>
    <message>
        <source>%1 braucht eine ganze Zahl, nicht %2.</source>
        <translation>%1 needs a whole number, not %2.</translation>
    </message>
    <message>
        <source>%1: %2 ist für eine ganze Zahl zu groß.</source>
        <translation>%1: %2 is too large for a whole number.</translation>
    </message>
    <message>
        <source>--from braucht einen Anfang ab 0, dem ersten Zeichen der Datei, nicht %1.</source>
        <translation>--from needs a start from 0, the file&apos;s first symbol, not %1.</translation>
    </message>
    <message>
        <source>--report=ANSICHT fehlt.</source>
        <translation>--report=VIEW is missing.</translation>
    </message>
    <message>
        <source>Unbekannte Ansicht %1.</source>
        <translation>Unknown view %1.</translation>
    </message>
    <message>
        <source>--pattern gilt nur für --report=must.</source>
        <translation>--pattern applies only to --report=must.</translation>
    </message>
    <message>
        <source>Das Muster %1 ergibt mehr als die %2 Zeichen, die ein Muster höchstens hat.</source>
        <translation>The pattern %1 makes more than the %2 symbols a pattern can have.</translation>
    </message>
    <message>
        <source>Das Muster %1 enthält kein H und kein L, also nichts, was gesucht werden kann.</source>
        <translation>The pattern %1 holds no H and no L, so nothing that can be searched for.</translation>
    </message>
    <message>
        <source>--word und --overlap gelten nur für --report=wort.</source>
        <translation>--word and --overlap apply only to --report=wort.</translation>
    </message>
    <message>
        <source>Keine Datei angegeben.</source>
        <translation>No file given.</translation>
    </message>
    <message>
        <source>strukton: das Fenster (%1) lässt sich nicht starten: %2
</source>
        <translation>strukton: the window (%1) cannot be started: %2
</translation>
    </message>
</context>
<context>
    <name>Bericht</name>
    <message>
        <source>Aufruf: strukton --report=ANSICHT [OPTIONEN] DATEI...
</source>
        <translation>Usage: strukton --report=VIEW [OPTIONS] FILE...
</translation>
    </message>
    <message>
        <source>Die Datei %1 wurde nicht importiert.
--from=%2 liegt hinter dem letzten möglichen Anfang %3.</source>
        <translation>The file %1 was not imported.
--from=%2 lies beyond the last possible start %3.</translation>
    </message>
    <message>
        <source>       strukton [DATEI]
Ansichten:%1
Mehr mit: strukton --help
</source>
        <translation>       strukton [FILE]
Views:%1
More with: strukton --help
</translation>
    </message>
    <message>
        <source>       strukton [DATEI]
       strukton --help | --version

Ohne --report öffnet Strukton das Fenster, mit einer Datei gleich geladen.
Mit --report druckt es für jede Datei den Bericht einer Ansicht, so wie ihn das
Fenster zeigen würde, ohne Fenster und ohne Bildschirm. Eine Datei *.stk wird wie
mit „Laden“ gelesen, jede andere wie mit „Importieren ...“; „-“ liest die
Standardeingabe (höchstens 64 MiB).

Ansichten (ANSICHT):
</source>
        <translation>       strukton [FILE]
       strukton --help | --version

Without --report, Strukton opens the window, with a file loaded at once.
With --report it prints, for each file, the report of one view as the window
would show it, without a window and without a screen. A file *.stk is read as
with “Load”, any other as with “Import ...”; “-” reads the standard input
(at most 64 MiB).

Views (VIEW):
</translation>
    </message>
    <message>
        <source>
Optionen:
  --report=ANSICHT  welche Ansicht           strukton --report=lauf a.bin
  --start=N         „Start =“                strukton --report=lauf --start=100 a.bin
  --end=N           „Breite =“, „Ende =“ oder „Weite =“
                                            strukton --report=auto --end=4000 a.bin
  --pattern=MUSTER  das Muster wie in „Eingabe Muster“ (H, L, Zahlen)
                                            strukton --report=must --pattern=HL7LH a.bin
  --chance          mit Zufallsvergleich     strukton --report=temp --chance a.bin
  --from=N          ab welchem Zeichen einer längeren Datei (auch 0x...)
                                            strukton --report=brei --from=8000 a.bin
  --word=N          „Wortlänge =“ der Worthäufigkeit, 1 bis 8
                                            strukton --report=wort --word=8 a.bin
  --overlap         Wörter überlappend (an jeder Zelle beginnt eines)
  --lsb-first       jedes Byte mit dem niedrigsten Bit zuerst (wie im Fenster)
                                            strukton --report=lauf --lsb-first a.bin
  --json            eine JSON-Zeile je Datei strukton --report=brei --json *.pbm
                    (bei uebe eine je Bereich: file, start, end, share, entropy,
                    width, strength)
  --                was folgt, ist immer eine Datei, auch „-“
  --help            diese Hilfe
  --version         die Version

Jeder Wert kann auch getrennt folgen: --report lauf, --start 100.
Werte außerhalb des Bereichs eines Schiebers werden wie dort auf den Bereich
gesetzt. Bei mehreren Dateien steht vor jedem Bericht „==&gt; DATEI &lt;==“ und nach
ihm eine Leerzeile. Eine Datei, die nicht gelesen werden kann, wird mit der
Meldung des Fensters übergangen; der Rückgabewert ist dann 1, ebenso wenn die
Ausgabe nicht geschrieben werden kann, bei falschen Optionen 2. Ein Name mit
Steuerzeichen steht in Anführungszeichen, so wie eine Shell ihn liest.
</source>
        <translation>
Options:
  --report=VIEW     which view               strukton --report=lauf a.bin
  --start=N         “Start =”                strukton --report=lauf --start=100 a.bin
  --end=N           “Width =”, “End =” or “Window =”
                                            strukton --report=auto --end=4000 a.bin
  --pattern=PATTERN the pattern as in “Enter pattern” (H, L, numbers)
                                            strukton --report=must --pattern=HL7LH a.bin
  --chance          with the comparison with chance
                                            strukton --report=temp --chance a.bin
  --from=N          from which symbol of a longer file (also 0x...)
                                            strukton --report=brei --from=8000 a.bin
  --word=N          “Word length =” of the word frequency, 1 to 8
                                            strukton --report=wort --word=8 a.bin
  --overlap         overlapping words (one begins at every cell)
  --lsb-first       each byte with its lowest bit first (as in the window)
                                            strukton --report=lauf --lsb-first a.bin
  --json            one JSON line a file     strukton --report=brei --json *.pbm
                    (for uebe one a region: file, start, end, share, entropy,
                    width, strength)
  --lang=LANG       the language: de (German, the default) or en (English)
                                            strukton --lang=en --report=lauf a.bin
  --                what follows is always a file, also “-”
  --help            this help
  --version         the version

Every value may also follow on its own: --report lauf, --start 100.
Values outside the range of a scroll bar are set into the range, as there.
With several files each report is headed by “==&gt; FILE &lt;==” and followed by an
empty line. A file that cannot be read is skipped with the window&apos;s message;
the exit status is then 1, as it is when the output cannot be written, and 2
for wrong options. A name with control characters stands in quotation marks,
as a shell reads it.
</translation>
    </message>
</context>
<context>
    <name>Bild</name>
    <message>
        <source>Das Bild ist leer.</source>
        <translation>The picture is empty.</translation>
    </message>
    <message>
        <source>Das Bild zeigt die Symbole%1 bis%2.</source>
        <translation>The picture shows the symbols%1 to%2.</translation>
    </message>
    <message>
        <source>Es hat%1 Zeile zu%2 Zellen</source>
        <translation>It has%1 line of%2 cells</translation>
    </message>
    <message>
        <source>Es hat%1 Zeilen zu%2 Zellen</source>
        <translation>It has%1 lines of%2 cells</translation>
    </message>
    <message>
        <source>, die letzte hat%1</source>
        <translation>, the last has%1</translation>
    </message>
    <message>
        <source>Kopfüber: die letzte Zeile steht oben.</source>
        <translation>Upside down: the last line is at the top.</translation>
    </message>
</context>
<context>
    <name>Breite suchen</name>
    <message>
        <source>Keine Breite fällt auf.</source>
        <translation>No width stands out.</translation>
    </message>
    <message>
        <source>Breiten%1 bis%2 in%3 Zeichen der Datei ab Zeichen%4.</source>
        <translation>Widths%1 to%2 in%3 symbols of the file from symbol%4 on.</translation>
    </message>
    <message>
        <source>Gesucht in%1 Zeichen der Datei ab Zeichen%2.</source>
        <translation>Searched in%1 symbols of the file from symbol%2 on.</translation>
    </message>
    <message>
        <source>Ab Zeichen%1 der Datei bleiben%2 Zeichen, zu wenig für zwei Zeilen.</source>
        <translation>From symbol%1 of the file on,%2 symbols remain, too few for two lines.</translation>
    </message>
    <message>
        <source>Ab Zelle%1 bleibt 1 Zelle, zu wenig für zwei Zeilen.</source>
        <translation>From cell%1 on, 1 cell remains, too few for two lines.</translation>
    </message>
    <message>
        <source>Ab Zelle%1 bleiben%2 Zellen, zu wenig für zwei Zeilen.</source>
        <translation>From cell%1 on,%2 cells remain, too few for two lines.</translation>
    </message>
    <message>
        <source>Alle%1 Zeichen der Datei ab Zeichen%2 sind gleich, jede Breite passt.</source>
        <translation>All%1 symbols of the file from symbol%2 on are equal; every width fits.</translation>
    </message>
    <message>
        <source>Alle Zellen ab%1 sind gleich, jede Breite passt.</source>
        <translation>All cells from%1 on are equal; every width fits.</translation>
    </message>
    <message>
        <source>Höchstens%1 % gleichen der Zelle darüber,</source>
        <translation>At most%1 % equal the cell above,</translation>
    </message>
    <message>
        <source>zufällig wären es%1 %.</source>
        <translation>by chance it would be%1 %.</translation>
    </message>
    <message>
        <source>Die Folge ist nicht zufällig, sie ordnet sich aber zu keinen Zeilen:</source>
        <translation>The sequence is not random, yet it forms no lines:</translation>
    </message>
    <message>
        <source>bei Breite%1 gleichen%2 % der Zelle darüber, zufällig wären es%3 %,</source>
        <translation>at width%1,%2 % equal the cell above, by chance it would be%3 %,</translation>
    </message>
    <message>
        <source>bei den Breiten daneben ebenso.</source>
        <translation>and likewise at the widths beside it.</translation>
    </message>
    <message>
        <source>Benachbarte Bits hängen zusammen, in Gruppen zu%1 wie in Bytes:</source>
        <translation>Neighbouring bits hang together, in groups of%1 as in bytes:</translation>
    </message>
    <message>
        <source>Benachbarte Bits hängen zusammen, in Gruppen zu%1:</source>
        <translation>Neighbouring bits hang together, in groups of%1:</translation>
    </message>
    <message>
        <source>bei Breite%1 gleichen%2 % der Zelle darüber, bei Breite%3%4 %,</source>
        <translation>at width%1,%2 % equal the cell above, at width%3,%4 %,</translation>
    </message>
    <message>
        <source>zufällig wären es%1 %. Eine Zeilenbreite ist das nicht.</source>
        <translation>by chance it would be%1 %. That is no line width.</translation>
    </message>
    <message>
        <source>Die auffälligste Breite ist%1.</source>
        <translation>The most striking width is%1.</translation>
    </message>
    <message>
        <source>Dort gleichen%1 von%2 Zeichen dem Zeichen darüber,</source>
        <translation>There%1 of%2 symbols equal the symbol above,</translation>
    </message>
    <message>
        <source>Dort gleichen%1 von%2 Zellen der Zelle darüber,</source>
        <translation>There%1 of%2 cells equal the cell above,</translation>
    </message>
    <message>
        <source>das sind%1 %, zufällig wären es%2 %.</source>
        <translation>that is%1 %, by chance it would be%2 %.</translation>
    </message>
    <message>
        <source>Auch das Vielfache%1 fällt auf.</source>
        <translation>The multiple%1 stands out as well.</translation>
    </message>
    <message>
        <source>Auch die Vielfachen%1 fallen auf.</source>
        <translation>The multiples%1 stand out as well.</translation>
    </message>
    <message>
        <source>Auch%1 fällt auf.</source>
        <translation>Also%1 stands out.</translation>
    </message>
    <message>
        <source>Auch%1 fällt auf, mit%2.</source>
        <translation>Also%1 stands out, with%2.</translation>
    </message>
    <message>
        <source>Das Raster zeigt höchstens%1 Zeichen je Zeile.</source>
        <translation>The raster shows at most%1 symbols a line.</translation>
    </message>
    <message>
        <source>Die Zeilen des Bildes beginnen bei Zeichen%1 der Datei, für Bild „Start =“%2.</source>
        <translation>The picture&apos;s lines begin at symbol%1 of the file; for Picture, “Start =”%2.</translation>
    </message>
</context>
<context>
    <name>Datei</name>
    <message>
        <source>Es gibt sie nicht.</source>
        <translation>It does not exist.</translation>
    </message>
    <message>
        <source>Es ist ein Ordner, keine Datei.</source>
        <translation>It is a folder, not a file.</translation>
    </message>
    <message>
        <source>Es ist eine Pipe, keine gewöhnliche Datei; sie wird nicht gelesen.</source>
        <translation>It is a pipe, not a regular file; it is not read.</translation>
    </message>
    <message>
        <source>Es ist ein Gerät, keine gewöhnliche Datei; es wird nicht gelesen.</source>
        <translation>It is a device, not a regular file; it is not read.</translation>
    </message>
    <message>
        <source>Es ist keine gewöhnliche Datei; sie wird nicht ersetzt.</source>
        <translation>It is not a regular file; it is not replaced.</translation>
    </message>
    <message>
        <source>Den Ordner, in den sie soll, gibt es nicht.</source>
        <translation>The folder it is meant for does not exist.</translation>
    </message>
    <message>
        <source>Es fehlt die Berechtigung, dort zu schreiben.</source>
        <translation>There is no permission to write there.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist nicht genug Platz für sie.</source>
        <translation>There is not enough room for it on the disk.</translation>
    </message>
    <message>
        <source>Sie kann nicht geschrieben werden.</source>
        <translation>It cannot be written.</translation>
    </message>
    <message>
        <source>Sie kann nicht gelesen werden.</source>
        <translation>It cannot be read.</translation>
    </message>
    <message>
        <source>Datei-Hinweis</source>
        <translation>File notice</translation>
    </message>
    <message>
        <source>Die Datei %1 wurde nicht importiert.
</source>
        <translation>The file %1 was not imported.
</translation>
    </message>
    <message>
        <source>Sie ist leer.</source>
        <translation>It is empty.</translation>
    </message>
    <message>
        <source>Sie enthält nur Leerraum und keine einzige Ziffer 0 oder 1.</source>
        <translation>It holds only white space and not a single digit 0 or 1.</translation>
    </message>
    <message>
        <source>Sie hat sich beim Lesen verändert.</source>
        <translation>It changed while it was read.</translation>
    </message>
    <message>
        <source>Die Datei %1 wurde nicht geladen.
</source>
        <translation>The file %1 was not loaded.
</translation>
    </message>
    <message>
        <source>Sie ist keine Datendatei von Strukton.</source>
        <translation>It is not a data file of Strukton.</translation>
    </message>
    <message>
        <source>Datei </source>
        <translation>file </translation>
    </message>
</context>
<context>
    <name>Dokument</name>
    <message>
        <source>Das Muster wäre länger als%1 Zeichen und wird nicht übernommen; es gilt weiter das bisherige Muster.</source>
        <translation>The pattern would be longer than%1 symbols and is not taken; the previous pattern stays.</translation>
    </message>
</context>
<context>
    <name>Lauflänge</name>
    <message>
        <source>Es gibt Lauflängen über 500</source>
        <translation>There are run lengths over 500</translation>
    </message>
    <message>
        <source>Die häufigste Lauflänge ist%1-mal die %2.</source>
        <translation>The most frequent run length is%1, of the symbol%2.</translation>
    </message>
    <message>
        <source>Sie tritt %1-mal auf.</source>
        <translation>It occurs%1 times.</translation>
    </message>
    <message>
        <source>Die höchste vorkommende Lauflänge beträgt %1</source>
        <translation>The longest run length found is%1</translation>
    </message>
    <message>
        <source>Das Gewicht beträgt 1:0 =%1:%2</source>
        <translation>The weight is 1:0 =%1:%2</translation>
    </message>
</context>
<context>
    <name>Musteranzeige</name>
    <message>
        <source>Muster = %1</source>
        <translation>Pattern = %1</translation>
    </message>
    <message>
        <source>Korrelation = 1 : %1</source>
        <translation>Correlation = 1 : %1</translation>
    </message>
    <message>
        <source>Korrelation = -1 : %1</source>
        <translation>Correlation = -1 : %1</translation>
    </message>
    <message>
        <source>Korrelation = 0 : %1</source>
        <translation>Correlation = 0 : %1</translation>
    </message>
</context>
<context>
    <name>Quelle</name>
    <message>
        <source> hält nur %1 Zeichen; sie wiederholen sich</source>
        <translation> holds only %1 symbols; they repeat</translation>
    </message>
    <message>
        <source>  ·  Zeichen %1</source>
        <translation>  ·  symbol %1</translation>
    </message>
    <message>
        <source> (Byte %1)</source>
        <translation> (byte %1)</translation>
    </message>
    <message>
        <source> von %1</source>
        <translation> of %1</translation>
    </message>
    <message>
        <source> (im ersten MiB der Datei)</source>
        <translation> (in the file&apos;s first MiB)</translation>
    </message>
    <message>
        <source>  ·  niedrigstes Bit zuerst</source>
        <translation>  ·  lowest bit first</translation>
    </message>
    <message>
        <source>  ·  höchstes Bit zuerst</source>
        <translation>  ·  highest bit first</translation>
    </message>
    <message>
        <source>  ·  0/1-Text</source>
        <translation>  ·  0/1 text</translation>
    </message>
</context>
<context>
    <name>Stelle</name>
    <message>
        <source>Bitte eine Zahl eingeben.</source>
        <translation>Please enter a number.</translation>
    </message>
    <message>
        <source>Eine Stelle in der Datei ist nie negativ.</source>
        <translation>A place in the file is never negative.</translation>
    </message>
    <message>
        <source>Nach 0x fehlen die Hexziffern.</source>
        <translation>The hex digits after 0x are missing.</translation>
    </message>
    <message>
        <source>%1 ist keine Hexziffer (0 bis 9, a bis f).</source>
        <translation>%1 is no hex digit (0 to 9, a to f).</translation>
    </message>
    <message>
        <source>Die Zahl ist zu groß.</source>
        <translation>The number is too large.</translation>
    </message>
    <message>
        <source>%1 ist keine Ziffer; eine Hexzahl beginnt mit 0x.</source>
        <translation>%1 is no digit; a hex number begins with 0x.</translation>
    </message>
    <message>
        <source>%1 ist keine Ziffer.</source>
        <translation>%1 is no digit.</translation>
    </message>
    <message>
        <source>Leerzeichen nur zwischen Dreiergruppen, wie in 12 345.</source>
        <translation>Blanks only between groups of three, as in 12 345.</translation>
    </message>
</context>
<context>
    <name>Texttemperatur</name>
    <message>
        <source>Die Anzahl beträgt %1 .</source>
        <translation>The number of bars is%1.</translation>
    </message>
    <message>
        <source>Die Texttemperatur beträgt %1</source>
        <translation>The text temperature is %1</translation>
    </message>
</context>
<context>
    <name>Wechselabstand</name>
    <message>
        <source>Der häufigste Wechselabstand ist%1 für %2.</source>
        <translation>The most frequent change distance is%1, for %2.</translation>
    </message>
    <message>
        <source>Er tritt %1-mal auf.</source>
        <translation>It occurs%1 times.</translation>
    </message>
    <message>
        <source>Der größte vorkommende Wechselabstand ist %1</source>
        <translation>The greatest change distance found is%1</translation>
    </message>
    <message>
        <source>Es gibt %1 %2- und %3 %4-Wechsel</source>
        <translation>There are%1 %2 changes and%3 %4 changes</translation>
    </message>
</context>
<context>
    <name>Worthäufigkeit</name>
    <message>
        <source>%1:%2-mal, zufällig wären es%3.</source>
        <translation>%1:%2 times, by chance it would be%3.</translation>
    </message>
    <message>
        <source>Ebenso oft kommt 1 weiteres Wort vor.</source>
        <translation>Just as often: 1 other word.</translation>
    </message>
    <message>
        <source>Ebenso oft kommen%1 weitere Wörter vor.</source>
        <translation>Just as often:%1 other words.</translation>
    </message>
    <message>
        <source>Die Strecke hat%1 Zelle, zu wenig für ein Wort aus%2 Bit.</source>
        <translation>The stretch has%1 cell, too few for a word of%2 bits.</translation>
    </message>
    <message>
        <source>Die Strecke hat%1 Zellen, zu wenig für ein Wort aus%2 Bit.</source>
        <translation>The stretch has%1 cells, too few for a word of%2 bits.</translation>
    </message>
    <message>
        <source>Gezählt:%1 Wort aus%2 Bit, %3</source>
        <translation>Counted:%1 word of%2 bits, %3</translation>
    </message>
    <message>
        <source>Gezählt:%1 Wörter aus%2 Bit, %3</source>
        <translation>Counted:%1 words of%2 bits, %3</translation>
    </message>
    <message>
        <source>überlappend.</source>
        <translation>overlapping.</translation>
    </message>
    <message>
        <source>in Schritten von%1.</source>
        <translation>in steps of%1.</translation>
    </message>
    <message>
        <source>Die letzte Zelle zählt nicht.</source>
        <translation>The last cell does not count.</translation>
    </message>
    <message>
        <source>Die letzten%1 Zellen zählen nicht.</source>
        <translation>The last%1 cells do not count.</translation>
    </message>
    <message>
        <source>Alle Wörter kommen gleich oft vor, je%1-mal.</source>
        <translation>All words occur equally often,%1 times each.</translation>
    </message>
    <message>
        <source>Am häufigsten ist %1</source>
        <translation>Most frequent is %1</translation>
    </message>
    <message>
        <source>Am seltensten ist %1</source>
        <translation>Rarest is %1</translation>
    </message>
</context>
<context>
    <name>Zufallsvergleich</name>
    <message>
        <source>Zufallsvergleich: p &lt; .0001</source>
        <translation>Comparison with chance: p &lt; .0001</translation>
    </message>
    <message>
        <source>Zufallsvergleich: p =%1</source>
        <translation>Comparison with chance: p =%1</translation>
    </message>
    <message>
        <source>Alle Zellen sind gleich, es gibt nichts zu vergleichen.</source>
        <translation>All cells are equal; there is nothing to compare.</translation>
    </message>
    <message>
        <source>Kein Lauf ist abgeschlossen, es gibt nichts zu vergleichen.</source>
        <translation>No run is complete; there is nothing to compare.</translation>
    </message>
    <message>
        <source>Zu wenige Wechsel, es gibt nichts zu vergleichen.</source>
        <translation>Too few changes; there is nothing to compare.</translation>
    </message>
    <message>
        <source>Ohne Verschiebung gibt es nichts zu vergleichen.</source>
        <translation>Without a shift there is nothing to compare.</translation>
    </message>
    <message>
        <source>Ohne festes Zeichen gibt es nichts zu vergleichen.</source>
        <translation>Without a fixed symbol there is nothing to compare.</translation>
    </message>
    <message>
        <source>Ein einzelnes festes Zeichen passt so oft, wie sein Symbol vorkommt; es gibt nichts zu vergleichen.</source>
        <translation>A single fixed symbol matches as often as its symbol occurs; there is nothing to compare.</translation>
    </message>
    <message>
        <source>Das Muster verlangt auf einer Zelle 1 und 0, es gibt nichts zu vergleichen.</source>
        <translation>The pattern asks for 1 and 0 on one cell; there is nothing to compare.</translation>
    </message>
    <message>
        <source>Zu wenige Zellen für zwei Zeilen, es gibt nichts zu vergleichen.</source>
        <translation>Too few cells for two lines; there is nothing to compare.</translation>
    </message>
    <message>
        <source>Zu wenige Zellen für zwei Wörter, es gibt nichts zu vergleichen.</source>
        <translation>Too few cells for two words; there is nothing to compare.</translation>
    </message>
    <message>
        <source>Wörter aus einem Bit zählen nur Einsen und Nullen, es gibt nichts zu vergleichen.</source>
        <translation>Words of one bit count only ones and zeros; there is nothing to compare.</translation>
    </message>
    <message>
        <source>Zufallsvergleich: %1</source>
        <translation>Comparison with chance: %1</translation>
    </message>
    <message>
        <source>Die Folge wiederholt%1 Zeichen; verglichen werden nur diese.</source>
        <translation>The sequence repeats%1 symbols; only these are compared.</translation>
    </message>
</context>
<context>
    <name>Übersicht</name>
    <message>
        <source>Zeichen</source>
        <translation>symbols</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>byte</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>lauter Nullen</source>
        <translation>all zeros</translation>
    </message>
    <message>
        <source>lauter Einsen</source>
        <translation>all ones</translation>
    </message>
    <message>
        <source>nur das Byte %1</source>
        <translation>only the byte %1</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>Breite %1</source>
        <translation>width %1</translation>
    </message>
    <message>
        <source>zufällig wirkend</source>
        <translation>random-looking</translation>
    </message>
    <message>
        <source>gemischte Daten</source>
        <translation>mixed data</translation>
    </message>
    <message>
        <source>noch nicht gelesen</source>
        <translation>not read yet</translation>
    </message>
    <message>
        <source>Die Datei ist leer.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht ganz gelesen werden.</source>
        <translation>The file could not be read in full.</translation>
    </message>
    <message>
        <source>Vorläufig: nur eine Stichprobe jedes Abschnitts ist gelesen.</source>
        <translation>Preliminary: only a sample of each stretch has been read.</translation>
    </message>
    <message>
        <source>%1 Bereich in </source>
        <translation>%1 region in </translation>
    </message>
    <message>
        <source>%1 Bereiche in </source>
        <translation>%1 regions in </translation>
    </message>
    <message>
        <source>%1 Abschnitt zu %2 %3.</source>
        <translation>%1 stretch of %2 %3.</translation>
    </message>
    <message>
        <source>%1 Abschnitten zu je %2 %3.</source>
        <translation>%1 stretches of %2 %3 each.</translation>
    </message>
    <message>
        <source>Die Datei ist größer als 4 GB: jeder Abschnitt ist in Stichproben gelesen.</source>
        <translation>The file is larger than 4 GB: each stretch is read in samples.</translation>
    </message>
    <message>
        <source>Ab Zeichen %1: %2 über %3 %4.</source>
        <translation>From symbol %1: %2 over %3 %4.</translation>
    </message>
    <message>
        <source>Ab Byte %1: %2 über %3 %4.</source>
        <translation>From byte %1: %2 over %3 %4.</translation>
    </message>
    <message>
        <source> Ein Symbol: nichts zu vergleichen.</source>
        <translation> One symbol: nothing to compare.</translation>
    </message>
    <message>
        <source> Weicht vom Zufall ab</source>
        <translation> Differs from chance</translation>
    </message>
    <message>
        <source> Wie Zufall</source>
        <translation> Like chance</translation>
    </message>
    <message>
        <source>Die Datei hat sich seit dem Importieren verändert.</source>
        <translation>The file has changed since it was imported.</translation>
    </message>
    <message>
        <source>Die Datei kann nicht gelesen werden.</source>
        <translation>The file cannot be read.</translation>
    </message>
    <message>
        <source>Die Datei enthält keine Ziffer 0 oder 1.</source>
        <translation>The file holds no digit 0 or 1.</translation>
    </message>
    <message>
        <source>Die Datei hat sich beim Lesen verändert.</source>
        <translation>The file changed while it was read.</translation>
    </message>
    <message>
        <source>Zeichen %1 bis %2</source>
        <translation>Symbols %1 to %2</translation>
    </message>
    <message>
        <source>Byte %1 bis %2</source>
        <translation>Bytes %1 to %2</translation>
    </message>
    <message>
        <source> · %1 % Einsen · %2 Bit</source>
        <translation> · %1 % ones · %2 bits</translation>
    </message>
    <message>
        <source> · Breite %1</source>
        <translation> · width %1</translation>
    </message>
    <message>
        <source>Anteil der Einsen</source>
        <translation>Share of ones</translation>
    </message>
    <message>
        <source>Entropie der Bytes</source>
        <translation>Entropy of the bytes</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
</context>
<context>
    <name>Übersicht, eines</name>
    <message>
        <source>Zeichen</source>
        <translation>symbol</translation>
    </message>
</context>
</TS>
