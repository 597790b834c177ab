#include "PathText.h"

#include <QFile>

namespace platform {

QString PathText::ToDisplay(const std::string& path) {
    return QFile::decodeName(QByteArray(path.data(), qsizetype(path.size())));
}

std::string PathText::FromTyped(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

} // namespace platform
