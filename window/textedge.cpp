/*
 * Puts the program's texts and raster into Qt's boxes and reads them back through the conversions
 * of textcodes, and keeps oversized pastes out of the report box.
 */
#include "window/textedge.h"

#include "core/cells.h"

#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextDocument>

void setProgramText(QPlainTextEdit* box, const std::string& text) {
    box->setPlainText(toBoxText(text));
}

// The raw text: toPlainText would turn a typed no-break space (code 160) into a blank.
std::string programText(const QPlainTextEdit* box) {
    return fromBoxText(box->document()->toRawText());
}

void setRaster(QPlainTextEdit* box, const std::string& raster) {
    box->setPlainText(toRasterMarks(raster));
}

std::string shownRaster(const QPlainTextEdit* box) {
    return fromRasterMarks(box->toPlainText());
}

void setBoxText(QLineEdit* box, const std::string& text) {
    box->setText(QString::fromStdString(text));
}

void InputBox::insertFromMimeData(const QMimeData* source) {
    if (source && source->hasText()) {
        const QTextCursor cursor = textCursor();
        // characterCount counts one more than the text, so 100 characters with 10 selected keep
        // 90, and a paste of 5 characters makes 95.
        const qsizetype kept =
            document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart());
        const qsizetype after = kept + source->text().size();
        if (after > inputLimit) {
            if (onRefused) onRefused(after);
            return;
        }
    }
    QPlainTextEdit::insertFromMimeData(source);
}
