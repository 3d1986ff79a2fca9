// Makes a demo phone card: the library from the schema fixture and an empty song folder, and
// beside the card a folder of generated WMA files to import.
#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <exception>

#include "asf_writer.h"
#include "fixture_card.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: orvane-demo-card CARD-FOLDER MUSIC-FOLDER\n");
        return 2;
    }
    const QString card = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() +
                         QStringLiteral("/PRIVATE/DOCOMO/MMFILE/");
    const QString music = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    try {
        orvane::test::CreateLibraryFile(card + QStringLiteral("WM_SYSTEM/ldb.db"));
        QDir().mkpath(card + QStringLiteral("WM"));
        orvane::test::WriteGeneratedWmaFiles(music, 24);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvane-demo-card: %s\n", e.what());
        return 1;
    }
    std::printf("%s\n%s\n", qPrintable(card), qPrintable(music));
    return 0;
}
