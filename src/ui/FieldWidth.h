// Fields that show a figure are made wide enough for the longest figure they are meant for, so
// that a large dictionary's counts are never cut, whatever the font.
#pragma once

#include <QString>

class QLineEdit;

namespace lq {

// Eight digits: the most words, themes or languages a count has to show.
inline const QString kLongestCount = QStringLiteral("88888888");

// Gives `field` at least the width that shows `sample` whole.
void reserveWidthFor(QLineEdit* field, const QString& sample);

}  // namespace lq
