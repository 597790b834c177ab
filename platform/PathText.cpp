#include "PathText.h"

#include <QFile>

namespace platform {

QString PathText::ToDisplay(std::string_view path) {
    return QFile::decodeName(QByteArray::fromRawData(path.data(), qsizetype(path.size())));
}

std::string PathText::FromTyped(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

} // namespace platform
