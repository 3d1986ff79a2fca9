// Makes a demo phone card: the library from the schema fixture and an empty song folder.
#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <exception>

#include "fixture_card.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvane-demo-card FOLDER\n");
        return 2;
    }
    const QString card = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() +
                         QStringLiteral("/PRIVATE/DOCOMO/MMFILE/");
    try {
        orvane::test::CreateLibraryFile(card + QStringLiteral("WM_SYSTEM/ldb.db"));
        QDir().mkpath(card + QStringLiteral("WM"));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvane-demo-card: %s\n", e.what());
        return 1;
    }
    std::printf("%s\n", qPrintable(card));
    return 0;
}
