#pragma once

#include <QGroupBox>
#include <QImage>
#include <optional>

#include "asf/asf_picture.h"

class QLabel;

namespace orvane {

class SongDetails;

// "Song Details": the album-art square and the lines about the song shown. The lines and
// their boxes come from the core; this only draws them, in the palette's text colour, each
// held in its box: a text too long for it ends in "…" and shows whole in a tooltip. Lines
// whose glyphs stand taller than the boxes' 15 pixels (kana and kanji) stretch them. The
// song's picture, when it has one, fills the square (scaled, its shape kept) in place of
// "Album art". The panel is repainted whole, so nothing of an earlier song is left to wipe.
class DetailsPanel : public QGroupBox {
public:
    DetailsPanel(const SongDetails& details, QWidget* parent);

    // The song's picture; nothing, or bytes that are no image: "Album art".
    void SetPicture(const std::optional<CoverPicture>& picture);
    bool ShowsPicture() const { return !picture_.isNull(); }
    // The whole text of the line at `position` when the line shows it cut; empty otherwise.
    QString CutLineText(QPoint position) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The album art's place, in pixels of the panel.
    static QRect ArtSquare();

    const SongDetails& details_;
    QLabel* placeholder_ = nullptr;
    QByteArray pictureBytes_;
    QImage picture_;  // scaled to the square
};

}  // namespace orvane
