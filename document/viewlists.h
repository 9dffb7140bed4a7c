#pragma once

#include <string>

// The lists of views that the program and its package show, made from the registrations so
// that a new view appears in all of them. Built into the program (--help) and into the small
// generator that writes the manual page, the bash completion and the package description at
// build time (tools/view_lists.cpp).

// --help's lines: "  TAG  summary", one a view.
std::string helpViewList();
// The manual page's entries (man(7): .TP, the tag in bold, the summary).
std::string manViewList();
// The tags, separated by blanks, as the completion offers them.
std::string tagList();
// The package's long description, its list of views included, in lines of at most 72
// characters.
std::string packageDescription();
