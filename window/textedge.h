#pragma once

#include <QString>

#include <string>

class QLineEdit;
class QPlainTextEdit;

// The edge between the program's texts and Qt's text boxes. Reports and typed input are UTF-8
// with CR LF line breaks; the boxes store "\n". The raster holds the cell codes; its box
// shows each code as one clear mark of a monospace font.

QString toBoxText(const std::string& text);
std::string fromBoxText(QString shown);
QString toRasterMarks(const std::string& raster);
std::string fromRasterMarks(const QString& shown);

void setProgramText(QPlainTextEdit* box, const std::string& text);
std::string programText(const QPlainTextEdit* box);
void setRaster(QPlainTextEdit* box, const std::string& raster);
std::string shownRaster(const QPlainTextEdit* box);
void setBoxText(QLineEdit* box, const std::string& text);
