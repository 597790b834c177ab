#pragma once

#include <clocale>
#include <string>

// Switches the C library to a locale whose decimal separator is a comma for as long as it
// lives, as the toolkit does at start-up for a German user. scripts/test builds the locale
// where it is missing; without it the tests that need one skip.
class CommaLocale {
public:
    static constexpr const char* kName = "de_DE.UTF-8";

    CommaLocale() : m_previous(std::setlocale(LC_ALL, nullptr)) {
        m_active = std::setlocale(LC_ALL, kName) != nullptr &&
                   std::string(std::localeconv()->decimal_point) == ",";
    }
    ~CommaLocale() { std::setlocale(LC_ALL, m_previous.c_str()); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool Active() const { return m_active; }
    static std::string Missing() {
        return std::string("the locale ") + kName +
               " is not installed (scripts/test builds it with localedef)";
    }

private:
    std::string m_previous;
    bool m_active = false;
};
