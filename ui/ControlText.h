#pragma once

#include <QString>

#include <string_view>

// Texts of controls and menu items mark their access key with "&" and show one "&" as "&&".
namespace ControlText {

// One of the window's texts (marked TRANSLATABLE("Window", ...) in res/) in the user's language,
// with its markers; as it is where no translation is loaded.
QString FromTemplate(std::string_view text);
// One of the core's fixed texts (marked TRANSLATABLE("Core", ...)) in the user's language.
QString FromCore(std::string_view text);

// The text as shown or read aloud without access keys: "&&" becomes "&", a lone "&" goes.
QString WithoutAccessKey(const QString& text);

// Whether the text marks an access key (a lone "&", not "&&").
bool HasAccessKey(const QString& text);

} // namespace ControlText
