/*
 * Raises a line edit's minimum width to what a sample text needs, summing the text's advance,
 * QLineEdit's inner margins and cursor, and the field's own margins, then letting the style add
 * its frame.
 */
#include "ui/FieldWidth.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace lq {

namespace {
// QLineEdit keeps this much room on each side of its text, and one pixel for the cursor.
constexpr int kLineEditTextMargin = 2;
constexpr int kCursorWidth = 1;
}  // namespace

void reserveWidthFor(QLineEdit* field, const QString& sample) {
    const QMargins text = field->textMargins();
    const QMargins contents = field->contentsMargins();
    const int width = field->fontMetrics().horizontalAdvance(sample) + 2 * kLineEditTextMargin +
                      kCursorWidth + text.left() + text.right() + contents.left() +
                      contents.right();
    QStyleOptionFrame option;
    option.initFrom(field);
    // A frameless field gets no frame width, so the style adds nothing for a border it will not
    // draw.
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth,
                                                                       &option, field)
                                         : 0;
    const QSize framed = field->style()->sizeFromContents(
        QStyle::CT_LineEdit, &option, QSize(width, field->fontMetrics().height()), field);
    // Taking the larger value keeps any wider minimum already set, so calls can only widen the
    // field.
    field->setMinimumWidth(std::max(field->minimumWidth(), framed.width()));
}

}  // namespace lq
