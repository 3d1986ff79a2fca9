#include "app/details_panel.h"

#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QTextLayout>
#include <QToolTip>

#include "app/app_texts.h"
#include "browser/song_details.h"
#include "dialogs/text_size.h"

namespace orvane {

namespace {

// The square for album art, in pixels of the panel.
constexpr int kArtLeft = 24;
constexpr int kArtRight = 152;

QFont DetailFont() {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    font.setWeight(QFont::Normal);
    return font;
}

// The described boxes give each line 15 pixels, which a Latin font of 11 pixels fills. Kana
// and kanji come from a fallback font whose glyphs stand taller: a line of them stretches the
// boxes below the picture, each in proportion, so that no line is cut at its foot.
constexpr int kDescribedLineHeight = 15;
constexpr int kFirstLineTop = 165;

struct LaidOutLines {
    QList<DetailLine> lines;
    int lineHeight = 0;
};

LaidOutLines LayOut(const SongDetails& details, const QFont& font) {
    LaidOutLines laidOut{SongDetailLines(details), QFontMetrics(font).lineSpacing()};
    for (const DetailLine& line : laidOut.lines) {
        laidOut.lineHeight = std::max(laidOut.lineHeight, TextSize(line.text, font).height());
    }
    if (laidOut.lineHeight > kDescribedLineHeight) {
        const auto stretched = [&laidOut](int y) {
            return kFirstLineTop + (y - kFirstLineTop) * laidOut.lineHeight / kDescribedLineHeight;
        };
        for (DetailLine& line : laidOut.lines) {
            line.box.setCoords(line.box.left(), stretched(line.box.top()), line.box.right(),
                               stretched(line.box.bottom() + 1) - 1);
        }
    }
    return laidOut;
}

// A line's text as drawn: wrapped at words onto as many lines as its box holds, the last one
// cut with "…" when the text goes on.
struct FittedText {
    QStringList lines;
    bool cut = false;
};

FittedText Fit(const QString& text, const QRect& box, const QFont& font, int lineHeight) {
    const QFontMetrics metrics(font);
    const int room = std::max(1, box.height() / lineHeight);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    FittedText fitted;
    layout.beginLayout();
    for (int i = 0; i < room; ++i) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(box.width());
        if (i + 1 < room) {
            fitted.lines.append(text.mid(line.textStart(), line.textLength()));
            continue;
        }
        // The last line the box holds takes the rest of the text, cut if need be.
        const QString rest = text.mid(line.textStart());
        const QString shown = metrics.elidedText(rest, Qt::ElideRight, box.width());
        fitted.cut = shown != rest;
        fitted.lines.append(shown);
    }
    layout.endLayout();
    return fitted;
}

}  // namespace

DetailsPanel::DetailsPanel(const SongDetails& details, QWidget* parent)
    : QGroupBox(texts::kDetailsFrame, parent), details_(details) {
    setObjectName(QStringLiteral("Frame1"));
    placeholder_ = new QLabel(texts::kAlbumArt, this);
    placeholder_->setObjectName(QStringLiteral("Label1"));
    // Centred in the square rather than at a fixed width, so that no font cuts it off.
    placeholder_->setGeometry(ArtSquare());
    placeholder_->setAlignment(Qt::AlignCenter);
}

QRect DetailsPanel::ArtSquare() {
    return QRect(kArtLeft, kArtLeft, kArtRight - kArtLeft, kArtRight - kArtLeft);
}

void DetailsPanel::SetPicture(const std::optional<CoverPicture>& picture) {
    const QByteArray bytes = picture ? picture->data : QByteArray();
    // The panel is repainted after every listing: the same picture is not decoded again.
    if (bytes == pictureBytes_) {
        return;
    }
    pictureBytes_ = bytes;
    const QImage image = QImage::fromData(bytes);
    picture_ = image.isNull() ? QImage()
                              : image.scaled(ArtSquare().adjusted(1, 1, 0, 0).size(),
                                             Qt::KeepAspectRatio, Qt::SmoothTransformation);
    placeholder_->setVisible(picture_.isNull());
    update();
}

QString DetailsPanel::CutLineText(QPoint position) const {
    const QFont font = DetailFont();
    const LaidOutLines laidOut = LayOut(details_, font);
    for (const DetailLine& line : laidOut.lines) {
        if (line.box.contains(position)) {
            return Fit(line.text, line.box, font, laidOut.lineHeight).cut ? line.text : QString();
        }
    }
    return {};
}

bool DetailsPanel::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QGroupBox::event(event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString text = CutLineText(help->pos());
    if (text.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(help->globalPos(), text, this);
    }
    return true;
}

void DetailsPanel::paintEvent(QPaintEvent* event) {
    QGroupBox::paintEvent(event);
    QPainter painter(this);
    const QRect square = ArtSquare();
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    painter.drawRect(square);
    if (!picture_.isNull()) {
        QRect place = picture_.rect();
        place.moveCenter(square.adjusted(1, 1, 0, 0).center());
        painter.drawImage(place, picture_);
    }

    const QFont font = DetailFont();
    const LaidOutLines laidOut = LayOut(details_, font);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::WindowText));
    for (const DetailLine& line : laidOut.lines) {
        const FittedText fitted = Fit(line.text, line.box, font, laidOut.lineHeight);
        for (int i = 0; i < fitted.lines.size(); ++i) {
            const QRect box(line.box.left(), line.box.top() + i * laidOut.lineHeight,
                            line.box.width(), laidOut.lineHeight);
            painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, fitted.lines[i]);
        }
    }
}

}  // namespace orvane
