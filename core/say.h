#pragma once

#include <initializer_list>
#include <string>

// The kernels' texts in the reader's language, without Qt. Every text a report, a readout or
// an axis shows is written in German where it is said, wrapped in `tx` with the name of the
// unit that says it, which also marks it for extraction into the translation files. German is
// the program's language: as long as no catalogue is set, `tx` gives the German text back
// unchanged. The window and the report mode set a catalogue when English is chosen.
//
// Pieces that are put together (numbers, names) go in as %1, %2 ... through `fill`, so that a
// translation may order them differently; a text that must stay German in every language (the
// data file's captions) is not wrapped.
namespace say {

// The text of `german` (UTF-8) in context `context` in the chosen language, or nothing (a null
// or empty answer) to keep the German.
using Catalogue = std::string (*)(const char* context, const char* german);

// nullptr: German.
void setCatalogue(Catalogue catalogue);
bool translating(); // whether a catalogue is set

// The text in the chosen language.
std::string tx(const char* context, const char* german);

// `text` with %1 ... %9 replaced by `args` in order; a % that is not followed by a digit of an
// argument stays as it is.
std::string fill(const std::string& text, std::initializer_list<std::string> args);

} // namespace say

// Marks a text for extraction where it is only named (a table of texts), not yet translated;
// `say::tx` with the same context translates it where it is shown.
#define SAY_NOOP(context, german) german
