#include "window/fileio.h"

// Apart from the other file functions, which need only QtCore: the report mode reads files
// and never writes a picture.
#include <QBuffer>
#include <QImage>

FileRefusal writePicture(const QString& name, const QImage& image) {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // The format is named: a picture name without ".bmp" must still give a BMP.
        if (!image.save(&buffer, "BMP")) return FileRefusal::unwritable;
    }
    return writeWhole(name, bytes);
}
