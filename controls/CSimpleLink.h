#pragma once

#include "ColorRef.h"

#include <QBasicTimer>
#include <QCursor>
#include <QFont>
#include <QLabel>

#include <string>

// A static text that is a web link: blue, underlined with a hand cursor while the pointer is
// over it, and a click opens "http://" followed by its text in the browser.
//
// Hovering starts with a mouse move over the control and ends at the first tick of a 100 ms
// timer that finds the pointer outside, so a quick pass leaves it plain again within about
// 100 ms even when no leave event arrives.
class CSimpleLink : public QLabel {
    Q_OBJECT

public:
    explicit CSimpleLink(QWidget* parent = nullptr);
    explicit CSimpleLink(const QString& text, QWidget* parent = nullptr);

    // The address a click opens for a control text.
    static std::string AddressFor(const std::string& text);

    bool IsHovering() const { return m_bHover; }

protected:
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void TakeFonts();
    void ApplyFont(const QFont& font);
    void ApplyColour();
    void EndHover();

    COLORREF m_crLink;
    COLORREF m_crHover;
    bool m_bHover = false;
    QCursor m_hHandCursor;
    QFont m_fontUnderline;
    QFont m_fontNormal;
    QBasicTimer m_timerHover;
    bool m_bApplyingFont = false;
    bool m_bPressed = false;
};
