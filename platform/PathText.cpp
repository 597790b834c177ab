/*
 * Converts paths between bytes and Qt text, and extracts the bytes from local file URLs.
 */
#include "PathText.h"

#include <QFile>

namespace platform {

QString PathText::ToDisplay(std::string_view path) {
    // Borrows the bytes without copying; the decoded text no longer refers to them.
    return QFile::decodeName(QByteArray::fromRawData(path.data(), qsizetype(path.size())));
}

std::string PathText::FromTyped(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

std::optional<std::string> PathText::FromLocalUrl(const QUrl& url) {
    const QString host = url.host();
    if (!url.isLocalFile() || !(host.isEmpty() || host == QLatin1String("localhost")))
        return std::nullopt;
    // Stays percent-encoded until decoded to bytes, so "%FF" becomes the single byte 0xFF.
    const QByteArray path =
        QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    if (path.isEmpty())
        return std::nullopt;
    return path.toStdString();
}

} // namespace platform
