#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include "app/details_panel.h"
#include "app/field_edit_box.h"
#include "audio_files.h"
#include "browser/row_keys.h"
#include "browser/song_details.h"
#include "samples.h"
#include "songs_window.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// What changes the library or the list while "Beta" (row 3) shows in the details.
enum class Event {
    KeyDown,
    KeyUp,
    EditTitle,
    EditArtistFromTheMenu,
    Delete,
    Clear,
    AnotherLevel,
    SameLevelAgain,
    Disconnect,
};

QByteArray Png(const QColor& colour) {
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QImage Rendered(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The lightest pixel in `box` of `image`, by HSL lightness.
int Lightest(const QImage& image, const QRect& box) {
    int lightest = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            lightest = std::max(lightest, QColor(image.pixel(x, y)).lightness());
        }
    }
    return lightest;
}

const QRect kTitleBox(5, 165, 175, 30);

// The rows of `image` from `top` down that hold ink (dark on the light background), up to the
// first row without any, within the details' text column.
int InkBand(const QImage& image, int top) {
    const auto inked = [&image](int y) {
        for (int x = 5; x < 180; ++x) {
            if (QColor(image.pixel(x, y)).lightness() < 128) {
                return true;
            }
        }
        return false;
    };
    int y = top;
    while (y < image.height() && !inked(y)) {
        ++y;
    }
    const int first = y;
    while (y < image.height() && inked(y)) {
        ++y;
    }
    return y - first;
}

// `text` drawn whole, unclipped, in the details' font and colours: its band of ink.
int WholeInkBand(const QString& text, const QFont& font, const QPalette& palette) {
    QImage image(400, 100, QImage::Format_RGB32);
    image.fill(palette.color(QPalette::Window));
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(palette.color(QPalette::WindowText));
    painter.drawText(QRect(5, 10, 390, 80), Qt::AlignLeft | Qt::AlignTop, text);
    painter.end();
    return InkBand(image, 0);
}

}  // namespace

Q_DECLARE_METATYPE(Event)

class DetailsWindowTest : public QObject {
    Q_OBJECT

private:
    static QString ShownTitle(SongsWindow& f) {
        return f.window->Browser().Details().Title().toString();
    }

private Q_SLOTS:
    void detailsFollowTheCurrentRow_data() {
        QTest::addColumn<Event>("event");
        QTest::addColumn<QString>("title");
        QTest::newRow("arrow down") << Event::KeyDown << "Gamma";
        QTest::newRow("arrow up") << Event::KeyUp << "Alpha";
        QTest::newRow("title edited in place") << Event::EditTitle << "Delta";
        QTest::newRow("artist edited from the menu") << Event::EditArtistFromTheMenu << "Beta";
        // The row after it takes its place, and is the current row.
        QTest::newRow("deleted") << Event::Delete << "Gamma";
        QTest::newRow("library cleared") << Event::Clear << "";
        QTest::newRow("another level listed") << Event::AnotherLevel << "";
        QTest::newRow("same level listed again") << Event::SameLevelAgain << "Beta";
        QTest::newRow("disconnected") << Event::Disconnect << "";
    }
    void detailsFollowTheCurrentRow() {
        QFETCH(Event, event);
        QFETCH(QString, title);
        SongsWindow f;
        f.Click(3, 2);
        QCOMPARE(ShownTitle(f), QStringLiteral("Beta"));
        FieldEditBox& editor = f.window->Editor();
        switch (event) {
            case Event::KeyDown:
                QTest::keyClick(&f.List(), Qt::Key_Down);
                break;
            case Event::KeyUp:
                QTest::keyClick(&f.List(), Qt::Key_Up);
                break;
            case Event::EditTitle:
                f.DoubleClick(3, 2);
                editor.setText(QStringLiteral("Delta"));
                QTest::keyClick(&editor, Qt::Key_Return);
                break;
            case Event::EditArtistFromTheMenu:
                f.dialogs.menuChoice = int(ItemCommand::EditSongArtist);
                f.Click(3, 2, Qt::RightButton);
                editor.setText(QStringLiteral("Cleo"));
                QTest::keyClick(&editor, Qt::Key_Return);
                QCOMPARE(f.window->Browser().Details().Artist().toString(), QStringLiteral("Cleo"));
                break;
            case Event::Delete:
                f.dialogs.menuChoice = int(ItemCommand::DeleteSong);
                f.prompt.SetNextAnswer(true);
                f.Click(3, 2, Qt::RightButton);
                break;
            case Event::Clear:
                f.prompt.SetNextAnswer(true);
                f.window->ClearLibrary();
                break;
            case Event::AnotherLevel:
                f.DoubleClick(1, 2);
                break;
            case Event::SameLevelAgain:
                f.window->RefreshBrowser();
                break;
            case Event::Disconnect:
                f.window->Disconnect();
                break;
        }
        QCOMPARE(ShownTitle(f), title);
        QCOMPARE(f.window->Browser().DetailsSongKey().isEmpty(), title.isEmpty());
        // What the details show is the selected row's song (up a level, the folder row left is
        // selected, and no song).
        const int row = f.List().SelectedRow();
        const bool songRow = row != 0 && IsSongRowKey(f.List().RowKey(row));
        QCOMPARE(songRow ? f.Cell(row, 2) : QString(), title);
    }

    // The square shows the picture in the song file's header, and "Album art" without one.
    void pictureOfTheSongFillsTheSquare() {
        SongsWindow f;
        TypicalWma beta;
        beta.title = QStringLiteral("Beta");
        beta.cover = Png(Qt::red);
        WriteFile(f.card.CardFolder() + QStringLiteral("WM/Bob/Second/Beta.wma"),
                  TypicalWmaFile(beta));
        DetailsPanel& panel = f.window->DetailsView();
        auto* placeholder = panel.findChild<QLabel*>(QStringLiteral("Label1"));
        QVERIFY(placeholder->isVisible());
        f.Click(3, 2);
        QVERIFY(panel.ShowsPicture());
        QVERIFY(!placeholder->isVisible());
        QCOMPARE(QColor(Rendered(panel).pixel(88, 88)), QColor(Qt::red));
        QTest::keyClick(&f.List(), Qt::Key_Up);  // Alpha's file holds no header at all
        QVERIFY(!panel.ShowsPicture());
        QVERIFY(placeholder->isVisible());
        QTest::keyClick(&f.List(), Qt::Key_Down);
        QVERIFY(panel.ShowsPicture());
        f.window->Disconnect();
        QVERIFY(!panel.ShowsPicture());
    }

    // A dropped MP3 is converted with its cover in the header, where the square reads it.
    void convertedSongShowsItsCover() {
        if (!HasEncoder("libmp3lame")) {
            QSKIP("FFmpeg here has no MP3 encoder");
        }
        SongsWindow f;
        AudioFileSpec mp3;
        mp3.tags = {{"title", "Converted"}, {"artist", "Cleo"}};
        mp3.cover = Png(Qt::red);
        const QString music = f.home.filePath(QStringLiteral("music"));
        QDir().mkpath(music);
        WriteAudioFile(music + QStringLiteral("/gamma.mp3"), mp3);
        QVERIFY(f.DropFolder(music));
        const int row = f.RowOfText(QStringLiteral("Converted"));
        QVERIFY(row > 0);
        f.Click(row, 2);
        DetailsPanel& panel = f.window->DetailsView();
        QVERIFY(panel.ShowsPicture());
        // The cover went to the card as a JPEG, a shade off the PNG's red at most.
        const QColor shown(Rendered(panel).pixel(88, 88));
        QVERIFY2(shown.red() >= 250 && shown.green() <= 5 && shown.blue() <= 5,
                 qPrintable(shown.name()));
    }

    // Two lines of an 11-pixel font fill the title's box: no third is begun at its foot, on
    // the author's line, and the whole title shows in a tooltip.
    void longTitleEndsCutWithTheWholeInATooltip() {
        SongsWindow f;
        const QString title = QStringLiteral(
            "A very long title that goes on and on past the second line of the details box");
        f.Db().ExecuteBatch(QStringLiteral("UPDATE songinfo SET DB_Song_Title = '%1' WHERE "
                                           "DB_Song_Title = 'Beta'")
                                .arg(title));
        DetailsPanel& panel = f.window->DetailsView();
        f.Open(QStringLiteral("/All songs"));
        f.Click(f.RowOfText(QStringLiteral("Alpha")), 2);
        QCOMPARE(panel.CutLineText(kTitleBox.center()), QString());
        const QImage shortTitle = Rendered(panel);
        f.Click(f.RowOfText(title), 2);
        QCOMPARE(panel.CutLineText(kTitleBox.center()), QStringLiteral("Title: ") + title);
        QCOMPARE(panel.CutLineText(QPoint(20, 200)), QString());  // "Author: Bob" fits
        const QImage longTitle = Rendered(panel);
        const int lineSpacing = QFontMetrics(panel.font()).lineSpacing();
        QVERIFY(lineSpacing > 0);
        // Below the second line the box stays as empty as under a one-line title.
        const QRect foot(kTitleBox.left(), kTitleBox.bottom() - 2, kTitleBox.width(), 3);
        QCOMPARE(longTitle.copy(foot), shortTitle.copy(foot));
        QVERIFY(longTitle.copy(kTitleBox) != shortTitle.copy(kTitleBox));
    }

    // Kana and kanji come from a fallback font whose glyphs stand taller than the described
    // 15-pixel lines: every line of them shows whole, none cut at its foot.
    void japaneseLinesAreNotCut() {
        SongsWindow f;
        const QString artist = QStringLiteral("東京事変");
        const QString album = QStringLiteral("教育");
        f.Db().ExecuteBatch(
            QStringLiteral("UPDATE artist SET Artist_Name = '%1' WHERE Artist_Name = 'Bob'; "
                           "UPDATE album SET Album_Name = '%2' WHERE Album_Name = 'Second'")
                .arg(artist, album));
        f.Open(QStringLiteral("/All songs"));
        f.Click(f.RowOfText(QStringLiteral("Beta")), 2);
        DetailsPanel& panel = f.window->DetailsView();
        const QImage image = Rendered(panel);
        QFont font(QStringLiteral("Sans Serif"));
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(11);
        const int whole = WholeInkBand(QStringLiteral("Author: ") + artist, font, panel.palette());
        QVERIFY(whole > 0);
        // The author's line, below the title's box.
        QCOMPARE(InkBand(image, kTitleBox.bottom() + 1), whole);
        QVERIFY(panel.CutLineText(QPoint(20, 200)).isEmpty());
    }

    // With a dark theme the texts are drawn in the theme's light text colour.
    void detailsUseThePalettesColours() {
        SongsWindow f;
        QPalette dark = f.window->palette();
        dark.setColor(QPalette::Window, QColor(30, 30, 30));
        dark.setColor(QPalette::WindowText, QColor(235, 235, 235));
        f.window->setPalette(dark);
        f.Click(3, 2);
        DetailsPanel& panel = f.window->DetailsView();
        const QImage image = Rendered(panel);
        QCOMPARE(QColor(image.pixel(kTitleBox.right() - 1, kTitleBox.bottom() - 1)),
                 QColor(30, 30, 30));
        QVERIFY2(Lightest(image, kTitleBox) > 150, "the title is drawn dark on dark");
        auto* placeholder = panel.findChild<QLabel*>(QStringLiteral("Label1"));
        QVERIFY(Lightest(Rendered(*placeholder), placeholder->rect()) > 150);
    }
};

QTEST_MAIN(DetailsWindowTest)
#include "details_window_test.moc"
