/*
 * Switches the process between German, the texts written in the code, and English, which comes
 * from Qt translators loaded from translation files built into the program and from a catalogue
 * hook that `say` calls. The chosen language is also read from and stored in QSettings. `current`
 * and the static translator list are the shared state. `useLanguage` first takes away whatever the
 * last call installed, so it can be called again at any time, but only after a QCoreApplication
 * exists.
 */
#include "window/language.h"

#include "core/say.h"

#include <QCoreApplication>
#include <QSettings>
#include <QString>
#include <QTranslator>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

// Stays German until `useLanguage` is called.
Language current = Language::deutsch;

// The translation files built into the program (translations/*.ts, compiled at build time):
// the kernels' and the report mode's texts, and the window's. A program without the window
// has only the first; a missing file is simply not loaded.
constexpr std::array<const char*, 2> englishFiles = {":/i18n/strukton_report_en.qm",
                                                     ":/i18n/strukton_window_en.qm"};

// Owns the installed translators; Qt keeps only their pointers, so each must stay alive while
// installed. It is a function-local static so it is built on first use.
std::vector<std::unique_ptr<QTranslator>>& installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

// QCoreApplication::translate returns the German text itself when no installed translator has it,
// so a missing entry falls back to German.
std::string fromCatalogue(const char* context, const char* german) {
    const QString text = QCoreApplication::translate(context, german);
    return text.toStdString();
}

const QString settingsKey = QStringLiteral("Sprache");

} // namespace

std::optional<Language> languageNamed(std::string_view name) {
    if (name == "de") return Language::deutsch;
    if (name == "en") return Language::english;
    return std::nullopt;
}

void useLanguage(Language language) {
    // Translators are removed from Qt before `clear` destroys them.
    for (const auto& t : installed()) QCoreApplication::removeTranslator(t.get());
    installed().clear();
    say::setCatalogue(nullptr);
    current = language;
    if (language == Language::deutsch) return;
    for (const char* file : englishFiles) {
        auto t = std::make_unique<QTranslator>();
        // A file is kept only if it both loads and installs; a missing one is dropped, and the
        // catalogue is set anyway.
        if (t->load(QString::fromLatin1(file)) && QCoreApplication::installTranslator(t.get()))
            installed().push_back(std::move(t));
    }
    say::setCatalogue(&fromCatalogue);
}

Language currentLanguage() {
    return current;
}

std::optional<Language> rememberedLanguage() {
    const QSettings settings(QStringLiteral("Strukton"), QStringLiteral("Strukton"));
    // A missing or unknown value reads as an empty or other string, which gives nothing.
    return languageNamed(settings.value(settingsKey).toString().toStdString());
}

void rememberLanguage(Language language) {
    QSettings settings(QStringLiteral("Strukton"), QStringLiteral("Strukton"));
    // Every language but English is stored as "de".
    settings.setValue(settingsKey,
                      QString::fromLatin1(language == Language::english ? "en" : "de"));
}
