#include "OpenListedFile.h"

#include "CoreTexts.h"
#include "Shell.h"

void OpenListedFile(const std::string& path) {
    // A scanned path always holds a '/', so no listed file can equal the placeholder.
    if (path == NoOriginalEmptyFile())
        return;
    platform::Shell::OpenFile(path);
}
