#pragma once

#include "SearchOptions.h"
#include "TemplateDialog.h"

#include <optional>
#include <string_view>

class QComboBox;
class QLineEdit;

// The Options dialog: the exclude patterns and the size limits of the next searches. It shows
// the saved options; OK checks what was typed, saves it and closes, or says what is wrong and
// stays open with nothing lost.
class COptionsDlg : public CTemplateDialog {
    Q_OBJECT

public:
    explicit COptionsDlg(QWidget* parent);

    // The options as the dialog opened with them; after OK, as saved.
    CSearchOptions m_options;

    void accept() override;

private:
    struct SizeField {
        QLineEdit* number;
        QComboBox* unit;
    };
    SizeField Field(int numberId, int unitId, std::string_view name) const;
    static void ShowSize(const SizeField& field, std::optional<std::int64_t> size);
    // The size typed, in bytes; false when it is too large.
    static bool ReadSize(const SizeField& field, std::optional<std::int64_t>* size);
    void ShowError(const QString& text);
    // Adds a folder from the folder picker to the protected folders.
    void OnAddProtected();

    SizeField m_min;
    SizeField m_max;
};
