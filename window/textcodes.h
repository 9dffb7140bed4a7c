#pragma once

#include <QString>

#include <string>

// The program's texts as Qt's boxes show them, and back, needing only QtCore (the report mode
// prints them so). Reports and typed input are UTF-8 with CR LF line breaks; the boxes store
// "\n". The raster holds the cell codes; its box shows each code as one clear mark of a
// monospace font.
QString toBoxText(const std::string& text);
std::string fromBoxText(QString shown);
QString toRasterMarks(const std::string& raster);
std::string fromRasterMarks(const QString& shown);
