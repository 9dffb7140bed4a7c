#include "dialogs.h"

#include "core/numtext.h"
#include "sources/filesource.h"
#include "views/picture.h"
#include "window/fileio.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <functional>

namespace {
// The dialogs' texts are looked up under their own name.
struct Dialoge {
    Q_DECLARE_TR_FUNCTIONS(Dialoge)
};
} // namespace

QString inputNoticeTitle() {
    return Dialoge::tr("Eingabe-Hinweis");
}

QString QtCommonDialog::qtFilter() const {
    // "Dateien (*.stk)|*.stk" becomes Qt's "Dateien (*.stk)"; a pair whose description
    // lacks the pattern gets it added, so the dialog still filters.
    const QStringList parts = Filter.split('|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        const QString pattern = parts[i + 1].trimmed();
        if (!description.contains(pattern)) description += " (" + pattern + ")";
        filters << description;
    }
    return filters.join(";;");
}

namespace {

// Back to the main window once a modal dialog is gone: without a window manager nobody
// else makes it active again, and its menus' access keys would stop working.
void reactivate(QWidget* owner) {
    if (!owner) return;
    owner->raise();
    owner->activateWindow();
}

// A position as typed: decimal or 0x hex, and within the range the question allows. A refusal
// carries its reason; nothing typed is ever read as something else.
struct Checked {
    std::optional<long long> value;
    QString reason;
};

Checked checkPosition(const QString& text, const std::function<QString(long long)>& outside) {
    const PositionEntry entry = readPositionEntry(text.toStdString());
    if (!entry.value) return {std::nullopt, QString::fromStdString(entry.reason)};
    if (const QString why = outside(*entry.value); !why.isEmpty()) return {std::nullopt, why};
    return {entry.value, {}};
}

QString grouped(long long value) {
    return QString::fromStdString(groupedNumber(value));
}

// The line under a position box that says why an entry is not taken. It is never broken,
// so a number stays whole; its line is kept free while there is no reason, and the dialog
// widens when a reason needs it (the layout holds the dialog at least as large as its lines).
QLabel* reasonLine(QWidget* dialog) {
    auto* reason = new QLabel(dialog);
    reason->setObjectName(QStringLiteral("reason"));
    reason->setTextFormat(Qt::PlainText);
    reason->setWordWrap(false);
    reason->setMinimumHeight(reason->fontMetrics().lineSpacing());
    return reason;
}

// OK is on only while the box holds a position that is taken; the reason line follows. The
// answer is the check again when something else changes the meaning of the box.
std::function<void()> followEntry(QLineEdit* box, QLabel* reason, QPushButton* ok,
                                  const std::function<Checked()>& check) {
    auto update = [reason, ok, check] {
        const Checked c = check();
        ok->setEnabled(c.value.has_value());
        reason->setText(c.reason);
    };
    QObject::connect(box, &QLineEdit::textChanged, ok, update);
    update();
    return update;
}

// "Übernehmen" and "Abbrechen", which accept and reject the dialog.
QDialogButtonBox* takeOrCancel(QDialog& dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(Dialoge::tr("&Übernehmen"));
    buttons->button(QDialogButtonBox::Cancel)->setText(Dialoge::tr("&Abbrechen"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

// A question's parts from the top: what it asks, the box with its caption, the reason line
// and the buttons, the dialog at least as large as its lines, so none is cut. Whether it was
// answered; the main window is active again either way.
bool answered(QDialog& dialog, QLabel* text, QFormLayout* form, QLabel* reason,
              QDialogButtonBox* buttons, QWidget* owner) {
    auto* layout = new QVBoxLayout(&dialog);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->addWidget(text);
    layout->addLayout(form);
    layout->addWidget(reason);
    layout->addWidget(buttons);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    reactivate(owner);
    return accepted;
}

} // namespace

bool QtCommonDialog::ShowSave() {
    QString selected;
    const QStringList filters = qtFilter().split(";;");
    if (FilterIndex >= 1 && FilterIndex <= filters.size()) selected = filters[FilterIndex - 1];
    // The program asks its own overwrite question.
    const QString name = QFileDialog::getSaveFileName(owner_, QString(), FileName, qtFilter(),
                                                      &selected, QFileDialog::DontConfirmOverwrite);
    reactivate(owner_);
    if (name.isEmpty()) return false;
    FileName = name;
    return true;
}

bool QtCommonDialog::ShowOpen() {
    QString selected;
    const QString name =
        QFileDialog::getOpenFileName(owner_, QString(), FileName, qtFilter(), &selected);
    reactivate(owner_);
    if (name.isEmpty()) return false;
    FileName = name;
    return true;
}

bool QtMsgBox::askYesNo(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, owner_);
    // The text names files, and a name may look like markup.
    box.setTextFormat(Qt::PlainText);
    QAbstractButton* yes = box.button(QMessageBox::Yes);
    yes->setText(Dialoge::tr("&Ja"));
    box.button(QMessageBox::No)->setText(Dialoge::tr("&Nein"));
    // Y answers Yes as well, for hands used to English dialogs (in English it is the access key).
    auto* y = new QShortcut(QKeySequence(Qt::Key_Y), &box);
    QObject::connect(y, &QShortcut::activated, yes, &QAbstractButton::click);
    const bool answer = box.exec() == QMessageBox::Yes;
    reactivate(owner_);
    return answer;
}

void QtMsgBox::tell(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, owner_);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    reactivate(owner_);
}

std::optional<long long> QtStartQuestion::askStart(const QString& fileName, long long total,
                                                   bool atLeast, long long last) {
    QDialog dialog(owner_);
    dialog.setObjectName(QStringLiteral("startQuestion"));
    dialog.setWindowTitle(Dialoge::tr("Importieren"));
    auto* text = new QLabel(Dialoge::tr("Die Datei %1 enthält%2%3 Symbole (Nullen und Einsen).\n"
                                        "Die Folge übernimmt 4001 davon. Ab welchem Symbol?\n"
                                        "Möglich sind 0 bis%4.")
                                .arg(shownFileName(fileName),
                                     atLeast ? Dialoge::tr(" mindestens") : QString(),
                                     QString::fromStdString(numText(static_cast<double>(total))),
                                     QString::fromStdString(numText(static_cast<double>(last)))),
                            &dialog);
    text->setTextFormat(Qt::PlainText); // the file's name is shown as it is, markup or not
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* box = new QLineEdit(QStringLiteral("0"), &dialog);
    box->setObjectName(QStringLiteral("start"));
    box->selectAll();
    auto* reason = reasonLine(&dialog);
    auto* buttons = takeOrCancel(dialog);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);

    // Only a start from which 4001 symbols can be taken is accepted, decimal or 0x hex.
    auto check = [box, last] {
        return checkPosition(box->text(), [last](long long v) {
            return v > last ? Dialoge::tr("Möglich sind 0 bis%1.")
                                  .arg(QString::fromStdString(numText(static_cast<double>(last))))
                            : QString();
        });
    };
    followEntry(box, reason, ok, check);

    auto* form = new QFormLayout;
    auto* caption = new QLabel(Dialoge::tr("&Start ="), &dialog);
    caption->setBuddy(box);
    form->addRow(caption, box);
    if (!answered(dialog, text, form, reason, buttons, owner_)) return std::nullopt;
    return check().value;
}

std::optional<long long> QtPositionQuestion::askPosition(const PositionAsk& ask) {
    QDialog dialog(owner_);
    dialog.setObjectName(QStringLiteral("positionQuestion"));
    dialog.setWindowTitle(Dialoge::tr("Gehe zu"));
    const QString size =
        ask.bytes > 0 ? Dialoge::tr(" (%1 Byte)").arg(grouped(ask.bytes)) : QString();
    // A file of more than 2^60 bytes holds more symbols than the program can number.
    const bool beyondCount = ask.bytes > ask.symbols / 8;
    auto* text = new QLabel(
        (beyondCount ? Dialoge::tr("Die Datei %1 hält mehr Zeichen, als das Programm zählen "
                                   "kann%3; erreichbar sind die ersten %2.\n"
                                   "Ab welcher Stelle nimmt die Folge ihre 4001 Zeichen?\n"
                                   "Ab %4 sind es die letzten 4001 davon.")
                     : Dialoge::tr("Die Datei %1 hält %2 Zeichen%3.\n"
                                   "Ab welcher Stelle nimmt die Folge ihre 4001 Zeichen?\n"
                                   "Ab %4 sind es die letzten 4001 der Datei."))
            .arg(QDir::toNativeSeparators(ask.fileName), grouped(ask.symbols), size,
                 grouped(ask.last)),
        &dialog);
    text->setTextFormat(Qt::PlainText);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* box = new QLineEdit(QString::number(ask.current), &dialog);
    box->setObjectName(QStringLiteral("position"));
    box->setToolTip(Dialoge::tr("Dezimal oder hexadezimal mit 0x davor, etwa 0x4000"));
    box->selectAll();
    auto* inSymbols = new QRadioButton(Dialoge::tr("&Zeichen"), &dialog);
    inSymbols->setObjectName(QStringLiteral("Zeichen"));
    inSymbols->setChecked(true);
    auto* inBytes = new QRadioButton(Dialoge::tr("&Byte"), &dialog);
    inBytes->setObjectName(QStringLiteral("Byte"));
    // A 0/1 text has one symbol a digit, so a byte is no measure of it.
    inBytes->setEnabled(ask.bytes > 0);
    auto* reason = reasonLine(&dialog);
    auto* buttons = takeOrCancel(dialog);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);

    // Any place inside the file is taken; one behind the last start shows the last 4001. The
    // symbols of a file are counted up to the largest number the program holds; bytes further
    // on (a file of more than 2^60 bytes) have no number and are refused as such.
    auto check = [box, inBytes, ask]() -> Checked {
        const bool bytes = inBytes->isChecked();
        const QString unit = bytes ? Dialoge::tr("Byte") : Dialoge::tr("Zeichen");
        const long long reachable = bytes ? ask.symbols / 8 : ask.symbols;
        const bool tooLarge = ask.bytes > ask.symbols / 8;
        Checked c = checkPosition(box->text(), [&](long long v) {
            const long long end = bytes ? ask.bytes : ask.symbols;
            if (v < end && v < reachable) return QString();
            if (tooLarge && (bytes ? v < end : true))
                return Dialoge::tr("So weit hinten kann das Programm keine Stelle ansprechen; "
                                   "möglich sind 0 bis %1 %2.")
                    .arg(grouped(reachable - 1), unit);
            return Dialoge::tr("Die Datei hält nur %1 %2; möglich sind 0 bis %3.")
                .arg(grouped(end), unit, grouped(end - 1));
        });
        if (c.value && bytes) *c.value *= 8;
        return c;
    };
    const auto recheck = followEntry(box, reason, ok, check);
    QObject::connect(inBytes, &QRadioButton::toggled, ok, recheck);

    auto* units = new QHBoxLayout;
    units->addWidget(inSymbols);
    units->addWidget(inBytes);
    units->addStretch();
    auto* form = new QFormLayout;
    auto* caption = new QLabel(Dialoge::tr("&Stelle ="), &dialog);
    caption->setBuddy(box);
    form->addRow(caption, box);
    form->addRow(QString(), units);
    if (!answered(dialog, text, form, reason, buttons, owner_)) return std::nullopt;
    return check().value;
}

std::optional<long long> QtLinesQuestion::askLines(const LinesAsk& ask) {
    QDialog dialog(owner_);
    dialog.setObjectName(QStringLiteral("linesQuestion"));
    dialog.setWindowTitle(Dialoge::tr("Bild als PNG"));
    QString told =
        Dialoge::tr("Das Bild der Datei %1 wird ab Zeile %2 gespeichert; bis zum "
                    "Ende der Datei sind es %3 Zeilen.")
            .arg(shownFileName(ask.fileName), grouped(ask.topLine + 1), grouped(ask.toEnd));
    if (ask.most < ask.toEnd)
        told +=
            Dialoge::tr("\nEin Bild hält höchstens %1 Bildpunkte, bei %2 Zellen zu %3 "
                        "Bildpunkten also %4 Zeilen.")
                .arg(grouped(mostPixels), grouped(ask.width), grouped(ask.zoom), grouped(ask.most));
    told += Dialoge::tr("\nWie viele Zeilen soll es haben?");
    auto* text = new QLabel(told, &dialog);
    text->setTextFormat(Qt::PlainText);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* box = new QLineEdit(QString::number(ask.most), &dialog);
    box->setObjectName(QStringLiteral("lines"));
    box->selectAll();
    auto* reason = reasonLine(&dialog);
    auto* buttons = takeOrCancel(dialog);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);

    auto check = [box, ask] {
        return checkPosition(box->text(), [&ask](long long v) {
            if (v >= 1 && v <= ask.most) return QString();
            return Dialoge::tr("Möglich sind 1 bis %1 Zeilen.").arg(grouped(ask.most));
        });
    };
    followEntry(box, reason, ok, check);

    auto* form = new QFormLayout;
    auto* caption = new QLabel(Dialoge::tr("&Zeilen ="), &dialog);
    caption->setBuddy(box);
    form->addRow(caption, box);
    if (!answered(dialog, text, form, reason, buttons, owner_)) return std::nullopt;
    return check().value;
}
