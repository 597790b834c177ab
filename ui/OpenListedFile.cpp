#include "OpenListedFile.h"

#include "ControlText.h"
#include "CoreTexts.h"
#include "PathText.h"
#include "Shell.h"

void OpenListedFile(const std::string& path) {
    // A scanned path always holds a '/', so no listed file can equal the placeholder.
    if (path == NoOriginalEmptyFile())
        return;
    platform::Shell::OpenFile(path);
}

QString ListedFileText(std::string_view path) {
    return path == kNoOriginalEmptyFileText ? ControlText::FromCore(path)
                                            : platform::PathText::ToDisplay(path);
}
