// Feeds arbitrary bytes to the loader of the data file. Besides not crashing, whatever loads
// must be a valid sequence that survives a save and a second load unchanged.
#include "files/datafile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const bool cutShort : {false, true}) {
        const auto loaded = readDataFile(bytes, cutShort);
        if (!loaded) continue;
        for (const auto c : loaded->cells)
            if (c != codeOne && c != codeZero) std::abort();

        DataFileContent content;
        content.cells = loaded->cells;
        content.auswahl = loaded->auswahl;
        content.anzeige = "stru";
        content.parameters = {{{"Start =", "0"},
                               {"Breite =", "23"},
                               {"Fensterbreite =", "23"},
                               {"Fensterhöhe =", "73"},
                               {"Label5", "50"}}};
        const DataFileBytes saved = dataFileBytes(content);
        const auto again = readDataFile(saved.bytes);
        if (!again || again->cells != loaded->cells) std::abort();
    }

    // The bytes as the text of a parameter box: a number found is always a finite one.
    if (const auto v = boxNumber(bytes); v && !(*v - *v == 0)) std::abort();
    if (const auto name = pictureName(bytes); !name.empty() && !name.ends_with("bmp")) std::abort();
    return 0;
}
