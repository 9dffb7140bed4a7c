#include "dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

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
    box.exec();
    reactivate(owner_);
}
