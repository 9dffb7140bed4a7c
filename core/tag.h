#pragma once

#include <array>
#include <string>
#include <string_view>

// A fixed four-character tag (source `Auswahl`, view `Anzeige`). A shorter text is filled
// with blanks, a longer one cut at four; a tag never set holds four NUL characters, which
// match no literal tag.
class Tag {
  public:
    Tag() = default;
    Tag(std::string_view text) { assign(text); }

    Tag& operator=(std::string_view text) {
        assign(text);
        return *this;
    }

    // Exact comparison of all four character codes; upper and lower case differ.
    bool operator==(std::string_view literal) const {
        Tag other(literal);
        return chars_ == other.chars_;
    }
    bool operator==(const Tag& other) const = default;

    std::string text() const { return std::string(chars_.data(), chars_.size()); }
    const std::array<char, 4>& chars() const { return chars_; }

  private:
    void assign(std::string_view text) {
        for (std::size_t i = 0; i < chars_.size(); ++i) chars_[i] = i < text.size() ? text[i] : ' ';
    }

    std::array<char, 4> chars_{};
};

// The views the program shows; `Anzeige` holds one of them.
namespace viewTag {
inline constexpr std::string_view raster = "stru";
inline constexpr std::string_view runs = "lauf";
inline constexpr std::string_view temperature = "temp";
inline constexpr std::string_view changes = "wech";
inline constexpr std::string_view autocorrelation = "auto";
inline constexpr std::string_view pattern = "must";
inline constexpr std::string_view widths = "brei";
inline constexpr std::string_view picture = "bild";
inline constexpr std::string_view words = "wort";
inline constexpr std::string_view overview = "uebe";
} // namespace viewTag

// Where the sequence came from; `Auswahl` holds one of them, or what a loaded file says.
namespace sourceTag {
inline constexpr std::string_view arecibo = "aero";
inline constexpr std::string_view random = "zufa";
inline constexpr std::string_view typed = "Text";
inline constexpr std::string_view imported = "impo";
} // namespace sourceTag
