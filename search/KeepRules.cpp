/*
 * Picks a group's keeper as an index into the span of copies, working on a list of candidate
 * indexes that each stage may shrink but never empties. The list stays in the order found, which
 * lets the last stage settle ties by position alone. KeepRuleOfName turns a rule's name into the
 * value that ChooseKeeper passes on to Beats.
 */
#include "KeepRules.h"

#include "PathTrim.h"
#include "ProtectedFolders.h"

namespace {

bool AtOrBelow(std::string_view path, std::string_view folder) {
    // Trimmed, "/a/" matches "/a" itself as well as "/a/b", while the '/' test keeps "/ab" out.
    folder = WithoutTrailingSlashes(folder);
    return path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '/');
}

// Whether copy a beats copy b under the rule; neither does for a tie.
bool Beats(KeepRule rule, const CMatchedFile& a, const CMatchedFile& b) {
    switch (rule) {
    case KeepRule::Oldest:
        return a.status.mtimeNs < b.status.mtimeNs;
    case KeepRule::Newest:
        return a.status.mtimeNs > b.status.mtimeNs;
    case KeepRule::Shortest:
        return a.path.size() < b.path.size();
    case KeepRule::Longest:
        return a.path.size() > b.path.size();
    case KeepRule::First:
        break;
    }
    return false;
}

} // namespace

std::size_t ChooseKeeper(std::span<const CMatchedFile> copies, const CKeepChoice& choice,
                         const CProtectedFolders& protect) {
    std::vector<std::size_t> candidates;
    for (std::size_t c = 0; c < copies.size(); ++c)
        if (protect.CoversPath(copies[c].path))
            candidates.push_back(c);
    if (candidates.empty())
        for (std::size_t c = 0; c < copies.size(); ++c)
            candidates.push_back(c);
    for (const std::string& folder : choice.below) {
        std::vector<std::size_t> below;
        for (const std::size_t c : candidates)
            if (AtOrBelow(copies[c].path, folder))
                below.push_back(c);
        // A folder that holds no candidate is passed over, so a preference can never outweigh
        // protection or leave nothing to choose from.
        if (!below.empty()) {
            candidates.swap(below);
            break;
        }
    }
    // Candidates are empty only when copies is empty; the 0 returned then is no valid index.
    std::size_t keeper = candidates.empty() ? 0 : candidates.front();
    // Beats is strict, so with Oldest and times 5, 3, 3 the keeper moves from 0 to 1 and stays
    // there.
    for (const std::size_t c : candidates)
        if (Beats(choice.rule, copies[c], copies[keeper]))
            keeper = c;
    return keeper;
}

bool KeepRuleOfName(std::string_view name, KeepRule& rule) {
    constexpr struct {
        std::string_view name;
        KeepRule rule;
    } kNames[] = {{"first", KeepRule::First},
                  {"oldest", KeepRule::Oldest},
                  {"newest", KeepRule::Newest},
                  {"shortest", KeepRule::Shortest},
                  {"longest", KeepRule::Longest}};
    for (const auto& entry : kNames)
        if (entry.name == name) {
            // Written only on a match; an unknown name leaves the caller's rule as it was.
            rule = entry.rule;
            return true;
        }
    return false;
}
