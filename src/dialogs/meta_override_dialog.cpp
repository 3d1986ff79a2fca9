/*
 * Lays out and runs a small window with a hint and three label and box rows, placed by pixel
 * geometry instead of a Qt layout. FittedPlaces first measures the translated texts and settles on
 * a font and a set of places. The constructor then applies both before it creates the widgets.
 * After the window closes, Names reads the boxes, which live as long as the dialog object does.
 */
#include "dialogs/meta_override_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <utility>

#include "dialogs/dialogs_texts.h"
#include "dialogs/text_size.h"
#include "platform/platform_texts.h"

namespace orvane {

namespace {

// The dialog's places, in pixels.
struct Places {
    QRect hint;
    int labelWidth = 57;
    int labelHeight = 17;
    int boxLeft = 72;
    int boxWidth = 233;
    int boxHeight = 19;
    int firstBoxTop = 40;
    int step = 24;
    // These defaults agree with the formulas in GrownPlaces: the width is 72 + 233 + 7 = 312, and
    // the height is 40 + 2 * 24 + 19 + 7 = 114. Change them together.
    QSize size{312, 114};

    // A label starts 2 pixels below the top of its box: row 1 has its box at 40 + 24 = 64 and its
    // label at 66.
    QRect Label(int row) const {
        return QRect(8, firstBoxTop + row * step + 2, labelWidth, labelHeight);
    }
    QRect Box(int row) const {
        return QRect(boxLeft, firstBoxTop + row * step, boxWidth, boxHeight);
    }
};

const Places kDescribed{QRect(8, 8, 297, 33)};

// The described places, each grown to hold its text in `font`.
Places GrownPlaces(const QFont& font, const QString& hint, const QStringList& labels) {
    Places places = kDescribed;
    int lineHeight = 0;
    for (const QString& label : labels) {
        // Measured on one line, so the label column grows until no label has to wrap.
        const QSize size = TextSize(label, font);
        places.labelWidth = std::max(places.labelWidth, size.width() + 1);
        lineHeight = std::max(lineHeight, size.height());
    }
    places.labelHeight = std::max(places.labelHeight, lineHeight + 4);
    places.boxHeight = std::max(places.boxHeight, lineHeight + 6);
    places.step = places.boxHeight + 5;
    places.boxLeft = 8 + places.labelWidth + 7;
    places.size.setWidth(places.boxLeft + places.boxWidth + 7);
    // The hint's height depends on where it wraps, so the window's width must be settled first.
    // Labels 90 pixels wide give boxLeft 105, a window width of 345 and a hint width of 330.
    const int hintWidth = places.size.width() - 15;
    places.hint = QRect(8, 8, hintWidth,
                        std::max(places.hint.height(), TextSize(hint, font, hintWidth).height()));
    // QRect::bottom() is top + height - 1, so an ungrown hint gives 8 + 33 - 1 = 40, the described
    // firstBoxTop.
    places.firstBoxTop = places.hint.bottom();
    places.size.setHeight(places.firstBoxTop + 2 * places.step + places.boxHeight + 7);
    return places;
}

// Compares heights only: a text too long for its width wraps, and the extra lines make it taller
// than its place. The boxes' contents are not measured.
bool Fits(const Places& places, const QFont& font, const QString& hint, const QStringList& labels) {
    if (TextSize(hint, font, places.hint.width()).height() > places.hint.height()) {
        return false;
    }
    for (const QString& label : labels) {
        if (TextSize(label, font, places.labelWidth).height() > places.labelHeight) {
            return false;
        }
    }
    return true;
}

// The described places, in the largest font from 11 pixels down to 9 in which every text
// fits them; when none does (Japanese labels are wider), 11 pixels in places grown to fit.
std::pair<Places, QFont> FittedPlaces(QFont font, const QString& hint, const QStringList& labels) {
    for (int pixels = 11; pixels > 8; --pixels) {
        font.setPixelSize(pixels);
        if (Fits(kDescribed, font, hint, labels)) {
            return {kDescribed, font};
        }
    }
    // The loop ends with the font at 9 pixels, so the size must be set back before GrownPlaces
    // measures with it.
    font.setPixelSize(11);
    return {GrownPlaces(font, hint, labels), font};
}

void AddLabel(QWidget* parent, const QString& name, const QString& text, const QRect& area) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(area);
    // Wrapping has to stay on, because Fits and GrownPlaces measure the hint as wrapped text.
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QLineEdit* AddBox(QWidget* parent, const QString& name, const QString& text, const QRect& area) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setGeometry(area);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

}  // namespace

MetaOverrideDialog::MetaOverrideDialog(const DefaultNames& current, QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("metaOverride"));
    setWindowTitle(texts::kAppCaption);
    const QString hint = texts::kMetaDialogHint;
    const QStringList labels{texts::kMetaDialogAlbum, texts::kMetaDialogArtist,
                             texts::kMetaDialogGenre};
    // The new name `font` already hides the member function in its own initializer, hence
    // `this->font()`.
    const auto [places, font] = FittedPlaces(this->font(), hint, labels);
    // The child widgets inherit this font, so they draw their texts at the size that was measured.
    setFont(font);
    setFixedSize(places.size);
    AddLabel(this, QStringLiteral("Label1"), hint, places.hint);
    AddLabel(this, QStringLiteral("Label2"), labels[0], places.Label(0));
    albumBox_ = AddBox(this, QStringLiteral("Text1"), current.album, places.Box(0));
    AddLabel(this, QStringLiteral("Label3"), labels[1], places.Label(1));
    artistBox_ = AddBox(this, QStringLiteral("Text2"), current.artist, places.Box(1));
    AddLabel(this, QStringLiteral("Label4"), labels[2], places.Label(2));
    genreBox_ = AddBox(this, QStringLiteral("Text3"), current.genre, places.Box(2));
}

DefaultNames MetaOverrideDialog::Names() const {
    // FromTexts takes the artist first, although the album box stands on top. All three are
    // strings, so the compiler would not notice a swap.
    return DefaultNames::FromTexts(artistBox_->text(), albumBox_->text(), genreBox_->text());
}

DefaultNames RunMetaOverrideDialog(QWidget* owner, const DefaultNames& current) {
    MetaOverrideDialog dialog(current, owner);
    dialog.exec();
    return dialog.Names();
}

}  // namespace orvane
