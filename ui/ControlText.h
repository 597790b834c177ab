#pragma once

#include <QString>

#include <string_view>

// Texts of controls and menu items mark their access key with "&" and show one "&" as "&&".
namespace ControlText {

// The text as the program keeps it, with its markers.
QString FromTemplate(std::string_view text);

// The text as shown or read aloud without access keys: "&&" becomes "&", a lone "&" goes.
QString WithoutAccessKey(const QString& text);

// Whether the text marks an access key (a lone "&", not "&&").
bool HasAccessKey(const QString& text);

} // namespace ControlText
