/*
 * Tests the table of action commands and the texts made from it. Questions are looked up through
 * the table by action, so a wrong row shows up as a wrong text.
 */
#include "ActionCommands.h"
#include "ActionTexts.h"

#include <gtest/gtest.h>

namespace {

TEST(ActionCommands, QuestionsNameWhatTheCommandFrees) {
    const auto question = [](ReclaimAction action, std::int64_t files, std::int64_t bytes) {
        for (const res::ActionCommand& row : res::kActionCommands)
            if (row.action == action)
                return ActionQuestion(row.question, files, bytes);
        // An action without a row gives an empty text, which fails the comparison.
        return QString();
    };
    // Units step by 1024: 3565158 / 1048576 is 3.40. Only a count of 1 takes the singular; 0 files
    // is plural.
    EXPECT_EQ(FreedSpaceText(12, 3565158), "12 files, 3.40 MB");
    EXPECT_EQ(FreedSpaceText(1, 0), "1 file, 0.00 bytes");
    EXPECT_EQ(question(ReclaimAction::Trash, 12, 3565158), "Move 12 files (3.40 MB) to the trash?");
    EXPECT_EQ(question(ReclaimAction::HardLink, 1, 1024),
              "Replace 1 file (1.00 KB) with hard links?");
    EXPECT_EQ(question(ReclaimAction::Clone, 0, 0), "Replace 0 files (0.00 bytes) with clones?");
}

// Every command names its own action once, and only these commands are action commands.
TEST(ActionCommands, EachCommandHasOneAction) {
    for (const res::ActionCommand& row : res::kActionCommands) {
        // Addresses are compared, so the lookup has to return the table's own row.
        ASSERT_EQ(res::ActionCommandOf(row.command), &row);
        int same = 0;
        for (const res::ActionCommand& other : res::kActionCommands)
            same += other.action == row.action ? 1 : 0;
        EXPECT_EQ(same, 1) << row.menuText;
    }
    EXPECT_EQ(res::ActionCommandOf(res::ID_RESULTS_DELETE_ALL), nullptr);
}

} // namespace
