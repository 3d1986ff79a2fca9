// Makes a demo phone card: the library from the schema fixture, laid out as the phone lays out
// its own, and an empty song folder; and beside the card a folder of generated WMA files to
// import.
#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <exception>

#include "asf_writer.h"
#include "library/card_layout.h"
#include "phone_library.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: orvane-demo-card CARD-FOLDER MUSIC-FOLDER\n");
        return 2;
    }
    const QString card = orvane::CardFolderOf(QDir(QString::fromLocal8Bit(argv[1])).absolutePath());
    const QString music = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    try {
        orvane::samples::CreateLibraryFile(orvane::CardLibraryPath(card),
                                           orvane::samples::kPhoneLibraryFormat);
        QDir().mkpath(orvane::CardSongFolder(card));
        orvane::samples::WriteGeneratedWmaFiles(music, 24);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvane-demo-card: %s\n", e.what());
        return 1;
    }
    std::printf("%s\n%s\n", qPrintable(card), qPrintable(music));
    return 0;
}
