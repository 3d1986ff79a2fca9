/*
 * Checks that LoadProgramModule finds a module at either of two places, an installed path relative
 * to the program's folder and a built path, and what it reports when it cannot. The result carries
 * the entry point, the places looked at and the loader's errors. A file that is absent only shows
 * up in the places, whereas a file that is there but cannot be used adds an error.
 */
#include "platform/program_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/volume_ejector.h"

using namespace orvane;

namespace {

// The disk-service module as this build made it: a real module with a known entry point.
const QString kBuilt = QStringLiteral(ORVANE_UDISKS_BUILT);

// `path` as seen from the test program's folder, the way an installation names a module.
QString FromProgram(const QString& path) {
    return QDir(QCoreApplication::applicationDirPath()).relativeFilePath(path);
}

}  // namespace

class ProgramModuleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void findsTheModuleWhereInstalledThenWhereBuilt_data() {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("built");
        QTest::addColumn<bool>("loads");
        QTest::newRow("installed only") << true << false << true;
        QTest::newRow("built only") << false << true << true;
        QTest::newRow("neither") << false << false << false;
    }
    void findsTheModuleWhereInstalledThenWhereBuilt() {
        QFETCH(bool, installed);
        QFETCH(bool, built);
        QFETCH(bool, loads);
        QTemporaryDir dir;
        const QString installedPath = dir.filePath(QStringLiteral("installed/module.so"));
        // QFile::copy does not create folders, so the target's folder has to exist first.
        QDir().mkpath(dir.filePath(QStringLiteral("installed")));
        if (installed) {
            QVERIFY(QFile::copy(kBuilt, installedPath));
        }
        // Nothing creates gone.so, so in rows without a built module the second place is empty.
        const QString builtPath = built ? kBuilt : dir.filePath(QStringLiteral("gone.so"));

        const LoadedModule module =
            LoadProgramModule(FromProgram(installedPath), builtPath, kVolumeEjectorEntry);
        QCOMPARE(module.entry != nullptr, loads);
        // Holds for the row with neither file as well: not finding a module is no load error.
        QVERIFY(module.errors.isEmpty());
        // Both places are named, so that a missing module's message says where to put it.
        QCOMPARE(module.places.size(), 2);
        // Canonical paths make two spellings of one file equal. For a file that does not exist the
        // canonical path is empty, so the rows without an installed module compare empty with
        // empty.
        QCOMPARE(QFileInfo(module.places[0]).canonicalFilePath(),
                 installed ? QFileInfo(installedPath).canonicalFilePath() : QString());
        QCOMPARE(module.places[1], builtPath);
    }

    void saysWhyAFileFoundDidNotLoad_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("entry");
        QTest::newRow("not a shared object")
            << QByteArray("not a library") << QByteArray(kVolumeEjectorEntry);
        // Empty content means that no broken file is written: the real module is used, which loads
        // but lacks the entry asked for.
        QTest::newRow("no such entry point") << QByteArray() << QByteArray("no_such_entry");
    }
    void saysWhyAFileFoundDidNotLoad() {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, entry);
        QTemporaryDir dir;
        QString path = kBuilt;
        if (!content.isEmpty()) {
            path = dir.filePath(QStringLiteral("broken.so"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        // The first place does not exist and adds no error, so the single error expected below
        // belongs to the second.
        const LoadedModule module =
            LoadProgramModule(QStringLiteral("no/such/module.so"), path, entry.constData());
        QVERIFY(module.entry == nullptr);
        QCOMPARE(module.errors.size(), 1);
        QVERIFY2(!module.errors[0].isEmpty(), "the loader's reason is kept");
    }
};

QTEST_GUILESS_MAIN(ProgramModuleTest)
#include "program_module_test.moc"
