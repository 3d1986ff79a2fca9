#include "app/details_panel.h"

#include <QLabel>
#include <QPainter>

#include "browser/song_details.h"
#include "platform/texts.h"

namespace orvane {

namespace {

// The placeholder square for album art, in pixels of the panel.
constexpr int kArtLeft = 24;
constexpr int kArtRight = 152;

QFont DetailFont() {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    font.setWeight(QFont::Normal);
    return font;
}

}  // namespace

DetailsPanel::DetailsPanel(const SongDetails& details, QWidget* parent)
    : QGroupBox(texts::kDetailsFrame, parent), details_(details) {
    setObjectName(QStringLiteral("Frame1"));
    auto* label = new QLabel(texts::kAlbumArt, this);
    label->setObjectName(QStringLiteral("Label1"));
    // Centred in the square rather than at a fixed width, so that no font cuts it off.
    label->setGeometry(kArtLeft, kArtLeft, kArtRight - kArtLeft, kArtRight - kArtLeft);
    label->setAlignment(Qt::AlignCenter);
}

void DetailsPanel::paintEvent(QPaintEvent* event) {
    QGroupBox::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    painter.drawRect(kArtLeft, kArtLeft, kArtRight - kArtLeft, kArtRight - kArtLeft);

    painter.setFont(DetailFont());
    painter.setPen(Qt::black);
    for (const DetailLine& line : SongDetailLines(details_)) {
        painter.save();
        painter.setClipRect(line.box);
        painter.drawText(line.box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, line.text);
        painter.restore();
    }
}

}  // namespace orvane
