/*
 * Builds translated phrases about file counts and sizes; MarkedSpaceText embeds the phrase
 * FreedSpaceText makes.
 */
#include "ActionTexts.h"

#include "ActionCommands.h"
#include "ControlText.h"
#include "SizeText.h"

namespace {

// Only a count of exactly 1 takes the singular; 0 and 2 both take `many`.
QString Count(std::string_view one, std::string_view many, std::int64_t count) {
    return ControlText::FromTemplate(count == 1 ? one : many).arg(count);
}

} // namespace

QString FreedSpaceText(std::int64_t files, std::int64_t bytes) {
    return Count(res::kOneFileText, res::kFilesText, files) + QStringLiteral(", ") +
           SizeText(bytes);
}

QString MarkedSpaceText(std::int64_t files, std::int64_t bytes, std::int64_t groups) {
    // One arg call fills both places in a single pass, so inserted text is not searched for
    // markers.
    return ControlText::FromTemplate(res::kMarkedSpaceText)
        .arg(FreedSpaceText(files, bytes), Count(res::kOneGroupText, res::kGroupsText, groups));
}

QString ActionQuestion(std::string_view question, std::int64_t files, std::int64_t bytes) {
    return ControlText::FromTemplate(question).arg(Count(res::kOneFileText, res::kFilesText, files),
                                                   SizeText(bytes));
}
