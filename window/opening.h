#pragma once

#include "core/cells.h"
#include "core/tag.h"
#include "sources/filesource.h"

#include <QString>

#include <optional>

class StartQuestion;

// A file opened as a source: its cells and what they came from, or why not. The window and
// the report mode open files through these alone, so both refuse a file with one message.
struct OpenedSource {
    Cells cells{};
    Tag auswahl;
    std::optional<FileSource> source; // an imported file; nothing for a data file
};
struct Opening {
    std::optional<OpenedSource> opened;
    QString refusal; // the message's whole text; empty when the user cancelled the start
};

// Any file by the reading rules of an import; a file of more than 4001 symbols asks from
// which one the cells begin. Reads only QtCore's files: no widget, no display.
Opening importAnyFile(const QString& name, StartQuestion& question, BitOrder order);

// A data file (*.stk) as "Laden" takes it, for a file opened from outside.
Opening loadDataFile(const QString& name);

// Whether a file opened from outside is a data file (by its name) rather than an import.
bool isDataFileName(const QString& name);
