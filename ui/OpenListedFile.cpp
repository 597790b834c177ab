#include "OpenListedFile.h"

#include "Shell.h"
#include "StatusTexts.h"

void OpenListedFile(const std::string& path) {
    // A scanned path always holds a '/', so no listed file can equal the placeholder.
    if (path == NoOriginalEmptyFile())
        return;
    platform::Shell::OpenFile(path);
}
