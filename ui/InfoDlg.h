#pragma once

#include "TemplateDialog.h"

#include <QRect>
#include <QSize>

#include <array>
#include <string>

// The details of one listed duplicate (template 133, "Duplcate Info"): its original, itself,
// its CRC and its size in read-only fields that scroll and copy, and buttons that open the
// original or the duplicate. The fields and the group box stretch with the width.
class CInfoDlg : public CTemplateDialog {
    Q_OBJECT

public:
    // The smallest window, frame included, the user can drag the dialog to.
    static constexpr QSize kMinimumWindowSize{368, 187};

    explicit CInfoDlg(QWidget* parent = nullptr);

    // Filled by the opener before DoModal.
    std::string m_strDuplicate;
    std::string m_strSize;
    std::string m_strCrc;
    std::string m_strOriginal;

    // Puts the strings into the fields, lays them out, and runs the dialog modally.
    int DoModal();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Left edge, distance of the right edge from the client's right edge, top edge and height
    // of each stretching control, in client pixels.
    struct Placement {
        int left, rightMargin, top, height;
    };
    static constexpr int kStretchingCount = 5;

    void OnInitDialog();
    void RecordLayout();
    void ApplyLayout();

    // Shared by every instance; each opening records it afresh before using it.
    static std::array<Placement, kStretchingCount> s_layout;
};
