#include "dialogs.h"

#include "core/numtext.h"
#include "window/fileio.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QVBoxLayout>

QString inputNoticeTitle() {
    return QStringLiteral("Eingabe-Hinweis");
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
    yes->setText(QStringLiteral("&Ja"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Nein"));
    // Y answers Yes as well, for hands used to English dialogs.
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
    dialog.setWindowTitle(QStringLiteral("Importieren"));
    auto* text = new QLabel(QStringLiteral("Die Datei %1 enthält%2%3 Symbole (Nullen und Einsen).\n"
                                           "Die Folge übernimmt 4001 davon. Ab welchem Symbol?\n"
                                           "Möglich sind 0 bis%4.")
                                .arg(shownFileName(fileName),
                                     atLeast ? QStringLiteral(" mindestens") : QString(),
                                     QString::fromStdString(numText(static_cast<double>(total))),
                                     QString::fromStdString(numText(static_cast<double>(last)))),
                            &dialog);
    text->setTextFormat(Qt::PlainText); // the file's name is shown as it is, markup or not
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* box = new QLineEdit(QStringLiteral("0"), &dialog);
    box->setObjectName(QStringLiteral("start"));
    box->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,18}")), box));
    box->selectAll();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setText(QStringLiteral("&Übernehmen"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Abbrechen"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    // Only a start from which 4001 symbols can be taken is accepted.
    auto value = [box, last]() -> std::optional<long long> {
        bool fine = false;
        const long long v = box->text().toLongLong(&fine);
        if (!fine || v < 0 || v > last) return std::nullopt;
        return v;
    };
    QObject::connect(box, &QLineEdit::textChanged, ok,
                     [ok, value] { ok->setEnabled(value().has_value()); });

    auto* form = new QFormLayout;
    auto* caption = new QLabel(QStringLiteral("&Start ="), &dialog);
    caption->setBuddy(box);
    form->addRow(caption, box);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(text);
    layout->addLayout(form);
    layout->addWidget(buttons);

    const bool accepted = dialog.exec() == QDialog::Accepted;
    reactivate(owner_);
    if (!accepted) return std::nullopt;
    return value();
}
