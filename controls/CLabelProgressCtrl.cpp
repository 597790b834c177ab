#include "CLabelProgressCtrl.h"

#include "CLabelProgressAccessible.h"
#include "COffscreenDC.h"
#include "PathText.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

// Largest total that is used as the range itself.
constexpr double kMaxDirectTotal = 2147483647.0;
// Steps of the range a larger total is shown on: each a thousandth of a percent.
constexpr int kScaledRange = 100000;

// Truncates toward zero, saturating at the int range: a position far outside the range must
// give a far-off width, not an overflow.
int TruncateToInt(double value) {
    if (std::isnan(value))
        return 0;
    return int(std::clamp(value, double(INT_MIN), double(INT_MAX)));
}

// Stepping past INT_MAX stops there instead of wrapping to a negative position.
int SaturatingAdd(int a, int b) {
    return int(std::clamp(std::int64_t(a) + b, std::int64_t(INT_MIN), std::int64_t(INT_MAX)));
}

} // namespace

CLabelProgressCtrl::CLabelProgressCtrl(QWidget* parent) : QProgressBar(parent) {
    static const bool accessibleInstalled =
        (QAccessible::installFactory(&CLabelProgressAccessible::Create), true);
    (void)accessibleInstalled;
    // Every pixel is painted on each paint, so Qt need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool CLabelProgressCtrl::HasWindow() const {
    return testAttribute(Qt::WA_WState_Created);
}

bool CLabelProgressCtrl::HasRange() const {
    return m_nLower < m_nUpper;
}

double CLabelProgressCtrl::Fraction() const {
    if (!HasRange())
        return 0.0;
    // 64-bit differences: the 32-bit ones overflow for bounds far apart.
    return double(std::int64_t(m_nPosition) - m_nLower) / double(std::int64_t(m_nUpper) - m_nLower);
}

int CLabelProgressCtrl::SetRange(std::uint16_t lower, std::uint16_t upper) {
    return SetRange32(lower, upper);
}

int CLabelProgressCtrl::SetRange32(int lower, int upper) {
    // The new range shows at the next paint.
    m_nLower = lower;
    m_nUpper = upper;
    return 0;
}

int CLabelProgressCtrl::GetRange(bool wantLower, PBRANGE* range) const {
    if (range) {
        range->iLow = m_nLower;
        range->iHigh = m_nUpper;
    }
    return wantLower ? m_nLower : m_nUpper;
}

int CLabelProgressCtrl::SetPos(int position) {
    if (!HasWindow())
        return -1;
    const int previous = m_nPosition;
    m_nPosition = position;
    if (position != previous) {
        QAccessibleValueChangeEvent event(this, position);
        QAccessible::updateAccessibility(&event);
    }
    // A run reports once per item, far more often than the bar visibly moves: repaint only
    // when the filled part changes by a pixel, and then at once.
    const int filledWidth = TruncateToInt(Fraction() * contentsRect().width());
    if (filledWidth != m_nFilledWidth) {
        m_nFilledWidth = filledWidth;
        repaint();
    }
    return previous;
}

int CLabelProgressCtrl::DeltaPos(int increment) {
    return SetPos(SaturatingAdd(m_nPosition, increment));
}

int CLabelProgressCtrl::SetStep(int step) {
    return std::exchange(m_nStep, step);
}

int CLabelProgressCtrl::StepIt() {
    return SetPos(SaturatingAdd(m_nPosition, m_nStep));
}

void CLabelProgressCtrl::SetColour(COLORREF& field, COLORREF colour) {
    if (HasWindow())
        update();
    field = colour;
}

COLORREF CLabelProgressCtrl::SetBarColor(COLORREF colour) {
    const COLORREF previous = m_crBar;
    SetColour(m_crBar, colour);
    return previous;
}

COLORREF CLabelProgressCtrl::SetBkColor(COLORREF colour) {
    const COLORREF previous = m_crBack;
    SetColour(m_crBack, colour);
    return previous;
}

COLORREF CLabelProgressCtrl::SetLabelColor(COLORREF colour) {
    const COLORREF previous = m_crLabel;
    SetColour(m_crLabel, colour);
    return previous;
}

int CLabelProgressCtrl::ShowLabel(bool show) {
    if (HasWindow() && show != m_bShowLabel)
        update();
    m_bShowLabel = show;
    return 0;
}

std::intptr_t CLabelProgressCtrl::SendMessage(unsigned message, std::uintptr_t wParam,
                                              std::intptr_t lParam) {
    // The message parameters are machine words; each message reads its 32-bit values from the
    // low bits, as the message table defines them.
    const auto wordParam = int(std::uint32_t(wParam));
    const auto colour = COLORREF(std::uintptr_t(lParam));
    switch (message) {
    case PBM_SETRANGE:
        return SetRange(std::uint16_t(lParam), std::uint16_t(std::uintptr_t(lParam) >> 16));
    case PBM_SETRANGE32:
        return SetRange32(wordParam, int(std::uint32_t(lParam)));
    case PBM_GETRANGE:
        return GetRange(wParam != 0, reinterpret_cast<PBRANGE*>(lParam));
    case PBM_GETPOS:
        return GetPos();
    case PBM_SETPOS:
        return SetPos(wordParam);
    case PBM_DELTAPOS:
        return DeltaPos(wordParam);
    case PBM_SETSTEP:
        return SetStep(wordParam);
    case PBM_STEPIT:
        return StepIt();
    case PBM_SETBARCOLOR:
        return SetBarColor(colour);
    case PBM_SETBKCOLOR:
        return SetBkColor(colour);
    case PBM_SETLABELCOLOR:
        return SetLabelColor(colour);
    case PBM_SHOWLABEL:
        return ShowLabel(wParam != 0);
    default:
        return 0;
    }
}

int CLabelProgressCtrl::SetRange64(std::int64_t total) {
    m_dTotal = double(total);
    return SetRange32(0, m_dTotal <= kMaxDirectTotal ? int(total) : kScaledRange);
}

int CLabelProgressCtrl::SetPos64(std::int64_t count) {
    m_dCount = double(count);
    m_dPercent = (m_dCount * (1.0 / m_dTotal)) * 100.0;
    return SetPos(TruncateToInt(m_dTotal <= kMaxDirectTotal ? m_dCount : m_dPercent * 1000.0));
}

void CLabelProgressCtrl::SetLabel(std::string label) {
    if (label == m_strLabel)
        return;
    m_strLabel = std::move(label);
    update();
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void CLabelProgressCtrl::SetWindowText(const std::string& text) {
    SetLabel(text);
}

void CLabelProgressCtrl::SetWindowText(const char* text) {
    SetLabel(text ? text : "");
}

void CLabelProgressCtrl::SetWindowText(const QString& text) {
    SetLabel(platform::PathText::FromTyped(text));
}

int CLabelProgressCtrl::GetWindowText(char* buffer, int bufferSize) const {
    if (!buffer || bufferSize <= 0)
        return 0;
    const std::size_t room = std::size_t(bufferSize);
    const std::size_t copied = std::min(m_strLabel.size(), room - 1);
    std::memcpy(buffer, m_strLabel.data(), copied);
    std::memset(buffer + copied, 0, room - copied);
    return int(copied);
}

QString CLabelProgressCtrl::text() const {
    if (!m_strLabel.empty())
        return platform::PathText::ToDisplay(m_strLabel);
    return QString::asprintf("%d%%", TruncateToInt(Fraction() * 100.0));
}

void CLabelProgressCtrl::AddStaticEdge() {
    setContentsMargins(1, 1, 1, 1);
    m_nFilledWidth = -1;
    update();
}

void CLabelProgressCtrl::resizeEvent(QResizeEvent* event) {
    QProgressBar::resizeEvent(event);
    m_nFilledWidth = -1;
}

void CLabelProgressCtrl::paintEvent(QPaintEvent* event) {
    QPainter target(this);
    COffscreenDC dc(target, event->rect());
    QPainter& painter = dc.Painter();

    // The system colours, which stay the same whether or not the window has the focus.
    const QColor bar =
        ResolveColor(m_crBar, palette().color(QPalette::Active, QPalette::Highlight));
    const QColor back = ResolveColor(m_crBack, palette().color(QPalette::Active, QPalette::Base));
    const QRect client = contentsRect();
    if (client != rect()) {
        // The edge: darker above and to the left, lighter below and to the right.
        const QRect outer = rect();
        painter.setPen(palette().color(QPalette::Active, QPalette::Mid));
        painter.drawLine(outer.topLeft(), outer.topRight());
        painter.drawLine(outer.topLeft(), outer.bottomLeft());
        painter.setPen(palette().color(QPalette::Active, QPalette::Light));
        painter.drawLine(outer.bottomLeft(), outer.bottomRight());
        painter.drawLine(outer.topRight(), outer.bottomRight());
    }
    const double fraction = Fraction();
    // The status line is written in the window's font.
    painter.setFont(parentWidget() ? parentWidget()->font() : font());

    // The unclamped fraction may put the edge outside the bar; the parts are cut off there.
    QRect filled = client;
    QRect empty = client;
    if (orientation() == Qt::Vertical) {
        const int bottom = client.top() + client.height();
        const int edge =
            std::clamp(bottom - TruncateToInt(client.height() * fraction), client.top(), bottom);
        filled.setTop(edge);
        empty.setBottom(edge - 1);
    } else {
        const int right = client.left() + client.width();
        const int edge = std::clamp(client.left() + TruncateToInt(client.width() * fraction),
                                    client.left(), right);
        filled.setRight(edge - 1);
        empty.setLeft(edge);
    }
    painter.fillRect(filled, bar);
    painter.fillRect(empty, back);

    if (m_bShowLabel && orientation() != Qt::Vertical) {
        // The same centred text twice, each pass clipped to one part, so the halves meet
        // exactly at the edge.
        const QString label = text();
        const int flags = Qt::AlignCenter | Qt::TextSingleLine;
        const auto drawPart = [&](const QRect& part, const QColor& colour) {
            if (part.isEmpty())
                return;
            painter.setClipRect(part);
            painter.setPen(colour);
            painter.drawText(client, flags, label);
        };
        drawPart(filled, ResolveColor(m_crLabel, back));
        drawPart(empty, ResolveColor(m_crLabel, bar));
        painter.setClipping(false);
    }
}

#include "moc_CLabelProgressCtrl.cpp"
