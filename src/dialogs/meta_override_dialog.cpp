#include "dialogs/meta_override_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <limits>

#include "dialogs/dialogs_texts.h"
#include "platform/platform_texts.h"

namespace orvane {

namespace {

void AddLabel(QWidget* parent, const QString& name, const QString& text, const QRect& area) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(area);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QLineEdit* AddBox(QWidget* parent, const QString& name, const QString& text, int top) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setGeometry(72, top, 233, 19);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

bool LabelsFit(const QWidget* dialog, const QFont& font) {
    const QFontMetrics metrics(font);
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        const QRect room(0, 0, label->width(), std::numeric_limits<int>::max());
        if (metrics.boundingRect(room, Qt::TextWordWrap, label->text()).height() >
            label->height()) {
            return false;
        }
    }
    return true;
}

// The controls' places are fixed in pixels, so the desktop's font may be too large for them:
// take the largest size, from 11 pixels down, at which every label fits its place.
void FitFont(QWidget* dialog) {
    QFont font = dialog->font();
    for (int pixels = 11; pixels > 8; --pixels) {
        font.setPixelSize(pixels);
        if (LabelsFit(dialog, font)) {
            break;
        }
    }
    dialog->setFont(font);
}

}  // namespace

MetaOverrideDialog::MetaOverrideDialog(const DefaultNames& current, QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("metaOverride"));
    setWindowTitle(texts::kAppCaption);
    setFixedSize(312, 114);
    AddLabel(this, QStringLiteral("Label1"), texts::kMetaDialogHint, QRect(8, 8, 297, 33));
    AddLabel(this, QStringLiteral("Label2"), texts::kMetaDialogAlbum, QRect(8, 42, 57, 17));
    albumBox_ = AddBox(this, QStringLiteral("Text1"), current.album, 40);
    AddLabel(this, QStringLiteral("Label3"), texts::kMetaDialogArtist, QRect(8, 66, 57, 17));
    artistBox_ = AddBox(this, QStringLiteral("Text2"), current.artist, 64);
    AddLabel(this, QStringLiteral("Label4"), texts::kMetaDialogGenre, QRect(8, 90, 57, 17));
    genreBox_ = AddBox(this, QStringLiteral("Text3"), current.genre, 88);
    FitFont(this);
}

DefaultNames MetaOverrideDialog::Names() const {
    return DefaultNames::FromTexts(artistBox_->text(), albumBox_->text(), genreBox_->text());
}

DefaultNames RunMetaOverrideDialog(QWidget* owner, const DefaultNames& current) {
    MetaOverrideDialog dialog(current, owner);
    dialog.exec();
    return dialog.Names();
}

}  // namespace orvane
