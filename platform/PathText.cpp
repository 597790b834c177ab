#include "PathText.h"

#include <QFile>

#include <unistd.h>

namespace platform {

QString PathText::ToDisplay(const std::string& path) {
    return QFile::decodeName(QByteArray(path.data(), qsizetype(path.size())));
}

std::string PathText::FromTyped(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

bool PathText::Exists(const std::string& path) {
    // Text with a NUL in it would test only the part before it, which is another path.
    if (path.find('\0') != std::string::npos)
        return false;
    return ::access(path.c_str(), F_OK) == 0;
}

} // namespace platform
