#include "window/form1.h"

#include "core/cp1252.h"
#include "document/document.h"
#include "sources/typed.h"
#include "window/chartcanvas.h"
#include "window/clicklabel.h"
#include "window/dialogs.h"
#include "window/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <optional>
#include <utility>

namespace {

void storeCoding(Form1& f, const CharCoding& coding) {
    f.codeBase = coding.codeBase;
    f.codeRange = coding.codeRange;
    f.firstMask = coding.firstMask;
    f.bitsPerChar = coding.bitsPerChar;
}

} // namespace

void Form1::Must_eingabe() {
    inputMode = InputMode::pattern;
    Eingeben();
}

void Form1::bit() {
    inputMode = InputMode::bits;
    Eingeben();
}

void Form1::Zahlen() {
    inputMode = InputMode::digits;
    storeCoding(*this, digitCoding);
    Eingeben();
}

void Form1::Texte() {
    inputMode = InputMode::texts;
    storeCoding(*this, textCoding);
    Eingeben();
}

void Form1::A_zeichen() {
    inputMode = InputMode::all;
    storeCoding(*this, allCoding);
    Eingeben();
}

// The input panel. Anzeige keeps its value, so the refresh after the acceptance serves the
// view that was current before.
void Form1::Eingeben() {
    zeigstr->hide();
    HScroll1->hide();
    HScroll2->hide();
    HScroll3->hide();
    HScroll4->hide();
    Label1->hide();
    Label2->hide();
    Label3->hide();
    Label4->hide();
    Label6->show();
    Text1->hide();
    Text2->hide();
    Text3->hide();
    Text4->hide();
    Text5->show();
    Picture1->hide();
    Picture3->hide();
    pictureControls(false);
    wordControls(false);
    setWidthTwips(Text5, 6500);
    Text5->setFocus();
    setText5("");
}

void Form1::Label6_Click() {
    // The codes of the typed characters are those of the program's 8-bit character set; a
    // line break typed into the box counts as the two characters 13 and 10.
    const std::string typed = utf8ToCp1252(text5());
    const bool pattern = inputMode == InputMode::pattern;
    int period = 0;
    if (pattern) {
        std::optional<std::string> made = patternFromText(typed);
        if (!made) {
            // The panel stays with the text as it was typed, so it can be shortened.
            msgBox->tell(QString::fromStdString(Document::patternTooLong()), inputNoticeTitle());
            return;
        }
        muster = std::move(*made);
    } else {
        Auswahl = sourceTag::typed;
        setImportSource(std::nullopt);
        if (inputMode == InputMode::bits)
            period = storeBits(typed, cells);
        else
            period =
                storeChars(typed, CharCoding{codeBase, codeRange, firstMask, bitsPerChar}, cells);
    }
    Text5->hide();
    Label6->hide();
    if (pattern) {
        muszeig();
    } else {
        extendPeriodically(cells, period);
        setWidthTwips(Text5, 3855);
        kennen();
    }
}
