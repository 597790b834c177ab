/*
 * Fills a modal dialog with four strings set by its opener and keeps five of its controls
 * stretched to the window's width. Opening has a fixed order: the fields get their texts,
 * RecordLayout measures the controls as they stand, then ApplyLayout places them from those
 * measurements. Each later resize goes through ApplyLayout again, so the margins measured at
 * opening hold while the dialog is shown.
 */
#include "InfoDlg.h"

#include "AppIcon.h"
#include "OpenListedFile.h"
#include "ResourceIds.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// The controls that stretch with the width, in the order their placements are kept.
constexpr std::array<int, 5> kStretching{res::IDC_INFO_ORIGINAL, res::IDC_INFO_DUPLICATE,
                                         res::IDC_INFO_CRC, res::IDC_INFO_SIZE,
                                         res::IDC_INFO_GROUP};

} // namespace

std::array<CInfoDlg::Placement, CInfoDlg::kStretchingCount> CInfoDlg::s_layout{};

CInfoDlg::CInfoDlg(QWidget* parent) : CTemplateDialog(res::kInfoTemplate, parent) {
    SetMinimumWindowSize(kMinimumWindowSize);
    // The handlers read the strings when a button is clicked, so they can be connected before the
    // opener has filled them.
    connect(DlgItem<QPushButton>(res::IDC_INFO_OPEN_ORIGINAL), &QPushButton::clicked, this,
            [this] { OpenListedFile(m_strOriginal); });
    connect(DlgItem<QPushButton>(res::IDC_INFO_OPEN_DUPLICATE), &QPushButton::clicked, this,
            [this] { OpenListedFile(m_strDuplicate); });
}

int CInfoDlg::DoModal() {
    OnInitDialog();
    return exec();
}

void CInfoDlg::OnInitDialog() {
    setWindowIcon(res::AppIcon());
    const std::array<std::pair<int, const std::string*>, 4> fields{{
        {res::IDC_INFO_ORIGINAL, &m_strOriginal},
        {res::IDC_INFO_DUPLICATE, &m_strDuplicate},
        {res::IDC_INFO_CRC, &m_strCrc},
        {res::IDC_INFO_SIZE, &m_strSize},
    }};
    for (const auto& [id, text] : fields) {
        auto* field = DlgItem<QLineEdit>(id);
        field->setText(ListedFileText(*text));
        // A long path shows its beginning; the rest scrolls into view.
        field->setCursorPosition(0);
    }
    RecordLayout();
    ApplyLayout();
    GetDlgItem(res::IDCANCEL)->setFocus();
}

void CInfoDlg::RecordLayout() {
    for (std::size_t i = 0; i < kStretching.size(); ++i) {
        const QRect r = GetDlgItem(kStretching[i])->geometry();
        // In a client 300 wide, a control at x 80 and 200 wide is kept as left 80, right margin
        // 20; at width 400 ApplyLayout makes it 400 - 20 - 80 = 300 wide.
        s_layout[i] = {r.x(), width() - (r.x() + r.width()), r.y(), r.height()};
    }
    update();
}

void CInfoDlg::ApplyLayout() {
    for (std::size_t i = 0; i < kStretching.size(); ++i) {
        const Placement& p = s_layout[i];
        GetDlgItem(kStretching[i])
            ->setGeometry(p.left, p.top, width() - p.rightMargin - p.left, p.height);
    }
    update();
}

void CInfoDlg::resizeEvent(QResizeEvent* event) {
    CTemplateDialog::resizeEvent(event);
    // ApplyLayout uses each control without a null check, so a resize that comes while the group
    // box cannot be found is left to the base class.
    if (GetDlgItem(res::IDC_INFO_GROUP))
        ApplyLayout();
}

#include "moc_InfoDlg.cpp"
