/*
 * Measures text by laying it out line by line, adding up the line heights and keeping the widest
 * line, both rounded up to whole pixels.
 */
#include "dialogs/text_size.h"

#include <QTextLayout>
#include <QtMath>

namespace orvane {

QSize TextSize(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(width > 0 ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    qreal height = 0;
    qreal widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Without wrapping, a width of a million pixels keeps the line from being limited.
        line.setLineWidth(width > 0 ? width : 1e6);
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return QSize(qCeil(widest), qCeil(height));
}

}  // namespace orvane
