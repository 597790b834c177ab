#include "COffscreenDC.h"

#include <QPagedPaintDevice>
#include <QPaintDevice>

#include <algorithm>

namespace {

bool IsPaged(const QPainter& painter) {
    return dynamic_cast<const QPagedPaintDevice*>(painter.device()) != nullptr;
}

} // namespace

COffscreenDC::COffscreenDC(QPainter& target, const QRect& clipBox)
    : m_pTargetDC(&target), m_rcClip(clipBox), m_bOffscreen(!IsPaged(target)) {
    if (!m_bOffscreen)
        return;
    // A pixmap of the target's pixel density keeps text as sharp as drawing on the target
    // itself would. An empty clip box still gets a pixel, so that callers need no special case
    // for it; nothing of it is copied.
    const qreal ratio = target.device() ? target.device()->devicePixelRatioF() : 1.0;
    const QSize size(std::max(1, m_rcClip.width()), std::max(1, m_rcClip.height()));
    m_bmpOffscreen = QPixmap(size * ratio);
    m_bmpOffscreen.setDevicePixelRatio(ratio);
    m_dcMemory.begin(&m_bmpOffscreen);
    // The clip box's top-left corner is the pixmap's first pixel.
    m_dcMemory.translate(-m_rcClip.topLeft());
    m_dcMemory.setFont(target.font());
    m_dcMemory.setPen(target.pen());
    m_dcMemory.setBrush(target.brush());
    m_dcMemory.setRenderHints(target.renderHints());
}

COffscreenDC::~COffscreenDC() {
    if (!m_bOffscreen)
        return;
    m_dcMemory.end();
    if (!m_rcClip.isEmpty())
        m_pTargetDC->drawPixmap(m_rcClip.topLeft(), m_bmpOffscreen);
}
