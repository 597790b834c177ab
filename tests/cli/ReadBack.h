#pragma once

// corvena-cli's machine formats read back as a program would read them.
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Rows = std::vector<std::vector<std::string>>;

// RFC 4180: each record ends in CR LF; a field is quoted when it must be, a quote inside a
// quoted field is doubled, and a quoted field may hold line breaks. Fails the test on anything
// else.
inline Rows ReadCsv(const std::string& text) {
    Rows rows(1, std::vector<std::string>(1));
    std::size_t at = 0;
    while (at < text.size()) {
        std::string& field = rows.back().back();
        if (text[at] == '"' && field.empty()) {
            const std::size_t start = at;
            for (++at;; ++at) {
                if (at >= text.size()) {
                    ADD_FAILURE() << "unclosed quote at " << start;
                    return rows;
                }
                if (text[at] == '"' && at + 1 < text.size() && text[at + 1] == '"')
                    field += text[++at];
                else if (text[at] == '"')
                    break;
                else
                    field += text[at];
            }
            ++at;
            if (at < text.size() && text[at] != ',' && text[at] != '\r')
                ADD_FAILURE() << "text after a closing quote at " << at;
            continue;
        }
        if (text[at] == ',') {
            rows.back().emplace_back();
        } else if (text.compare(at, 2, "\r\n") == 0) {
            ++at;
            if (at + 1 < text.size())
                rows.emplace_back(1);
        } else if (text[at] == '"' || text[at] == '\r' || text[at] == '\n') {
            ADD_FAILURE() << "unquoted quote or line break at " << at;
        } else {
            field += text[at];
        }
        ++at;
    }
    EXPECT_TRUE(text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0);
    return rows;
}

// Undoes the \\ and \xHH of a csv field.
inline std::string Unescape(const std::string& field) {
    std::string bytes;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            bytes += field[i];
        } else if (field.compare(i, 2, "\\\\") == 0) {
            bytes += '\\';
            ++i;
        } else if (field.compare(i, 2, "\\x") == 0 && i + 3 < field.size()) {
            bytes += static_cast<char>(std::stoi(field.substr(i + 2, 2), nullptr, 16));
            i += 3;
        } else {
            ADD_FAILURE() << "unknown escape in " << field;
        }
    }
    return bytes;
}

// A json string back to the bytes it stands for: \udcHH is the byte HH, as with Python's
// surrogateescape.
inline std::string Bytes(const QString& text) {
    std::string bytes;
    QString run;
    for (const QChar c : text) {
        if (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF) {
            bytes += run.toUtf8().toStdString();
            run.clear();
            bytes += static_cast<char>(c.unicode() - 0xDC00);
        } else {
            run += c;
        }
    }
    return bytes + run.toUtf8().toStdString();
}

inline QJsonObject ReadJson(const std::string& text) {
    QJsonParseError error{};
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray(text.data(), qsizetype(text.size())), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << text;
    EXPECT_TRUE(doc.isObject());
    return doc.object();
}
