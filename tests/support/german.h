/*
 * Lists the German words left in a text meant to be English, in the order they stand. The text is
 * cut into runs of letters, and any byte from 0x80 up counts as a letter, so UTF-8 characters stay
 * inside a word. A run that equals an allowed word exactly is skipped. Any other run is reported
 * if it holds one of seven listed byte pairs or matches a list word with ASCII case ignored. A
 * word that appears twice is reported twice.
 */
#pragma once

// German left in a text meant to be English: the words of the text that are German, in the
// order they stand, empty when there are none. A word counts as German when it holds an
// umlaut or ß, or is one of the German words this program says most (function words and the
// program's own nouns); words a test allows (the data file's captions, names of files) do not
// count. No Qt: the report mode's and the window's tests share it.

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// The words come back as std::string copies, so the result stays valid after the text is gone. An
// allowed word must match a whole word with the same case: allowing "Datei" lets neither "datei"
// nor "Dateien" through.
inline std::vector<std::string> germanLeft(std::string_view text,
                                           std::initializer_list<std::string_view> allowed = {}) {
    // Each entry must match a whole word with ASCII case ignored. So "die" also catches the
    // English verb, while "dies" and "Zeilenende" match nothing here.
    static constexpr std::string_view words[] = {"der",
                                                 "die",
                                                 "das",
                                                 "den",
                                                 "dem",
                                                 "des",
                                                 "ein",
                                                 "eine",
                                                 "einen",
                                                 "einer",
                                                 "eines",
                                                 "und",
                                                 "oder",
                                                 "ist",
                                                 "sind",
                                                 "nicht",
                                                 "kein",
                                                 "keine",
                                                 "keinen",
                                                 "mit",
                                                 "von",
                                                 "bei",
                                                 "zu",
                                                 "zum",
                                                 "zur",
                                                 "auf",
                                                 "aus",
                                                 "im",
                                                 "ins",
                                                 "nur",
                                                 "auch",
                                                 "wird",
                                                 "werden",
                                                 "gibt",
                                                 "es",
                                                 "sie",
                                                 "als",
                                                 "wie",
                                                 "noch",
                                                 "mehr",
                                                 "soll",
                                                 "kann",
                                                 "diese",
                                                 "dieser",
                                                 "hier",
                                                 "bis",
                                                 "ab",
                                                 "nach",
                                                 "Datei",
                                                 "Dateien",
                                                 "Bild",
                                                 "Breite",
                                                 "Weite",
                                                 "Ende",
                                                 "Folge",
                                                 "Zeichen",
                                                 "Zeile",
                                                 "Zeilen",
                                                 "Spalte",
                                                 "Anzahl",
                                                 "Wechsel",
                                                 "Muster",
                                                 "Suche",
                                                 "Eingabe",
                                                 "Speichern",
                                                 "Laden",
                                                 "Hilfe",
                                                 "Zufall",
                                                 "Einsen",
                                                 "Nullen",
                                                 "Wort",
                                                 "Worte",
                                                 "Wörter",
                                                 "Gewicht",
                                                 "Abstand",
                                                 "Ansichten",
                                                 "Importieren",
                                                 "Gehe",
                                                 "Nächster",
                                                 "Voriger",
                                                 "Niedrigstes",
                                                 "Umkehren",
                                                 "Kopfüber",
                                                 "Lauflänge",
                                                 "Wortlänge",
                                                 "Übersicht",
                                                 "Struktur",
                                                 "Zeige",
                                                 "Fehler",
                                                 "Zufallsvergleich",
                                                 "Texttemperatur",
                                                 "Wechselabstand",
                                                 "Autokorrelation",
                                                 "Über",
                                                 "Texte"};
    // Under the default C locale std::isalpha accepts only ASCII letters. Taking every byte from
    // 0x80 up keeps all bytes of a multi-byte UTF-8 character in one word. Digits, hyphens and
    // apostrophes end a word: "Datei-Name" yields "Datei" and "Name", and "Zeile2" yields "Zeile".
    auto isLetter = [](unsigned char c) { return std::isalpha(c) || c >= 0x80; };
    // "Die" at the start of a sentence is as German as "die" inside it.
    auto sameWord = [](std::string_view a, std::string_view b) {
        // The lengths are compared first, then the bytes one by one through std::tolower. Under
        // the C locale that folds only A to Z, so bytes from 0x80 up must be equal as they stand.
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) ==
                          std::tolower(static_cast<unsigned char>(y));
               });
    };
    std::vector<std::string> found;
    std::size_t i = 0;
    // Each pass either skips one non-letter byte or consumes a whole run of letters. i therefore
    // always moves forward, and the loop runs at most text.size() times.
    while (i < text.size()) {
        if (!isLetter(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        // j stops at the first non-letter or at the end of the text, so a word that ends the text
        // is still taken.
        std::size_t j = i;
        while (j < text.size() && isLetter(static_cast<unsigned char>(text[j]))) ++j;
        const std::string_view word = text.substr(i, j - i);
        // i moves past the word before the checks, so the continue for an allowed word cannot look
        // at it again.
        i = j;
        // An allowed word is dropped even when it holds one of the byte pairs below or stands in
        // the list.
        if (std::find(allowed.begin(), allowed.end(), word) != allowed.end()) continue;
        // The pairs are searched anywhere in the word, so a pair inside a longer word marks the
        // whole word. Such words need no list entry.
        const bool umlaut = word.find("\xC3\xA4") != std::string_view::npos ||
                            word.find("\xC3\xB6") != std::string_view::npos ||
                            word.find("\xC3\xBC") != std::string_view::npos ||
                            word.find("\xC3\x84") != std::string_view::npos ||
                            word.find("\xC3\x96") != std::string_view::npos ||
                            word.find("\xC3\x9C") != std::string_view::npos ||
                            word.find("\xC3\x9F") != std::string_view::npos;
        // "Die Datei ist big" gives {"Die", "Datei", "ist"}. With allowed {"Datei"} it gives
        // {"Die", "ist"}. "big" passes neither test and is never reported.
        if (umlaut || std::any_of(std::begin(words), std::end(words),
                                  [&](std::string_view w) { return sameWord(w, word); }))
            found.emplace_back(word);
    }
    // The result is empty when the text is empty, holds no letters, or every word fails both
    // tests.
    return found;
}
