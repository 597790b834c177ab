#pragma once

#include "FormatSize.h"

#include <QString>

#include <cstdint>

// A size as the window's own views show it: the text the summary uses, "3.40 GB".
inline QString SizeText(std::int64_t bytes) {
    return QString::fromStdString(FormatSize(bytes));
}
