/*
 * Converts between the program's CR LF byte strings and the "\n" text of Qt's boxes, and between
 * the raster's cell codes and two block marks.
 */
#include "window/textcodes.h"

#include "core/cells.h"

namespace {

constexpr char16_t markOne = u'\u2588';  // full block
constexpr char16_t markZero = u'\u2591'; // light shade

} // namespace

QString toBoxText(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return s;
}

std::string fromBoxText(QString shown) {
    // Both separators the box may hold become "\n" first, so that each of them also turns into CR
    // LF below.
    shown.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    shown.replace(QChar::LineSeparator, QLatin1Char('\n'));
    shown.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return shown.toStdString();
}

QString toRasterMarks(const std::string& raster) {
    QString s;
    s.reserve(static_cast<qsizetype>(raster.size()));
    for (char c : raster) {
        const auto code = static_cast<unsigned char>(c);
        // Each byte maps to one character: the two cell codes to the marks, CR is dropped so that
        // CR LF yields one "\n", and any other byte becomes the character of its own number, which
        // fromRasterMarks maps back by its low byte.
        if (code == codeOne)
            s += QChar(markOne);
        else if (code == codeZero)
            s += QChar(markZero);
        else if (code == '\n')
            s += QLatin1Char('\n');
        else if (code != '\r')
            s += QChar(code);
    }
    return s;
}

std::string fromRasterMarks(const QString& shown) {
    std::string out;
    out.reserve(static_cast<std::size_t>(shown.size()) + 400);
    for (QChar ch : shown) {
        if (ch == QChar(markOne))
            out += static_cast<char>(codeOne);
        else if (ch == QChar(markZero))
            out += static_cast<char>(codeZero);
        else if (ch == QLatin1Char('\n'))
            out += "\r\n";
        else
            out += static_cast<char>(ch.unicode() & 0xFF);
    }
    return out;
}
