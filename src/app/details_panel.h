#pragma once

#include <QGroupBox>

namespace orvane {

class SongDetails;

// "Song Details": the album-art placeholder and the lines about the song last clicked. The
// lines and their boxes come from the core; this only draws them, each clipped to its box. The
// panel is repainted whole, so nothing of an earlier song is left to wipe.
class DetailsPanel : public QGroupBox {
public:
    DetailsPanel(const SongDetails& details, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const SongDetails& details_;
};

}  // namespace orvane
