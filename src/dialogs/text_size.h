#pragma once

#include <QFont>
#include <QSize>
#include <QString>

namespace orvane {

// The room `text` takes in `font`, wrapped as a label wraps it (at words, and between kana and
// kanji) to `width` pixels, or on one line when `width` is 0. Glyphs drawn from fallback fonts
// count: kana and kanji stand taller than a Latin font's lines, which QFontMetrics alone gives.
QSize TextSize(const QString& text, const QFont& font, int width = 0);

}  // namespace orvane
