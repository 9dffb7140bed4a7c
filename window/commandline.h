#pragma once

#include "window/language.h"

#include <QByteArray>
#include <QStringList>

#include <optional>
#include <vector>

class Form1;

// The command line, sorted before Qt sees it. Qt takes its own options (-style, -platform,
// -reverse, ...) out of argv when the application is built, and would take a file named like
// one of them as well. So Qt is handed only the arguments that may be its options: every name
// after "--", and every argument that names something in the file system, stays with the
// program, as the bytes the file system spells it with.
class CommandLine {
  public:
    // argv must outlive the object, as it does in main.
    CommandLine(int argc, char* argv[]);

    // For QApplication, which takes its options out of them; they live as long as this object.
    int& qtArgc() { return qtArgc_; }
    char** qtArgv() { return qtArgv_.data(); }

    // The files named, in the order given, once Qt has taken its options: the names kept for
    // the program and whatever Qt left (an option Qt does not know is the name of a file
    // that is not there).
    QStringList files() const;

    // The first option that is neither Qt's nor the name of anything in the file system, as
    // given ("-h", "--frobnicate"); empty when there is none.
    const QByteArray& unknownOption() const { return unknown_; }

    // The language "--lang=de" or "--lang=en" chooses for this run; nothing when none is given.
    // Any other name after "--lang=" is an unknown option.
    std::optional<Language> language() const { return language_; }

    // Whether the window can have a display: one named in the environment or a platform
    // chosen for Qt. Where the system always has one, always.
    bool displayNamed() const;

  private:
    int argc_;
    char** argv_;
    std::vector<int> kept_;     // positions in argv of the names kept for the program
    std::vector<char*> qtArgv_; // argv[0] and what may be Qt's, then a null pointer
    int qtArgc_ = 0;
    QByteArray unknown_;
    bool platformGiven_ = false;
    std::optional<Language> language_;
};

// The language the window starts in: the one the command line names, else the one the reader
// chose in the window before, else German. The system's locale never chooses.
Language startLanguage(const CommandLine& line);

// The one line that tells the window has no display, and points to the report mode:
// `named` whether one was named in the environment at all.
QByteArray noDisplayMessage(bool named);

// What the window does with the files of the command line: it opens the first; more are
// not opened, and one message names them.
void openFromCommandLine(Form1& f, const QStringList& files);
