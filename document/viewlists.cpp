/*
 * Builds the lists of views from the registration table, walking it in its own order, so that each
 * list names every view in the same sequence. The summaries go through say::tx and so appear in
 * the chosen language, while the tags and the English phrases stay as written.
 */
#include "document/viewlists.h"

#include "core/say.h"
#include "document/viewregistry.h"

#include <span>
#include <sstream>
#include <vector>

std::string helpViewList() {
    std::string text;
    for (const ViewRegistration& v : viewRegistrations())
        text += "  " + std::string(v.tag) + "  " + say::tx("Ansicht", v.summary) + "\n";
    return text;
}

std::string manViewList() {
    std::string text;
    for (const ViewRegistration& v : viewRegistrations())
        text += ".TP\n.B " + std::string(v.tag) + "\n" + say::tx("Ansicht", v.summary) + ".\n";
    return text;
}

std::string tagList() {
    std::string text;
    for (const ViewRegistration& v : viewRegistrations()) {
        if (!text.empty()) text += ' ';
        text += v.tag;
    }
    return text;
}

namespace {

// Greedy wrapping: the stream splits on any whitespace, so runs of blanks or line breaks collapse
// to one blank, and a word longer than width still gets a line of its own. The last line is
// returned without a newline.
std::string wrapped(const std::string& text, std::size_t width) {
    std::istringstream words(text);
    std::string out, line, word;
    while (words >> word) {
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            out += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    return out + line;
}

} // namespace

std::string packageDescription() {
    const std::span<const ViewRegistration> views = viewRegistrations();
    std::string list;
    for (std::size_t k = 0; k < views.size(); ++k) {
        // With three views this gives "A, B and C"; with one it gives only that view's phrase.
        if (k > 0) list += k + 1 == views.size() ? " and " : ", ";
        list += views[k].english;
    }
    return wrapped("Strukton is a single-window tool for students, teachers and curious people "
                   "to look for structure in a sequence of 4001 ones and zeros. It loads the "
                   "Arecibo radio message, random sequences, typed text, any file or its own "
                   "data files, and shows them as " +
                       list + ".",
                   72) +
           "\nThe user interface is in German, or in English when chosen.";
}
