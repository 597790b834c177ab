#pragma once

#include <QString>

#include <string>
#include <string_view>

// Opens a file of the result records with its associated program. An empty file's record
// holds a text, not a path, where an original would stand; that text is never handed to the
// shell, which would take it as a file of that name in the current folder (and start it, if
// it were a program). Nothing is reported either way.
void OpenListedFile(const std::string& path);

// A path of the result records as the window shows it; the empty file's text in the user's
// language.
QString ListedFileText(std::string_view path);
