#include "window/form1.h"

#include "files/datafile.h"
#include "window/chartcanvas.h"
#include "window/dialogs.h"
#include "window/fileio.h"

#include <QDate>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

#include <string>

namespace {

QString overwriteQuestion() {
    return Form1::tr("Die Datei ist schon vorhanden, soll sie überschrieben werden ?");
}

// How the save of `Daten` ended.
enum class Saved {
    written,
    failed,    // a name was taken, but the file could not be written
    cancelled, // the dialog was cancelled before any name was declined
    declined,  // the user answered No to the overwrite question, then cancelled
};

Saved saveData(Form1& f) {
    // A value typed but not yet applied is applied first: the file shows it beside its report.
    f.applyTypedValues();
    bool declined = false;
    for (;;) {
        f.CommonDialog2->CancelError = true;
        f.CommonDialog2->Filter = Form1::tr("Dateien (*.stk)|*.stk");
        f.CommonDialog2->FilterIndex = 1;
        if (!f.CommonDialog2->ShowSave()) return declined ? Saved::declined : Saved::cancelled;
        // A name typed without a suffix becomes a data file's, so that the picture of
        // Alles, named by replacing the last three characters, lands beside it.
        if (QFileInfo(f.CommonDialog2->FileName).suffix().isEmpty())
            f.CommonDialog2->FileName += f.CommonDialog2->FileName.endsWith('.')
                                             ? QStringLiteral("stk")
                                             : QStringLiteral(".stk");
        const QString chosen = f.CommonDialog2->FileName;
        f.rememberFolder(chosen);
        // A declined name is not the known one: Alles must not put a picture beside it.
        if (!isOrdinaryFile(chosen) || f.msgBox->askYesNo(overwriteQuestion(), fileNoticeTitle())) {
            f.fileName = chosen;
            break;
        }
        // No: the dialog opens again.
        declined = true;
    }

    const QDate today = QDate::currentDate();
    DataFileContent content;
    content.cells = f.cells;
    content.day = today.day();
    content.month = today.month();
    content.year = today.year();
    content.auswahl = f.Auswahl;
    content.anzeige = f.Anzeige;
    const QLabel* captions[] = {f.Label1, f.Label2, f.Label3, f.Label4, f.Label5};
    const QLineEdit* boxes[] = {f.Text1, f.Text2, f.Text3, f.Text4, f.Text6};
    for (std::size_t k = 0; k < content.parameters.size(); ++k)
        // The file's captions are German in either language, so that files stay exchangeable.
        content.parameters[k] = {Form1::germanCaption(captions[k]).toStdString(),
                                 boxes[k]->text().toStdString()};
    content.report = f.text5();

    const DataFileBytes file = dataFileBytes(content);
    // A save that writes nothing says so: the user must not close the program believing
    // the work is safe.
    QString text =
        Form1::tr("Die Datei %1 konnte nicht gespeichert werden.\n").arg(shownFileName(f.fileName));
    if (file.notANumber >= 0) {
        // The old file stays as it was; the user can put a number in the box and save again.
        text +=
            Form1::tr("Der Wert bei \"%1\" ist keine Zahl.").arg(captions[file.notANumber]->text());
        f.msgBox->tell(text, fileNoticeTitle());
        return Saved::failed;
    }
    const QByteArray bytes(file.bytes.data(), static_cast<qsizetype>(file.bytes.size()));
    if (const FileRefusal why = writeWhole(f.fileName, bytes); why != FileRefusal::none) {
        f.msgBox->tell(text + refusalText(why), fileNoticeTitle());
        return Saved::failed;
    }
    return Saved::written;
}

// The picture of `Alles` beside the data file, under the name fileName gives it.
void savePicture(Form1& f) {
    // No name chosen yet (the first save dialog was cancelled): nothing to name the picture
    // after, and the user asked for nothing to be written.
    // Named from the bytes the data file is spelt with, so a name that is not UTF-8 keeps them.
    const QString picture = fileNameFromBytes(
        QByteArray::fromStdString(pictureName(fileNameBytes(f.fileName).toStdString())));
    if (picture.isEmpty()) return;
    if (sameFile(picture, f.fileName)) {
        // A data file named "....bmp": the picture would replace it.
        f.msgBox->tell(Form1::tr("Das Bild %1 wurde nicht gespeichert, da es die "
                                 "Datendatei gleichen Namens ersetzen würde.")
                           .arg(shownFileName(picture)),
                       fileNoticeTitle());
        return;
    }
    // An earlier picture is the user's work as well. The question names it: it comes right
    // after the data file's, which reads the same otherwise.
    if (isOrdinaryFile(picture) &&
        !f.msgBox->askYesNo(Form1::tr("Das Bild %1 ist schon vorhanden, soll es "
                                      "überschrieben werden ?")
                                .arg(shownFileName(picture)),
                            fileNoticeTitle()))
        return;
    // Bild is a view of the program's own: its picture file holds the cells it shows, as "Bild
    // als PNG" does; every other view's is the chart's kept image.
    const QImage image = f.Anzeige == viewTag::picture ? f.shownPicture() : f.Picture1->image();
    if (const FileRefusal why = writePicture(picture, image); why != FileRefusal::none)
        f.msgBox->tell(Form1::tr("Das Bild %1 konnte nicht gespeichert werden.\n")
                               .arg(shownFileName(picture)) +
                           refusalText(why),
                       fileNoticeTitle());
}

} // namespace

void Form1::Daten() {
    saveData(*this);
}

void Form1::Laden() {
    CommonDialog2->Filter = QStringLiteral("(*.stk)|*.stk"); // the same in every language
    if (!CommonDialog2->ShowOpen()) return;
    fileName = CommonDialog2->FileName;
    rememberFolder(fileName);
    // A failed load is silent and changes nothing but fileName.
    const auto start = readFileStart(fileName, loadLimit);
    if (!start) return;
    const auto loaded = readDataFile(start->bytes, start->cutShort);
    if (!loaded) return;
    cells = loaded->cells;
    Auswahl = loaded->auswahl;
    setImportSource(std::nullopt);
    kennen();
}

void Form1::Alles() {
    const Saved saved = saveData(*this);
    Picture1->setFillStyle(FillStyle::transparent);
    const double w = Picture1->scaleWidth();
    const double h = Picture1->scaleHeight();
    Picture1->drawBox(0, 0, static_cast<float>(0.999 * w), static_cast<float>(0.997 * h));
    // After No to the overwrite question the user wants nothing written over; a cancelled
    // dialog still saves the picture under the name already known.
    if (saved != Saved::declined) savePicture(*this);
    Picture1->setFillStyle(FillStyle::solid);
}
