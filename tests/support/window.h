#pragma once

// What window tests share: choosing a menu command as the user does, and a file dialog and
// message box whose answers the test gives in advance.

#include "window/dialogs.h"
#include "window/form1.h"

#include <QAction>
#include <QStringList>
#include <QtTest>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace fixture {

// Triggers the menu action of that objectName, as a click on the menu item does.
inline void choose(Form1& f, const QString& command) {
    auto* action = f.findChild<QAction*>(command);
    QVERIFY2(action, qPrintable(command));
    action->trigger();
}

// The file dialog with answers given in advance: a name, or nothing for a cancel. It
// records how the program had set it up at each call, then spoils the setup, so that a
// second call shows the program set it up again.
class ScriptedDialog : public CommonDialog {
  public:
    struct Call {
        bool save;
        bool cancelError;
        QString filter;
        int filterIndex;
    };
    std::deque<std::optional<QString>> answers;
    std::vector<Call> calls;

    bool ShowSave() override { return answer(true); }
    bool ShowOpen() override { return answer(false); }

  private:
    bool answer(bool save) {
        calls.push_back({save, CancelError, Filter, FilterIndex});
        CancelError = false;
        Filter.clear();
        FilterIndex = 0;
        if (answers.empty()) return false;
        const std::optional<QString> a = answers.front();
        answers.pop_front();
        if (!a) return false;
        FileName = *a;
        return true;
    }
};

// The message box with Yes and No given in advance (No once they run out); it records every
// question and every note with its title.
class ScriptedMsgBox : public MsgBox {
  public:
    std::deque<bool> answers; // Yes is true
    QStringList questions, questionTitles, told, toldTitles;

    bool askYesNo(const QString& text, const QString& title) override {
        questions << text;
        questionTitles << title;
        if (answers.empty()) return false;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    void tell(const QString& text, const QString& title) override {
        told << text;
        toldTitles << title;
    }
};

struct Scripts {
    ScriptedDialog* dialog;
    ScriptedMsgBox* box;
};

// Puts a scripted dialog and message box into the window; the window owns them.
inline Scripts script(Form1& f) {
    auto dialog = std::make_unique<ScriptedDialog>();
    auto box = std::make_unique<ScriptedMsgBox>();
    Scripts s{dialog.get(), box.get()};
    f.CommonDialog2 = std::move(dialog);
    f.msgBox = std::move(box);
    return s;
}

} // namespace fixture
