/*
 * Tests a file system that allows changes only below one folder, the floor, and refuses those that
 * a link would carry out of it. LinkedCard sets up a card folder with links into a second
 * temporary folder. The tests try changes through those links, on the links themselves, on
 * ordinary paths and on paths beside the floor. Where a link is involved, the outside folder is
 * listed before and after, so a change that got through shows even if the status looks right.
 */
#include "platform/confined_file_system.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "card_state.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// The folder must exist already, since QFile makes none. A failed QVERIFY here returns from this
// helper only and not from the test that called it, though the test is still marked as failed.
void Write(const QString& path, const QByteArray& data) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// A card folder whose "WM/Linked" folder is a link to a folder outside it, which holds a
// document; "WM/Own" is a folder of the card's own.
struct LinkedCard {
    // Folders are made before the files in them. Two links are set up: WM/Linked leads to a whole
    // folder, for paths that pass through a link, and WM/Own/link.wma leads to a single file, for
    // paths that end at one.
    LinkedCard() {
        QDir().mkpath(card.filePath(QStringLiteral("WM/Own")));
        Write(card.filePath(QStringLiteral("WM/Own/song.wma")), "song");
        Write(outside.filePath(QStringLiteral("document.txt")), "precious");
        QDir().mkpath(outside.filePath(QStringLiteral("Album")));
        QDir().mkpath(outside.filePath(QStringLiteral("Empty")));
        Write(outside.filePath(QStringLiteral("Album/song.wma")), "outside song");
        QFile::link(outside.path(), card.filePath(QStringLiteral("WM/Linked")));
        Write(outside.filePath(QStringLiteral("victim.wma")), "victim");
        QFile::link(outside.filePath(QStringLiteral("victim.wma")),
                    card.filePath(QStringLiteral("WM/Own/link.wma")));
    }
    // Only joins the path and resolves no link, so a path below WM/Linked still goes through the
    // link when it is used.
    QString OnCard(const QString& relative) const { return card.filePath(relative); }

    QTemporaryDir card;
    QTemporaryDir outside;
};

}  // namespace

class ConfinedFileSystemTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Nothing is made, written or removed through a link that leads out of the floor.
    void changesThroughALinkAreRefused_data() {
        QTest::addColumn<QString>("operation");
        QTest::newRow("make a folder") << "mkdir";
        QTest::newRow("copy a file") << "copy";
        QTest::newRow("write a file at once") << "write";
        QTest::newRow("create a file") << "create";
        QTest::newRow("remove a file") << "remove";
        QTest::newRow("remove a folder") << "rmdir";
        QTest::newRow("rename onto it") << "rename";
    }
    void changesThroughALinkAreRefused() {
        QFETCH(QString, operation);
        LinkedCard f;
        // The floor is given with a slash at its end here and without one in the next test; both
        // forms have to work.
        ConfinedFileSystem files(LocalFileSystem(), f.card.path() + u'/');
        const QStringList before = FolderContents(f.outside.path());
        // This file exists outside, so writing, removing or renaming onto it would do real harm if
        // the link were followed.
        const QString beyond = f.OnCard(QStringLiteral("WM/Linked/Album/song.wma"));

        IoStatus status;
        if (operation == QStringLiteral("mkdir")) {
            status = files.MakeFolder(f.OnCard(QStringLiteral("WM/Linked/New")));
        } else if (operation == QStringLiteral("copy")) {
            status = files.CopyFile(f.OnCard(QStringLiteral("WM/Own/song.wma")),
                                    f.OnCard(QStringLiteral("WM/Linked/Album/new.wma")), {},
                                    CopyMode::CreateNew);
        } else if (operation == QStringLiteral("write")) {
            status = files.WriteFileAtomically(beyond, "overwritten");
        } else if (operation == QStringLiteral("create")) {
            std::unique_ptr<WritableFile> file;
            status = files.CreateFile(f.OnCard(QStringLiteral("WM/Linked/new.wma")), file);
            // A refused creation must not hand out a file either.
            QVERIFY(!file);
        } else if (operation == QStringLiteral("remove")) {
            status = files.RemoveFile(beyond);
        } else if (operation == QStringLiteral("rmdir")) {
            // The folder is empty, so its contents cannot be the reason for the refusal.
            status = files.RemoveFolder(f.OnCard(QStringLiteral("WM/Linked/Empty")));
        } else {
            // The source lies on the card; only the target leads out, and that alone must stop the
            // rename.
            status = files.Rename(f.OnCard(QStringLiteral("WM/Own/song.wma")), beyond);
        }

        QCOMPARE(status.code(), IoStatus::Code::AccessDenied);
        // The path that was asked for contains WM/Linked too, so the words "is a link" are what
        // show that the link was named as the reason.
        QVERIFY2(status.message().contains(f.OnCard(QStringLiteral("WM/Linked"))) &&
                     status.message().contains(QStringLiteral("is a link")),
                 qPrintable(status.message()));
        QCOMPARE(FolderContents(f.outside.path()), before);
    }

    // A link in its own place is removed or replaced as a link, never followed; a copy that
    // would write into its target through it is refused.
    void linkAtThePlaceItselfIsNeverFollowed() {
        LinkedCard f;
        ConfinedFileSystem files(LocalFileSystem(), f.card.path());
        const QString link = f.OnCard(QStringLiteral("WM/Own/link.wma"));
        const QStringList before = FolderContents(f.outside.path());

        // Replacing by copy would write into victim.wma through the link, so access is denied.
        // With CreateNew the link already takes up the name, and the answer is AlreadyExists
        // instead.
        QCOMPARE(
            files.CopyFile(f.OnCard(QStringLiteral("WM/Own/song.wma")), link, {}, CopyMode::Replace)
                .code(),
            IoStatus::Code::AccessDenied);
        QCOMPARE(files
                     .CopyFile(f.OnCard(QStringLiteral("WM/Own/song.wma")), link, {},
                               CopyMode::CreateNew)
                     .code(),
                 IoStatus::Code::AlreadyExists);
        QCOMPARE(FolderContents(f.outside.path()), before);

        // Removal comes after the copies because they need the link in place. The link goes while
        // the file it led to stays.
        QVERIFY(files.RemoveFile(link).ok());
        QVERIFY(!QFileInfo(link).isSymLink());
        // A link to a folder is removed with RemoveFile, and nothing inside the folder it led to
        // may go with it.
        QVERIFY(files.RemoveFile(f.OnCard(QStringLiteral("WM/Linked"))).ok());
        QCOMPARE(FolderContents(f.outside.path()), before);
    }

    void changesOnTheFloorItselfPass() {
        LinkedCard f;
        // The floor may be reached through a link of its own.
        QTemporaryDir elsewhere;
        const QString floorLink = elsewhere.filePath(QStringLiteral("card"));
        QVERIFY(QFile::link(f.card.path(), floorLink));
        // The floor is the link itself and the paths below start with it. A link in the floor's
        // own path must not count as one that leads out.
        ConfinedFileSystem files(LocalFileSystem(), floorLink);

        QVERIFY(files.MakeFolder(floorLink + QStringLiteral("/WM/Own/New")).ok());
        QVERIFY(
            files.WriteFileAtomically(floorLink + QStringLiteral("/WM/Own/New/a.wma"), "a").ok());
        std::unique_ptr<WritableFile> file;
        // The file is written and closed before it is renamed, the way a finished part file gets
        // its final name.
        QVERIFY(files.CreateFile(floorLink + QStringLiteral("/WM/Own/New/b.part"), file).ok());
        QVERIFY(file->WriteAt(0, "b").ok());
        QVERIFY(file->Close().ok());
        QVERIFY(files
                    .Rename(floorLink + QStringLiteral("/WM/Own/New/b.part"),
                            floorLink + QStringLiteral("/WM/Own/New/b.wma"), RenameMode::Keep)
                    .ok());
        QVERIFY(files.RemoveFile(floorLink + QStringLiteral("/WM/Own/New/a.wma")).ok());
        // Looked up by the card's real path, to show that the changes arrived there. Of the two
        // files a.wma was removed again, so only the renamed b.wma is left.
        QCOMPARE(QDir(f.OnCard(QStringLiteral("WM/Own/New"))).entryList(QDir::Files),
                 QStringList{"b.wma"});
    }

    void pathsOutsideTheFloorAreRefused_data() {
        QTest::addColumn<QString>("relative");
        QTest::newRow("above it") << "../x.wma";
        QTest::newRow("the floor itself") << "";
        // This gives ".../card-other/x.wma", which begins with the floor's path as text but is not
        // below it. A plain comparison of the beginnings would let it pass.
        QTest::newRow("a sibling that starts alike") << "-other/x.wma";
    }
    void pathsOutsideTheFloorAreRefused() {
        QFETCH(QString, relative);
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("card"))));
        ConfinedFileSystem files(LocalFileSystem(), dir.filePath(QStringLiteral("card")));
        // The sibling and the empty case are appended without a slash: one has to extend the
        // folder's name, the other has to be the floor itself.
        const QString path =
            dir.filePath(QStringLiteral("card")) +
            (relative.startsWith(u'-') || relative.isEmpty() ? relative : u'/' + relative);
        const IoStatus status = files.WriteFileAtomically(path, "x");
        QCOMPARE(status.code(), IoStatus::Code::AccessDenied);
        // cleanPath resolves the "..", so the place actually meant is looked at. The floor itself
        // does exist, which is why the empty case is exempt.
        QVERIFY(!QFile::exists(QDir::cleanPath(path)) || relative.isEmpty());
    }
};

QTEST_GUILESS_MAIN(ConfinedFileSystemTest)
#include "confined_file_system_test.moc"
