#include "ControlText.h"

namespace ControlText {

QString FromTemplate(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString WithoutAccessKey(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "&&" gives its second "&", "&A" its "A": either way the character after the marker.
        if (text[i] == u'&' && ++i == text.size())
            break;
        plain += text[i];
    }
    return plain;
}

bool HasAccessKey(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i] == u'&' && text[++i] != u'&')
            return true;
    return false;
}

} // namespace ControlText
