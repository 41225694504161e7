/*
 * Paints a framed line of text and shortens it in the middle when it is too wide. The constructor
 * sets frame, margins and alignment on the label, and `paintEvent` reads them back from there.
 */
#include "platform/desktop/Panel.h"

#include <QPainter>
#include <qdrawutil.h>

namespace kelvor {
namespace {

constexpr int TextInset = 3;

} // namespace

Panel::Panel(int minimumWidth, Qt::Alignment alignment)
{
    setTextFormat(Qt::PlainText);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAlignment(alignment | Qt::AlignVCenter);
    // With a frame, QLabel would by default reckon with an indent that `paintEvent` doesn't draw.
    setIndent(0);
    setContentsMargins(TextInset, 1, TextInset, 1);
    setMinimumWidth(minimumWidth);
}

void Panel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (frameShape() != QFrame::NoFrame)
        qDrawShadePanel(&painter, rect(), palette(), frameShadow() == QFrame::Sunken);

    const int room = contentsRect().width();
    const bool fits = fontMetrics().horizontalAdvance(text()) <= room;
    painter.drawText(contentsRect(),
                     static_cast<int>(alignment()) | Qt::TextSingleLine |
                         Qt::TextIncludeTrailingSpaces,
                     fits ? text() : fontMetrics().elidedText(text(), Qt::ElideMiddle, room));
}

} // namespace kelvor
