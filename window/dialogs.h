#pragma once

#include <QString>

#include <optional>

class QWidget;

// The common file dialog the file commands work through. ShowSave and ShowOpen answer
// false when the user cancels; with CancelError set the command treats that as a failure.
class CommonDialog {
  public:
    virtual ~CommonDialog() = default;
    virtual bool ShowSave() = 0;
    virtual bool ShowOpen() = 0;

    bool CancelError = false;
    QString Filter;      // "description|pattern"
    int FilterIndex = 1; // counted from 1
    QString FileName;    // the full name of the chosen file
};

// Modal message boxes.
class MsgBox {
  public:
    virtual ~MsgBox() = default;
    // Yes / No with the question icon; true for Yes.
    virtual bool askYesNo(const QString& text, const QString& title) = 0;
    // A report with an OK button.
    virtual void tell(const QString& text, const QString& title) = 0;
};

// The title of every message about typed or pasted input.
QString inputNoticeTitle();

// The question from which symbol an import takes its 4001, asked when the file holds more:
// `total` symbols (at least so many, when `atLeast`: only the file's start was counted), a
// start from 0 to `last`, 0 proposed. Nothing when the user cancels.
class StartQuestion {
  public:
    virtual ~StartQuestion() = default;
    virtual std::optional<long long> askStart(const QString& fileName, long long total,
                                              bool atLeast, long long last) = 0;
};

// The question of "Gehe zu": from which of the imported file's symbols the cells begin, the
// current position proposed. The answer is a symbol from 0 to `symbols` - 1, also when the
// user gave it in bytes (only offered for a file of bytes, `bytes` > 0); nothing when the
// user cancels.
struct PositionAsk {
    QString fileName;
    long long current = 0;
    long long symbols = 0;
    long long last = 0;  // the last position from which 4001 symbols can be taken
    long long bytes = 0; // the file's size for a file of bytes, 0 for a 0/1 text
};
class PositionQuestion {
  public:
    virtual ~PositionQuestion() = default;
    virtual std::optional<long long> askPosition(const PositionAsk& ask) = 0;
};

// The question of "Bild als PNG" for a file's picture: how many lines from the one at the top
// of the box, 1 to `most`. `toEnd` lines are left to the file's end; `most` is that, or fewer
// where a picture would grow beyond mostPixels (`width` cells of `zoom` pixels a line). The
// answer is a count from 1 to `most`; nothing when the user cancels.
struct LinesAsk {
    QString fileName;
    long long topLine = 0; // counted from 0
    long long toEnd = 0;
    long long most = 0;
    int width = 0;
    int zoom = 1;
};
class LinesQuestion {
  public:
    virtual ~LinesQuestion() = default;
    virtual std::optional<long long> askLines(const LinesAsk& ask) = 0;
};

// The real ones, on Qt's dialogs.
class QtCommonDialog : public CommonDialog {
  public:
    explicit QtCommonDialog(QWidget* owner) : owner_(owner) {}
    bool ShowSave() override;
    bool ShowOpen() override;

  private:
    QString qtFilter() const;
    QWidget* owner_;
};

class QtMsgBox : public MsgBox {
  public:
    explicit QtMsgBox(QWidget* owner) : owner_(owner) {}
    bool askYesNo(const QString& text, const QString& title) override;
    void tell(const QString& text, const QString& title) override;

  private:
    QWidget* owner_;
};

class QtStartQuestion : public StartQuestion {
  public:
    explicit QtStartQuestion(QWidget* owner) : owner_(owner) {}
    std::optional<long long> askStart(const QString& fileName, long long total, bool atLeast,
                                      long long last) override;

  private:
    QWidget* owner_;
};

class QtLinesQuestion : public LinesQuestion {
  public:
    explicit QtLinesQuestion(QWidget* owner) : owner_(owner) {}
    std::optional<long long> askLines(const LinesAsk& ask) override;

  private:
    QWidget* owner_;
};

class QtPositionQuestion : public PositionQuestion {
  public:
    explicit QtPositionQuestion(QWidget* owner) : owner_(owner) {}
    std::optional<long long> askPosition(const PositionAsk& ask) override;

  private:
    QWidget* owner_;
};
