#include "CSimpleLink.h"

#include "Shell.h"

#include <QMouseEvent>
#include <QPalette>
#include <QTimerEvent>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace {

constexpr COLORREF kLinkBlue = RGB(0, 0, 255);
constexpr int kHoverIntervalMs = 100;
constexpr std::string_view kScheme = "http://";
// An address that already names the secure scheme is opened as it is; putting "http://" in
// front of it would give an address that no browser can open.
constexpr std::string_view kSecureScheme = "https://";

// Schemes are case-insensitive: "HTTP://" is the same scheme, not part of a host name.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower((unsigned char)a) == std::tolower((unsigned char)b);
           });
}

} // namespace

CSimpleLink::CSimpleLink(QWidget* parent) : CSimpleLink(QString(), parent) {}

CSimpleLink::CSimpleLink(const QString& text, QWidget* parent)
    : QLabel(text, parent), m_crLink(kLinkBlue), m_crHover(kLinkBlue),
      m_hHandCursor(Qt::PointingHandCursor) {
    // The text is an address, never markup.
    setTextFormat(Qt::PlainText);
    // Moves without a button pressed are what start hovering.
    setMouseTracking(true);
    // The dialog's face colour behind the text.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    ApplyColour();
    TakeFonts();
}

std::string CSimpleLink::AddressFor(const std::string& text) {
    if (StartsWithNoCase(text, kSecureScheme))
        return text;
    std::string_view rest = text;
    if (StartsWithNoCase(rest, kScheme))
        rest.remove_prefix(kScheme.size());
    return std::string(kScheme) + std::string(rest);
}

void CSimpleLink::TakeFonts() {
    // The control's font, which Qt resolves from the dialog's or else the application's
    // default font, so a control with no font of its own gets the default GUI font.
    m_fontNormal = font();
    m_fontNormal.setUnderline(false);
    m_fontUnderline = m_fontNormal;
    m_fontUnderline.setUnderline(true);
}

void CSimpleLink::ApplyFont(const QFont& font) {
    m_bApplyingFont = true;
    setFont(font);
    m_bApplyingFont = false;
}

void CSimpleLink::ApplyColour() {
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, ToQColor(m_bHover ? m_crHover : m_crLink));
    setPalette(colours);
}

void CSimpleLink::changeEvent(QEvent* event) {
    // A font given to the control from outside becomes the one it shows, plain and underlined.
    if (event->type() == QEvent::FontChange && !m_bApplyingFont) {
        TakeFonts();
        if (m_bHover)
            ApplyFont(m_fontUnderline);
    }
    QLabel::changeEvent(event);
}

void CSimpleLink::mouseMoveEvent(QMouseEvent* event) {
    if (!m_bHover) {
        m_bHover = true;
        setCursor(m_hHandCursor);
        ApplyFont(m_fontUnderline);
        ApplyColour();
        m_timerHover.start(kHoverIntervalMs, this);
    }
    QLabel::mouseMoveEvent(event);
}

void CSimpleLink::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_timerHover.timerId()) {
        // A leave event can be lost when the pointer moves fast or leaves the whole window,
        // so the pointer's place is tested as well.
        const bool inside = underMouse() && rect().contains(mapFromGlobal(QCursor::pos()));
        if (!inside)
            EndHover();
    }
    QLabel::timerEvent(event);
}

void CSimpleLink::EndHover() {
    m_bHover = false;
    m_timerHover.stop();
    unsetCursor();
    ApplyFont(m_fontNormal);
    ApplyColour();
}

void CSimpleLink::mousePressEvent(QMouseEvent* event) {
    m_bPressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void CSimpleLink::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = m_bPressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_bPressed = false;
    if (click)
        platform::Shell::OpenWebAddress(AddressFor(text().toStdString()));
    QLabel::mouseReleaseEvent(event);
}

#include "moc_CSimpleLink.cpp"
