/*
 * Loads the saved search options into the dialog's controls and, on OK, turns what was typed back
 * into options. accept() builds a separate CSearchOptions, checks it part by part and returns at
 * the first problem, so m_options changes and the dialog closes only after Save has succeeded.
 * Sizes pass through ShowSize and ReadSize, which convert between bytes and a number with a unit.
 */
#include "OptionsDlg.h"

#include "ControlText.h"
#include "ExcludePattern.h"
#include "FolderBrowser.h"
#include "MessageBox.h"
#include "PathText.h"
#include "ResourceIds.h"
#include "Strings.h"
#include "TextEscapes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <charconv>
#include <limits>

namespace {

constexpr int kUnitCount = int(std::size(res::kSizeUnits));

// Bytes in one of unit i: 1024 to the power i.
std::int64_t UnitBytes(int unit) {
    // Unit 0 gives 1 byte and unit 2 gives 1 << 20 = 1,048,576. The shift is done in 64 bits, so
    // units up to 6 fit.
    return std::int64_t(1) << (10 * unit);
}

} // namespace

COptionsDlg::COptionsDlg(QWidget* parent)
    : CTemplateDialog(res::kOptionsTemplate, parent), m_options(CSearchOptions::Load()),
      m_min(Field(res::IDC_OPTIONS_MIN_SIZE, res::IDC_OPTIONS_MIN_UNIT, res::kMinimumSizeName)),
      m_max(Field(res::IDC_OPTIONS_MAX_SIZE, res::IDC_OPTIONS_MAX_UNIT, res::kMaximumSizeName)) {
    auto* patterns = DlgItem<QPlainTextEdit>(res::IDC_OPTIONS_EXCLUDE);
    // The prompt above the patterns names them for screen readers.
    patterns->setAccessibleName(ControlText::FromTemplate(res::kOptionsTemplate.controls[0].text));
    patterns->setPlainText(m_options.excludePatterns.join(QLatin1Char('\n')));
    // Field has filled the unit boxes by now; without their items ShowSize could not select a
    // unit.
    ShowSize(m_min, m_options.minSize);
    ShowSize(m_max, m_options.maxSize);
    DlgItem<QCheckBox>(res::IDC_OPTIONS_ONE_FILE_SYSTEM)->setChecked(m_options.oneFileSystem);
    auto* folders = DlgItem<QPlainTextEdit>(res::IDC_OPTIONS_PROTECTED);
    folders->setAccessibleName(ControlText::FromTemplate(res::kProtectedFoldersName));
    folders->setPlainText(m_options.protectedFolders.join(QLatin1Char('\n')));
    connect(DlgItem<QPushButton>(res::IDC_OPTIONS_ADD_PROTECTED), &QPushButton::clicked, this,
            &COptionsDlg::OnAddProtected);
    patterns->setFocus();
}

// Called from the constructor's initialiser list, so it relies only on the controls the base class
// has already made. The units are added in the order of kSizeUnits, which makes a combo box index
// the power of 1024 that UnitBytes takes.
COptionsDlg::SizeField COptionsDlg::Field(int numberId, int unitId, std::string_view name) const {
    const SizeField field{DlgItem<QLineEdit>(numberId), DlgItem<QComboBox>(unitId)};
    for (std::string_view unit : res::kSizeUnits)
        field.unit->addItem(ControlText::FromTemplate(unit));
    field.number->setAccessibleName(ControlText::FromTemplate(name));
    field.unit->setAccessibleName(ControlText::FromTemplate(name) + QLatin1Char(' ') +
                                  ControlText::FromTemplate(res::kSizeUnitName));
    return field;
}

void COptionsDlg::ShowSize(const SizeField& field, std::optional<std::int64_t> size) {
    // The largest unit the size is a whole number of; KB for an empty field.
    int unit = 1;
    if (size) {
        unit = 0;
        // 3,145,728 bytes divides evenly by units 1 and 2 and is shown as 3 of unit 2, while 1,536
        // stays as it is in unit 0. Zero divides by every unit, so the first test keeps it in unit
        // 0.
        while (*size != 0 && unit + 1 < kUnitCount && *size % UnitBytes(unit + 1) == 0)
            ++unit;
        field.number->setText(QString::number(*size / UnitBytes(unit)));
    }
    field.unit->setCurrentIndex(unit);
}

bool COptionsDlg::ReadSize(const SizeField& field, std::optional<std::int64_t>* size) {
    const std::string digits = field.number->text().toStdString();
    // An empty field is valid and gives an empty optional, which is different from a typed 0.
    if (digits.empty()) {
        size->reset();
        return true;
    }
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    const std::int64_t unit = UnitBytes(field.unit->currentIndex());
    // The number must use up the whole text, so "12a" is refused. Dividing the maximum by the unit
    // tests the product before it is computed, as a signed overflow would be undefined: with unit
    // 2 the largest number accepted is 8,796,093,022,207.
    if (error != std::errc() || end != digits.data() + digits.size() || number < 0 ||
        number > std::numeric_limits<std::int64_t>::max() / unit)
        return false;
    *size = number * unit;
    return true;
}

void COptionsDlg::accept() {
    CSearchOptions typed;
    const QStringList lines =
        DlgItem<QPlainTextEdit>(res::IDC_OPTIONS_EXCLUDE)->toPlainText().split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        // Empty lines, such as the one split() gives after a final newline, are skipped rather
        // than checked as patterns.
        if (line.isEmpty())
            continue;
        const std::string pattern = line.toStdString();
        if (const std::string_view problem = ExcludePatternProblem(pattern); !problem.empty()) {
            ShowError(ControlText::FromTemplate(res::kPatternRefusedText) +
                      QString::fromStdString(" \"" + EscapeForLine(pattern) + "\": ") +
                      ControlText::FromCore(problem) + QLatin1Char('.'));
            return;
        }
        typed.excludePatterns.append(line);
    }
    if (!ReadSize(m_min, &typed.minSize) || !ReadSize(m_max, &typed.maxSize)) {
        ShowError(ControlText::FromTemplate(res::kSizeTooLargeText));
        return;
    }
    // Both sizes are in bytes here, so limits typed in different units compare correctly. Equal
    // limits pass, and a limit left empty is not compared.
    if (typed.minSize && typed.maxSize && *typed.minSize > *typed.maxSize) {
        ShowError(ControlText::FromTemplate(res::kSizesCrossText));
        return;
    }
    typed.oneFileSystem = DlgItem<QCheckBox>(res::IDC_OPTIONS_ONE_FILE_SYSTEM)->isChecked();
    const QStringList folders =
        DlgItem<QPlainTextEdit>(res::IDC_OPTIONS_PROTECTED)->toPlainText().split(QLatin1Char('\n'));
    for (const QString& folder : folders) {
        if (folder.isEmpty())
            continue;
        // A fresh CProtectedFolders is used for each line, only to see whether that folder is
        // accepted; the options keep the text as typed.
        if (CProtectedFolders check; !check.Add(platform::PathText::FromTyped(folder))) {
            ShowError(ControlText::FromTemplate(res::kProtectedMissingText) + QLatin1Char('\n') +
                      folder);
            return;
        }
        typed.protectedFolders.append(folder);
    }
    QString where;
    if (!typed.Save(&where)) {
        ShowError(ControlText::FromTemplate(res::kOptionsNotSavedText) + QLatin1Char(' ') + where);
        return;
    }
    m_options = typed;
    CTemplateDialog::accept();
}

// Only edits the text box: the folder is checked and saved with the other lines at OK, and
// cancelling the dialog drops it.
void COptionsDlg::OnAddProtected() {
    CFolderBrowser browser;
    browser.SetTitle(ControlText::FromTemplate(res::kProtectedPickerTitle));
    std::string folder;
    if (browser.Browse(this, &folder) != CFolderBrowser::kPath)
        return;
    auto* folders = DlgItem<QPlainTextEdit>(res::IDC_OPTIONS_PROTECTED);
    QString text = folders->toPlainText();
    // Keeps one folder to a line: "/a" without a final newline gets one before the new folder is
    // joined on.
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    folders->setPlainText(text + platform::PathText::ToDisplay(folder));
}

void COptionsDlg::ShowError(const QString& text) {
    platform::MessageBox::Show(this, {text, windowTitle(), platform::MessageBox::Icon::Warning});
}

#include "moc_OptionsDlg.cpp"
