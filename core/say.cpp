#include "say.h"

#include <atomic>

namespace say {

namespace {
// Set once at start or when the reader switches the language; read by every thread that
// writes a report (the overview computes in one of its own).
std::atomic<Catalogue> chosen{nullptr};
} // namespace

void setCatalogue(Catalogue catalogue) {
    chosen.store(catalogue);
}

bool translating() {
    return chosen.load() != nullptr;
}

std::string tx(const char* context, const char* german) {
    if (const Catalogue c = chosen.load()) {
        std::string text = c(context, german);
        if (!text.empty()) return text;
    }
    return german;
}

std::string fill(const std::string& text, std::initializer_list<std::string> args) {
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(text[i + 1] - '1');
            if (n < args.size()) {
                out += *(args.begin() + n);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace say
