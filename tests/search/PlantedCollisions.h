#pragma once

#include "CrcForge.h"
#include "MatchFixture.h"

#include <string>
#include <sys/stat.h>
#include <vector>

// Content number c of files that share one size and one sampled checksum but differ. Up to
// 327680 bytes the checksum covers the whole file and is forged; above, the files differ only
// in the middle, which the sample skips.
inline std::string CollidingContent(std::size_t size, int c) {
    if (size > static_cast<std::size_t>(CCrc32::kSampleSize))
        return c == 0 ? Pattern(size, 99) : Changed(Pattern(size, 99), size / 2 + c);
    return WithCrc(Pattern(size, 100 + static_cast<unsigned>(c)), 0x5EED5EEDu);
}

// One file per character of layout, in that order, named prefix plus its position: 'A' to 'Z'
// are colliding contents of one size, '!' a copy of 'A' that nobody may read (mode 000; only
// unreadable while read permissions are in force), anything else a file of a size its own.
inline std::vector<std::string> WriteLayout(const TempDir& tree, const std::string& layout,
                                            std::size_t size, const std::string& prefix) {
    std::vector<std::string> files;
    for (std::size_t n = 0; n < layout.size(); ++n) {
        const char c = layout[n];
        const std::string name = prefix + std::to_string(n);
        if (c >= 'A' && c <= 'Z') {
            files.push_back(tree.WriteFile(name, CollidingContent(size, c - 'A')));
        } else if (c == '!') {
            files.push_back(tree.WriteFile(name, CollidingContent(size, 0)));
            ::chmod(files.back().c_str(), 0);
        } else {
            files.push_back(tree.WriteFile(name, Pattern(size / 2 + n, static_cast<unsigned>(n))));
        }
    }
    return files;
}
