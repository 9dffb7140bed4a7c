#pragma once

// What window tests share: choosing a menu command as the user does, and a file dialog,
// message box, start question and "Gehe zu" question whose answers the test gives in advance.

#include "window/dialogs.h"
#include "window/form1.h"

#include <QAction>
#include <QFile>
#include <QStringList>
#include <QtTest>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fixture {

// Writes a whole file for a test, failing the test if it cannot.
inline void writeAll(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The cells as the data file writes them: "1" for a one, "0" for a zero.
inline QByteArray ones(const Cells& cells) {
    QByteArray s;
    for (auto c : cells) s += c == codeOne ? '1' : '0';
    return s;
}

// The report the run view gives for these cells, from a window of its own.
inline std::string runReport(const Cells& cells) {
    Form1 g;
    g.cells = cells;
    g.Lauflänge();
    return g.text5();
}

// Bytes read by this process so far, where the system counts them.
inline std::optional<long long> bytesRead() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly)) return std::nullopt;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:")) return line.mid(6).trimmed().toLongLong();
    return std::nullopt;
}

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

// The start question of an import: a start, or nothing for a cancel.
class ScriptedStart : public StartQuestion {
  public:
    struct Call {
        QString fileName;
        long long total;
        bool atLeast;
        long long last;
    };
    std::deque<std::optional<long long>> answers;
    std::vector<Call> calls;

    std::optional<long long> askStart(const QString& fileName, long long total, bool atLeast,
                                      long long last) override {
        calls.push_back({fileName, total, atLeast, last});
        if (answers.empty()) return std::nullopt;
        const std::optional<long long> a = answers.front();
        answers.pop_front();
        return a;
    }
};

// The question of "Gehe zu": a symbol, or nothing for a cancel.
class ScriptedPosition : public PositionQuestion {
  public:
    std::deque<std::optional<long long>> answers;
    std::vector<PositionAsk> calls;

    std::optional<long long> askPosition(const PositionAsk& ask) override {
        calls.push_back(ask);
        if (answers.empty()) return std::nullopt;
        const std::optional<long long> a = answers.front();
        answers.pop_front();
        return a;
    }
};

// The question of how many lines of a file's picture go out: a count, or nothing for a
// cancel; with no answer given, the count proposed.
class ScriptedLines : public LinesQuestion {
  public:
    std::deque<std::optional<long long>> answers;
    std::vector<LinesAsk> calls;

    std::optional<long long> askLines(const LinesAsk& ask) override {
        calls.push_back(ask);
        if (answers.empty()) return ask.most;
        const std::optional<long long> a = answers.front();
        answers.pop_front();
        return a;
    }
};

struct Scripts {
    ScriptedDialog* dialog;
    ScriptedMsgBox* box;
    ScriptedStart* start;
    ScriptedPosition* position;
    ScriptedLines* lines;
};

// Puts a scripted file dialog, message box, start question, "Gehe zu" question and lines
// question into the window; the window owns them.
inline Scripts script(Form1& f) {
    auto dialog = std::make_unique<ScriptedDialog>();
    auto box = std::make_unique<ScriptedMsgBox>();
    auto start = std::make_unique<ScriptedStart>();
    auto position = std::make_unique<ScriptedPosition>();
    auto lines = std::make_unique<ScriptedLines>();
    Scripts s{dialog.get(), box.get(), start.get(), position.get(), lines.get()};
    f.CommonDialog2 = std::move(dialog);
    f.msgBox = std::move(box);
    f.startQuestion = std::move(start);
    f.positionQuestion = std::move(position);
    f.linesQuestion = std::move(lines);
    return s;
}

} // namespace fixture
