/*
 * Translates template and core texts under separate contexts and interprets their "&" markers.
 */
#include "ControlText.h"

#include <QCoreApplication>

#include <string>

namespace ControlText {

QString FromTemplate(std::string_view text) {
    // The copy supplies the terminating null that translate needs and a string_view may lack.
    return QCoreApplication::translate("Window", std::string(text).c_str());
}

QString FromCore(std::string_view text) {
    return QCoreApplication::translate("Core", std::string(text).c_str());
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
    // The inner ++i skips a whole "&&" pair: "A && &B" is true, "A && B" false. A final lone "&"
    // marks nothing.
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i] == u'&' && text[++i] != u'&')
            return true;
    return false;
}

} // namespace ControlText
