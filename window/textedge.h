#pragma once

#include "window/textcodes.h"

#include <QPlainTextEdit>
#include <QString>

#include <functional>
#include <string>

class QLineEdit;
class QMimeData;

// The edge between the program's texts and Qt's text boxes. Reports and typed input are UTF-8
// with CR LF line breaks; the boxes store "\n". The raster holds the cell codes; its box
// shows each code as one clear mark of a monospace font.

void setProgramText(QPlainTextEdit* box, const std::string& text);
std::string programText(const QPlainTextEdit* box);
void setRaster(QPlainTextEdit* box, const std::string& raster);
std::string shownRaster(const QPlainTextEdit* box);
void setBoxText(QLineEdit* box, const std::string& text);

// The report box, which also takes typed input. A paste or drop that would make its text
// longer than inputLimit characters is refused and onRefused is told the length it would
// have had: the box lays out a line as a whole, and a pasted line of many megabytes would
// keep the window busy for minutes. Typing, and everything the program writes, is as in
// any box.
class InputBox : public QPlainTextEdit {
  public:
    using QPlainTextEdit::QPlainTextEdit;
    static constexpr qsizetype inputLimit = qsizetype{1} << 20;
    std::function<void(qsizetype)> onRefused;

  protected:
    void insertFromMimeData(const QMimeData* source) override;
};
