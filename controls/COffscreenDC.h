#pragma once

#include <QPainter>
#include <QPixmap>
#include <QRect>

// Composes one paint off screen so the target never shows a half-drawn state.
//
// Built on the painter of a paint handler and the clip box of that paint (for a widget, the
// paint event's rect()). Callers draw through Painter() in the target's own coordinates; the
// destructor copies the finished clip box to the target in one drawPixmap. The image starts
// undefined: a caller paints every pixel of the clip box it wants to show.
//
// A paged target (a printer or PDF writer) is drawn on directly: a bitmap there would lower
// the output's resolution, and the page has no flicker to avoid. Painter() is then the target
// painter itself, which stays active and usable afterwards.
class COffscreenDC {
public:
    COffscreenDC(QPainter& target, const QRect& clipBox);
    ~COffscreenDC();
    COffscreenDC(const COffscreenDC&) = delete;
    COffscreenDC& operator=(const COffscreenDC&) = delete;

    QPainter& Painter() { return m_bOffscreen ? m_dcMemory : *m_pTargetDC; }

private:
    QPixmap m_bmpOffscreen;
    QPainter* m_pTargetDC;
    QRect m_rcClip;
    bool m_bOffscreen;
    QPainter m_dcMemory;
};
