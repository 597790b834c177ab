#include "ActionTexts.h"

#include "ControlText.h"
#include "FormatSize.h"

namespace {

QString FileCount(std::int64_t files) {
    return ControlText::FromTemplate(files == 1 ? res::kOneFileText : res::kFilesText).arg(files);
}

QString Size(std::int64_t bytes) {
    return QString::fromStdString(FormatSize(bytes));
}

} // namespace

QString FreedSpaceText(std::int64_t files, std::int64_t bytes) {
    return FileCount(files) + QStringLiteral(", ") + Size(bytes);
}

QString ActionQuestion(const res::ActionCommand& command, std::int64_t files, std::int64_t bytes) {
    return ControlText::FromTemplate(command.question).arg(FileCount(files), Size(bytes));
}
