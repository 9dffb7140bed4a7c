// Writes what the build makes from the views' registrations: `view_lists man TEMPLATE OUT`
// and `view_lists completion TEMPLATE OUT` (the place marked in the template gets the list),
// `view_lists man-en TEMPLATE OUT` (the English manual page, its list in English),
// `view_lists package OUT` (the package description); `view_lists tags` prints the tags.
// Built on the document and, for the English texts, the translations of the report mode.
#include "document/viewlists.h"
#include "window/language.h"

#include <QCoreApplication>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

std::string readAll(const char* name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return in ? s.str() : std::string();
}

bool writeAll(const char* name, const std::string& text) {
    std::ofstream out(name, std::ios::binary);
    out << text;
    return static_cast<bool>(out.flush());
}

// The template's mark replaced by `list`; nothing when the template lacks it.
bool fill(std::string& text, const std::string& mark, const std::string& list) {
    const std::size_t at = text.find(mark);
    if (at == std::string::npos) return false;
    text.replace(at, mark.size(), list);
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "tags" && argc == 2) return std::cout << tagList() << "\n" ? 0 : 1;
    if (what == "package" && argc == 3) return writeAll(argv[2], packageDescription()) ? 0 : 1;
    if (what == "man-en" && argc == 4) {
        int qtArgc = 1;
        QCoreApplication app(qtArgc, argv);
        useLanguage(Language::english);
        std::string text = readAll(argv[2]);
        if (!fill(text, ".\\\" <views>\n", manViewList())) {
            std::cerr << "view_lists: " << argv[2] << " has no place for the views\n";
            return 1;
        }
        return writeAll(argv[3], text) ? 0 : 1;
    }
    if ((what == "man" || what == "completion") && argc == 4) {
        std::string text = readAll(argv[2]);
        const bool filled = what == "man" ? fill(text, ".\\\" <views>\n", manViewList())
                                          : fill(text, "<views>", tagList());
        if (!filled) {
            std::cerr << "view_lists: " << argv[2] << " has no place for the views\n";
            return 1;
        }
        return writeAll(argv[3], text) ? 0 : 1;
    }
    std::cerr << "Usage: view_lists man|man-en|completion TEMPLATE OUT | package OUT | tags\n";
    return 2;
}
