<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>Befehlszeile</name>
    <message>
        <source>strukton: Das Fenster kann keine Anzeige öffnen; ohne Anzeige druckt strukton --report=ANSICHT DATEI den Bericht einer Ansicht (mehr mit strukton --help).
</source>
        <translation>strukton: the window cannot open a display; without a display, strukton --report=VIEW FILE prints the report of a view (more with strukton --help).
</translation>
    </message>
    <message>
        <source>strukton: Das Fenster braucht eine Anzeige, doch weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt; ohne Anzeige druckt strukton --report=ANSICHT DATEI den Bericht einer Ansicht (mehr mit strukton --help).
</source>
        <translation>strukton: the window needs a display, but neither DISPLAY nor WAYLAND_DISPLAY is set; without a display, strukton --report=VIEW FILE prints the report of a view (more with strukton --help).
</translation>
    </message>
</context>
<context>
    <name>Dialoge</name>
    <message>
        <source>Eingabe-Hinweis</source>
        <translation>Input notice</translation>
    </message>
    <message>
        <source>&amp;Übernehmen</source>
        <translation>&amp;Accept</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Die Datei %1 enthält%2%3 Symbole (Nullen und Einsen).
Die Folge übernimmt 4001 davon. Ab welchem Symbol?
Möglich sind 0 bis%4.</source>
        <translation>The file %1 holds%2%3 symbols (zeros and ones).
The sequence takes 4001 of them. From which symbol on?
Possible: 0 to%4.</translation>
    </message>
    <message>
        <source> mindestens</source>
        <translation> at least</translation>
    </message>
    <message>
        <source>Möglich sind 0 bis%1.</source>
        <translation>Possible: 0 to%1.</translation>
    </message>
    <message>
        <source>&amp;Start =</source>
        <translation>&amp;Start =</translation>
    </message>
    <message>
        <source>Gehe zu</source>
        <translation>Go to</translation>
    </message>
    <message>
        <source> (%1 Byte)</source>
        <translation> (%1 bytes)</translation>
    </message>
    <message>
        <source>Die Datei %1 hält mehr Zeichen, als das Programm zählen kann%3; erreichbar sind die ersten %2.
Ab welcher Stelle nimmt die Folge ihre 4001 Zeichen?
Ab %4 sind es die letzten 4001 davon.</source>
        <translation>The file %1 holds more symbols than the program can count%3; the first %2 can be reached.
From which position on does the sequence take its 4001 symbols?
From %4 on they are the last 4001 of those.</translation>
    </message>
    <message>
        <source>Die Datei %1 hält %2 Zeichen%3.
Ab welcher Stelle nimmt die Folge ihre 4001 Zeichen?
Ab %4 sind es die letzten 4001 der Datei.</source>
        <translation>The file %1 holds %2 symbols%3.
From which position on does the sequence take its 4001 symbols?
From %4 on they are the last 4001 of the file.</translation>
    </message>
    <message>
        <source>Dezimal oder hexadezimal mit 0x davor, etwa 0x4000</source>
        <translation>Decimal, or hexadecimal with 0x in front, such as 0x4000</translation>
    </message>
    <message>
        <source>&amp;Zeichen</source>
        <translation>S&amp;ymbols</translation>
    </message>
    <message>
        <source>&amp;Byte</source>
        <translation>&amp;Bytes</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>Zeichen</source>
        <translation>symbols</translation>
    </message>
    <message>
        <source>So weit hinten kann das Programm keine Stelle ansprechen; möglich sind 0 bis %1 %2.</source>
        <translation>The program cannot address a position that far into the file; possible: 0 to %1 %2.</translation>
    </message>
    <message>
        <source>Die Datei hält nur %1 %2; möglich sind 0 bis %3.</source>
        <translation>The file holds only %1 %2; possible: 0 to %3.</translation>
    </message>
    <message>
        <source>&amp;Stelle =</source>
        <translation>&amp;Position =</translation>
    </message>
    <message>
        <source>Bild als PNG</source>
        <translation>Picture as PNG</translation>
    </message>
    <message>
        <source>Das Bild der Datei %1 wird ab Zeile %2 gespeichert; bis zum Ende der Datei sind es %3 Zeilen.</source>
        <translation>The picture of the file %1 is saved from line %2 on; to the end of the file there are %3 lines.</translation>
    </message>
    <message>
        <source>
Ein Bild hält höchstens %1 Bildpunkte, bei %2 Zellen zu %3 Bildpunkten also %4 Zeilen.</source>
        <translation>
A picture holds at most %1 pixels, so with %2 cells of %3 pixels %4 lines.</translation>
    </message>
    <message>
        <source>
Wie viele Zeilen soll es haben?</source>
        <translation>
How many lines shall it have?</translation>
    </message>
    <message>
        <source>Möglich sind 1 bis %1 Zeilen.</source>
        <translation>Possible: 1 to %1 lines.</translation>
    </message>
    <message>
        <source>&amp;Zeilen =</source>
        <translation>&amp;Lines =</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Strukton öffnet eine Datei auf einmal, die erste: %1.
Nicht geöffnet:
%2</source>
        <translation>Strukton opens one file at a time, the first: %1.
Not opened:
%2</translation>
    </message>
    <message>
        <source>Die Datei ist schon vorhanden, soll sie überschrieben werden ?</source>
        <translation>The file already exists. Shall it be overwritten?</translation>
    </message>
    <message>
        <source>Dateien (*.stk)|*.stk</source>
        <translation>Data files (*.stk)|*.stk</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht gespeichert werden.
</source>
        <translation>The file %1 could not be saved.
</translation>
    </message>
    <message>
        <source>Der Wert bei &quot;%1&quot; ist keine Zahl.</source>
        <translation>The value at &quot;%1&quot; is not a number.</translation>
    </message>
    <message>
        <source>Das Bild %1 wurde nicht gespeichert, da es die Datendatei gleichen Namens ersetzen würde.</source>
        <translation>The picture %1 was not saved, since it would replace the data file of the same name.</translation>
    </message>
    <message>
        <source>Das Bild %1 ist schon vorhanden, soll es überschrieben werden ?</source>
        <translation>The picture %1 already exists. Shall it be overwritten?</translation>
    </message>
    <message>
        <source>Das Bild %1 konnte nicht gespeichert werden.
</source>
        <translation>The picture %1 could not be saved.
</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Die Folge hat 4001 Symbole, Einsen und Nullen. Jede Ansicht zeigt sie auf ihre Art. Mit den Schiebern links wählt man, welcher Teil betrachtet wird: „Start =“ ist das erste Symbol, „Breite =“, „Ende =“ oder „Weite =“ je nach Ansicht die Zeilenbreite, das letzte Symbol oder die Fenstergröße. Jede Änderung rechnet die Ansicht sofort neu. Steht die Maus über einem Diagramm, zeigt das gelbe Feld unten rechts die Werte unter dem Zeiger. Den Bericht im Textfeld kann man markieren und kopieren.</source>
        <translation>The sequence has 4001 symbols, ones and zeros. Every view shows it in its own way. The scroll bars on the left choose which part is looked at: “Start =” is the first symbol; “Width =”, “End =” or “Window =”, depending on the view, is the width of a line, the last symbol or the size of the window. Every change computes the view again at once. While the mouse is over a chart, the yellow field at the bottom right shows the values under the pointer. The report in the text box can be selected and copied.</translation>
    </message>
    <message>
        <source>Zufallsvergleich (Analyse › Zufallsvergleich)</source>
        <translation>Compare with chance (Analysis › Compare with chance)</translation>
    </message>
    <message>
        <source>Ist dieser Punkt angehakt, zeichnet jede Ansicht mit Diagramm in Blau ein, was eine zufällige Folge gleicher Länge mit demselben Anteil an Einsen zeigen würde: bei Lauflängen und Wechselabständen eine Marke über jedem Balken in der erwarteten Höhe, bei der Texttemperatur die Neigung der typischen Temperatur und ihre Streuung, bei der Autokorrelation und bei Breite suchen die erwartete Übereinstimmung mit einem Band von zwei Standardabweichungen, bei der Mustersuche Linien, so lang wie die erwartete Zahl der Stellen mit voller, voller umgekehrter und keiner Übereinstimmung. Der Bericht endet dann mit der Zeile „Zufallsvergleich: p = …“. p ist die Wahrscheinlichkeit, dass der Zufall allein eine mindestens so große Abweichung von der blauen Erwartung hervorbringt wie die Folge. Ein p um .5 oder nahe 1 spricht nicht gegen den Zufall. Unter .05 geschieht so etwas nur einer von zwanzig zufälligen Folgen, unter .01 einer von hundert; „p &lt; .0001“ heißt: Der Zufall allein bringt das so gut wie nie hervor, die Folge hat hier Struktur. Ein großes p beweist aber nicht, dass die Folge zufällig ist, und bei kurzen Abschnitten fallen nur große Abweichungen auf. Gibt es nichts zu vergleichen, etwa keinen abgeschlossenen Lauf oder nur ein festes Zeichen im Muster, sagt die letzte Zeile das in Worten.</source>
        <translation>While this item is checked, every view with a chart draws in blue what a random sequence of the same length with the same share of ones would show: for run lengths and change distances a mark above every bar at the expected height, for the text temperature the slope of the typical temperature and its spread, for the autocorrelation and for finding the width the expected agreement with a band of two standard deviations, for the pattern search lines as long as the expected number of places with full, full inverted and no agreement. The report then ends with the line “Comparison with chance: p = …”. p is the probability that chance alone brings about a deviation from the blue expectation at least as large as the sequence&apos;s. A p around .5 or near 1 speaks not against chance. Below .05 such a thing happens to only one random sequence in twenty, below .01 to one in a hundred; “p &lt; .0001” means that chance alone as good as never brings it about: the sequence has structure here. A large p proves not that the sequence is random, though, and in short stretches only large deviations stand out. Where there is nothing to compare, say no finished run or only one fixed character in the pattern, the last line says so in words.</translation>
    </message>
    <message>
        <source>Eigene Dateien (Datei › Importieren ...)</source>
        <translation>Your own files (File › Import ...)</translation>
    </message>
    <message>
        <source>Importieren liest jede Datei. Enthält sie nur die Ziffern 0 und 1 und Leerraum, ist jede Ziffer ein Symbol; jede andere Datei gibt für jedes Byte 8 Symbole, das höchste Bit zuerst (mit „Niedrigstes Bit zuerst“ das niedrigste), ein gesetztes Bit ist eine 1. Hat die Datei mehr als 4001 Symbole, fragt das Programm, ab welchem es sie nimmt; hat sie weniger, wiederholen sie sich, bis 4001 beisammen sind. Die Ansicht bleibt dieselbe und zeigt die neue Folge. Mit „Nächster Abschnitt“ (Strg+Bild ab), „Voriger Abschnitt“ (Strg+Bild auf) und „Gehe zu“ (Strg+G) wandert die Folge durch die Datei; die Zeile am Fuß des Fensters zeigt, wo sie steht. Eine Datei kann man auch auf das Fenster ziehen oder beim Start angeben; eine Strukton-Datei (*.stk) wird dann wie mit Laden geöffnet.</source>
        <translation>Import reads any file. If it holds only the digits 0 and 1 and white space, every digit is a symbol; any other file gives 8 symbols for every byte, the highest bit first (with “Lowest bit first” the lowest), a bit that is set being a 1. If the file has more than 4001 symbols, the program asks from which one on it takes them; if it has fewer, they repeat until 4001 are together. The view stays the same and shows the new sequence. With “Next section” (Ctrl+PgDown), “Previous section” (Ctrl+PgUp) and “Go to” (Ctrl+G) the sequence walks through the file; the line at the foot of the window shows where it stands. A file can also be dragged onto the window or named at start; a Strukton file (*.stk) is then opened as Load opens it.</translation>
    </message>
    <message>
        <source>Strukton %1
Struktur in einer Folge von Einsen und Nullen suchen.

Copyright (c) 2026 die Strukton-Entwickler. Freie Software unter der MIT-Lizenz.

Die Arecibo-Botschaft wurde am 16. November 1974 vom Radioteleskop Arecibo in Puerto Rico zum Kugelsternhaufen M13 gesendet; entworfen hat sie Frank Drake mit Carl Sagan und anderen. Sie hat 1679 Bits, 73 Zeilen zu 23 Bits. Strukton enthält sie Bit für Bit, wie sie veröffentlicht wurde.</source>
        <translation>Strukton %1
Looking for structure in a sequence of ones and zeros.

Copyright (c) 2026 the Strukton developers. Free software under the MIT licence.

The Arecibo message was sent on 16 November 1974 from the Arecibo radio telescope in Puerto Rico towards the globular cluster M13; Frank Drake designed it with Carl Sagan and others. It has 1679 bits, 73 lines of 23 bits. Strukton holds it bit for bit as it was published.</translation>
    </message>
    <message>
        <source>Ansichten erklärt</source>
        <translation>Views explained</translation>
    </message>
    <message>
        <source>Über Strukton</source>
        <translation>About Strukton</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Alle Dateien (*)|*</source>
        <translation>All files (*)|*</translation>
    </message>
    <message>
        <source>Fortschritt der Übersicht</source>
        <translation>Progress of the overview</translation>
    </message>
    <message>
        <source>Abgebrochen.</source>
        <translation>Cancelled.</translation>
    </message>
    <message>
        <source>Die Übersicht wird berechnet; Escape bricht ab.</source>
        <translation>The overview is being computed; Escape cancels it.</translation>
    </message>
    <message>
        <source>Zoom =</source>
        <translation>Zoom =</translation>
    </message>
    <message>
        <source>&amp;Umkehren</source>
        <translation>In&amp;vert</translation>
    </message>
    <message>
        <source>&amp;Kopfüber</source>
        <translation>&amp;Upside down</translation>
    </message>
    <message>
        <source>Bild der Folge</source>
        <translation>Picture of the sequence</translation>
    </message>
    <message>
        <source>Diese Ansicht hat kein Bild zum Speichern. Als PNG gespeichert werden das Bild (Analyse › Bild) und die Diagramme.</source>
        <translation>This view has no picture to save. Saved as PNG are the picture (Analysis › Picture) and the charts.</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)|*.png</source>
        <translation>PNG pictures (*.png)|*.png</translation>
    </message>
    <message>
        <source>Das Bild ließ sich nicht als PNG umwandeln.</source>
        <translation>The picture could not be converted to PNG.</translation>
    </message>
    <message>
        <source>Kopiert sind %1 der %2 Zeilen bis zum Ende des Bildes: mehr als %3 Bildpunkte hält ein Bild nicht. Mit kleinerem Zoom passen mehr Zeilen hinein.</source>
        <translation>Copied are %1 of the %2 lines to the end of the picture: a picture holds no more than %3 pixels. With a smaller zoom more lines fit in.</translation>
    </message>
    <message>
        <source>Diese Ansicht hat kein Bild zum Kopieren. Kopiert werden das Bild (Analyse › Bild) und die Diagramme.</source>
        <translation>This view has no picture to copy. Copied are the picture (Analysis › Picture) and the charts.</translation>
    </message>
    <message>
        <source>Schwelle in % =</source>
        <translation>Threshold in % =</translation>
    </message>
    <message>
        <source>Die Datei %1 gibt es nicht mehr.</source>
        <translation>The file %1 is gone.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht mehr gelesen werden.</source>
        <translation>The file %1 can no longer be read.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist kürzer geworden; sie hält jetzt %2 Byte.</source>
        <translation>The file %1 has become shorter; it now holds %2 bytes.</translation>
    </message>
    <message>
        <source>Die Datei %1 hat sich seit dem Importieren verändert.</source>
        <translation>The file %1 has changed since it was imported.</translation>
    </message>
    <message>
        <source>
Die Folge bleibt, wie sie war.</source>
        <translation>
The sequence stays as it was.</translation>
    </message>
    <message>
        <source>%1 – Strukton</source>
        <translation>%1 – Strukton</translation>
    </message>
    <message>
        <source>Wortlänge =</source>
        <translation>Word length =</translation>
    </message>
    <message>
        <source>Ü&amp;berlappend</source>
        <translation>&amp;Overlapping</translation>
    </message>
    <message>
        <source>Raster der Folge</source>
        <translation>Raster of the sequence</translation>
    </message>
    <message>
        <source>Start =</source>
        <translation>Start =</translation>
    </message>
    <message>
        <source>Breite =</source>
        <translation>Width =</translation>
    </message>
    <message>
        <source>Fensterbreite =</source>
        <translation>Box width =</translation>
    </message>
    <message>
        <source>Fensterhöhe =</source>
        <translation>Box height =</translation>
    </message>
    <message>
        <source>Diagramm</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Zeigerposition im Diagramm</source>
        <translation>Pointer position in the chart</translation>
    </message>
    <message>
        <source>Das Eingabefeld fasst höchstens%1 Zeichen; mit dem eingefügten Text wären es%2. Er wird nicht eingefügt.</source>
        <translation>The input box holds at most%1 characters; with the pasted text it would be%2. The text is not pasted.</translation>
    </message>
    <message>
        <source>Bericht und Eingabe</source>
        <translation>Report and input</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Stelle in der Datei</source>
        <translation>Position in the file</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Aerocibo</source>
        <translation>&amp;Aerocibo</translation>
    </message>
    <message>
        <source>&amp;Zufall</source>
        <translation>&amp;Random</translation>
    </message>
    <message>
        <source>&amp;Eingabe</source>
        <translation>&amp;Input</translation>
    </message>
    <message>
        <source>&amp;0-1-Werte</source>
        <translation>&amp;0-1 values</translation>
    </message>
    <message>
        <source>&amp;Zahlen 0-9</source>
        <translation>&amp;Digits 0-9</translation>
    </message>
    <message>
        <source>&amp;Texte</source>
        <translation>&amp;Texts</translation>
    </message>
    <message>
        <source>&amp;Alle Zeichen</source>
        <translation>&amp;All characters</translation>
    </message>
    <message>
        <source>&amp;Laden</source>
        <translation>&amp;Load</translation>
    </message>
    <message>
        <source>&amp;Importieren ...</source>
        <translation>I&amp;mport ...</translation>
    </message>
    <message>
        <source>&amp;Gehe zu ...</source>
        <translation>&amp;Go to ...</translation>
    </message>
    <message>
        <source>Nä&amp;chster Abschnitt</source>
        <translation>&amp;Next section</translation>
    </message>
    <message>
        <source>&amp;Voriger Abschnitt</source>
        <translation>&amp;Previous section</translation>
    </message>
    <message>
        <source>Niedrigstes &amp;Bit zuerst</source>
        <translation>Lowest &amp;bit first</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Daten</source>
        <translation>&amp;Data</translation>
    </message>
    <message>
        <source>&amp;Alle: Bild+Daten </source>
        <translation>&amp;All: picture+data </translation>
    </message>
    <message>
        <source>Bild als &amp;PNG ...</source>
        <translation>Picture as &amp;PNG ...</translation>
    </message>
    <message>
        <source>Bild &amp;kopieren</source>
        <translation>&amp;Copy picture</translation>
    </message>
    <message>
        <source>E&amp;nde</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Analyse</source>
        <translation>&amp;Analysis</translation>
    </message>
    <message>
        <source>&amp;Zufallsvergleich</source>
        <translation>Compare with c&amp;hance</translation>
    </message>
    <message>
        <source>&amp;Suche</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>&amp;Eingabe Muster</source>
        <translation>&amp;Enter pattern</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Über Strukton</source>
        <translation>&amp;About Strukton</translation>
    </message>
    <message>
        <source>&amp;Ansichten erklärt</source>
        <translation>&amp;Views explained</translation>
    </message>
    <message>
        <source> Nr.</source>
        <translation> No.</translation>
    </message>
    <message>
        <source>Ende =</source>
        <translation>End =</translation>
    </message>
    <message>
        <source>Weite =</source>
        <translation>Window =</translation>
    </message>
    <message>
        <source>%1 % gleich</source>
        <translation>%1 % equal</translation>
    </message>
    <message>
        <source>Verschiebung</source>
        <translation>Lag</translation>
    </message>
    <message>
        <source>Abstand</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Rang</source>
        <translation>Rank</translation>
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
    <message>
        <source>Zeile</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Spalte</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>Zeichen</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Z%1 S%2 Nr.%3</source>
        <translation>L%1 C%2 No.%3</translation>
    </message>
</context>
</TS>
