/*
 * Checks how UDisksEjector unmounts and powers off a card by letting it talk to a fake UDisks2
 * service over a real D-Bus daemon. PrivateBus starts the daemon and gives the address that
 * FakeUDisks and Client connect to; the ejector's calls land in FakeUDisksObjects, which logs them
 * and answers from a FakeDisk. A test builds bus, service and client in that order, calls Eject,
 * then compares the result and the logged actions. Leaving the test destroys them in reverse, so
 * both connections are given up before the daemon is killed.
 */
#include "desktop/udisks_ejector.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace orvane;

namespace {

using Interfaces = QMap<QString, QVariantMap>;
using ManagedObjects = QMap<QDBusObjectPath, Interfaces>;

// handleMessage logs the object path next to the member name, so the expected actions in
// answers_data are put together from these same constants.
const QString kBlockPath = QStringLiteral("/org/freedesktop/UDisks2/block_devices/sdb1");
const QString kOtherBlockPath = QStringLiteral("/org/freedesktop/UDisks2/block_devices/sda1");
const QString kDrivePath = QStringLiteral("/org/freedesktop/UDisks2/drives/Card_Reader_0001");

// A message bus of the test's own, so that nothing reaches the system's services.
class PrivateBus {
public:
    // False when no dbus-daemon is installed.
    bool Start() {
        // Start also gives false when the configuration cannot be written or no address arrives in
        // time, and the callers then skip their test as well.
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty()) {
            return false;
        }
        QFile config(dir_.filePath(QStringLiteral("bus.conf")));
        if (!config.open(QIODevice::WriteOnly)) {
            return false;
        }
        // The socket lies inside dir_, so runs at the same time do not meet. The policy lets any
        // connection own any name, which FakeUDisks needs to claim the UDisks2 name.
        config.write(
            "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
            " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            "<busconfig><type>session</type><listen>unix:path=" +
            QFile::encodeName(dir_.filePath(QStringLiteral("socket"))) +
            "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
            "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
            "<allow own=\"*\"/></policy></busconfig>\n");
        // Closing writes out the buffered text; the daemon started next could otherwise read an
        // incomplete configuration.
        config.close();
        // With --nofork the daemon stays the very process that daemon_ holds, so the kill in the
        // destructor reaches it. --print-address makes it write its address to standard output,
        // where it is read below.
        daemon_.start(daemon, {QStringLiteral("--nofork"), QStringLiteral("--print-address"),
                               QStringLiteral("--config-file=") + config.fileName()});
        // Waits up to ten seconds for the address. The daemon prints it once it is listening, so
        // clients can connect as soon as Start returns true.
        if (!daemon_.waitForReadyRead(10000)) {
            return false;
        }
        // The printed line ends in a newline, which must not become part of the address.
        address_ = QString::fromUtf8(daemon_.readLine().trimmed());
        return !address_.isEmpty();
    }
    ~PrivateBus() {
        // The wait lets the daemon end before dir_, which is destroyed after daemon_, removes the
        // socket and the configuration.
        daemon_.kill();
        daemon_.waitForFinished();
    }
    const QString& address() const { return address_; }

private:
    QTemporaryDir dir_;
    QProcess daemon_;
    QString address_;
};

// One file system as UDisks2 describes it, with the answers its calls get.
struct FakeDisk {
    // A plain path; Objects() adds the closing NUL that goes over the bus.
    QString mountPoint;
    // Published as the drive's CanPowerOff. When false, the ejector is expected not to call
    // PowerOff at all.
    bool canPowerOff = true;
    QString unmountError;  // a D-Bus error name; empty: the call succeeds
    QString powerOffError;
};

// UDisks2's objects as the service shows them on the bus: the block device of `disk` (and of
// a second, unrelated file system), its drive, and what was called.
class FakeUDisksObjects : public QDBusVirtualObject {
public:
    explicit FakeUDisksObjects(FakeDisk disk) : disk_(std::move(disk)) {}

    QString introspect(const QString&) const override { return {}; }

    // The member name alone picks the answer. The path is not checked here but logged, so a call
    // to the wrong object shows up when a test compares Actions(). The return value tells Qt
    // whether the message was handled.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const QString member = message.member();
        {
            // Logged before the reply goes out, so a call is already in calls_ when the ejector
            // sees its answer. The block releases the mutex before anything is sent.
            QMutexLocker lock(&mutex_);
            calls_.append(member + u' ' + message.path());
        }
        QDBusMessage reply;
        if (member == QStringLiteral("GetManagedObjects")) {
            reply = message.createReply(QVariant::fromValue(Objects()));
        } else if (member == QStringLiteral("Unmount") && !disk_.unmountError.isEmpty()) {
            // The text is the same for whatever error name a row sets; the "not allowed" row
            // expects it back at the end of the user's message.
            reply = message.createErrorReply(disk_.unmountError, QStringLiteral("Target busy"));
        } else if (member == QStringLiteral("PowerOff") && !disk_.powerOffError.isEmpty()) {
            reply = message.createErrorReply(disk_.powerOffError, QStringLiteral("No power"));
        } else {
            // An empty reply means success for Unmount and PowerOff when no error name is set.
            reply = message.createReply();
        }
        return connection.send(reply);
    }

    QStringList Calls() const {
        // The test's thread reads while the service's thread may still append, so a copy is made
        // under the lock.
        QMutexLocker lock(&mutex_);
        return calls_;
    }

private:
    // Reads nothing but disk_, which does not change after construction, so it needs no lock.
    ManagedObjects Objects() const {
        const auto points = [](const QString& path) {
            // UDisks2 publishes mount points as byte strings that end in NUL, so the ejector has
            // to drop that byte before it compares them with a path.
            return QVariant::fromValue(QList<QByteArray>{QFile::encodeName(path) + '\0'});
        };
        ManagedObjects objects;
        objects[QDBusObjectPath(kBlockPath)] = {
            {QStringLiteral("org.freedesktop.UDisks2.Block"),
             {{QStringLiteral("Drive"), QVariant::fromValue(QDBusObjectPath(kDrivePath))}}},
            {QStringLiteral("org.freedesktop.UDisks2.Filesystem"),
             {{QStringLiteral("MountPoints"), points(disk_.mountPoint)}}}};
        // Mounted at "/", which is a prefix of every absolute path: an ejector that matched by
        // prefix would take this file system for the card. The Drive value "/" is how UDisks2 says
        // that there is no drive.
        objects[QDBusObjectPath(kOtherBlockPath)] = {
            {QStringLiteral("org.freedesktop.UDisks2.Block"),
             {{QStringLiteral("Drive"),
               QVariant::fromValue(QDBusObjectPath(QStringLiteral("/")))}}},
            {QStringLiteral("org.freedesktop.UDisks2.Filesystem"),
             {{QStringLiteral("MountPoints"), points(QStringLiteral("/"))}}}};
        objects[QDBusObjectPath(kDrivePath)] = {
            {QStringLiteral("org.freedesktop.UDisks2.Drive"),
             {{QStringLiteral("CanPowerOff"), disk_.canPowerOff}}}};
        return objects;
    }

    FakeDisk disk_;
    mutable QMutex mutex_;
    QStringList calls_;
};

// The fake service on its own thread and connection, as another process would answer.
class FakeUDisks {
public:
    FakeUDisks(const QString& address, FakeDisk disk)
        : objects_(std::move(disk)),
          connection_(QDBusConnection::connectToBus(address, QStringLiteral("fake-udisks"))) {
        thread_.start();
        // Calls are handled in the thread the object belongs to. Left in the test's thread, it
        // could not answer while that thread is blocked waiting for Eject.
        objects_.moveToThread(&thread_);
        // SubPath sends calls for the paths below this one, such as the block devices and the
        // drive, to the same object.
        connection_.registerVirtualObject(QStringLiteral("/org/freedesktop/UDisks2"), &objects_,
                                          QDBusConnection::SubPath);
        // Claimed last, so a client that finds the name on the bus also finds the objects behind
        // it.
        connection_.registerService(QStringLiteral("org.freedesktop.UDisks2"));
    }
    ~FakeUDisks() {
        connection_.unregisterObject(QStringLiteral("/org/freedesktop/UDisks2"),
                                     QDBusConnection::UnregisterTree);
        // Frees the name for the next test. connectToBus returns the existing connection for a
        // name already in use, so the next data row would otherwise get one to a dead bus.
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-udisks"));
        // A QThread must not be destroyed while it runs, so its event loop is ended and waited for
        // here.
        thread_.quit();
        thread_.wait();
    }
    // The calls that reached the service other than the listing, e.g. "Unmount /org/...".
    QStringList Actions() const {
        // Listings are left out because a test cares about what was done to the disk, in which
        // order, and not about how often the ejector looked.
        QStringList actions = objects_.Calls();
        actions.removeIf([](const QString& call) { return call.startsWith("GetManagedObjects"); });
        return actions;
    }

private:
    // Declared first and so destroyed last, when the thread has ended and can no longer call into
    // it.
    FakeUDisksObjects objects_;
    QDBusConnection connection_;
    QThread thread_;
};

// The ejector on its own connection to the private bus.
class Client {
public:
    explicit Client(const QString& address)
        : ejector_(QDBusConnection::connectToBus(address, QStringLiteral("ejector"))) {}
    // The name "ejector" is reused by every Client, so it has to be given up here for the same
    // reason as "fake-udisks".
    ~Client() { QDBusConnection::disconnectFromBus(QStringLiteral("ejector")); }
    UDisksEjector& ejector() { return ejector_; }

private:
    UDisksEjector ejector_;
};

}  // namespace

// Lets QTest carry the enum in a data column. It specializes a Qt template and so has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(EjectResult::Outcome)

class UDisksEjectorTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // Runs once before the tests. Qt D-Bus can put nested maps such as ManagedObjects into a
        // message only after they are registered.
        qDBusRegisterMetaType<QList<QByteArray>>();
        qDBusRegisterMetaType<Interfaces>();
        qDBusRegisterMetaType<ManagedObjects>();
    }

    void answers_data() {
        QTest::addColumn<bool>("canPowerOff");
        QTest::addColumn<QString>("unmountError");
        QTest::addColumn<QString>("powerOffError");
        QTest::addColumn<EjectResult::Outcome>("outcome");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("message");
        // Logged calls have the form "member path", so these two strings are compared with the log
        // as they are.
        const QString unmount = QStringLiteral("Unmount ") + kBlockPath;
        const QString powerOff = QStringLiteral("PowerOff ") + kDrivePath;
        QTest::newRow("unmounted and powered off")
            << true << QString() << QString() << EjectResult::Outcome::PoweredOff
            << QStringList{unmount, powerOff} << QString();
        QTest::newRow("a drive that cannot be powered off")
            << false << QString() << QString() << EjectResult::Outcome::Unmounted
            << QStringList{unmount} << QString();
        // After a refused Unmount the list ends there: the drive must not lose power while the
        // file system is still mounted.
        QTest::newRow("busy") << true << "org.freedesktop.UDisks2.Error.DeviceBusy" << QString()
                              << EjectResult::Outcome::Refused << QStringList{unmount}
                              << "It is busy: a program still has files or folders open on it.";
        QTest::newRow("not allowed")
            << true << "org.freedesktop.UDisks2.Error.NotAuthorizedCanObtain" << QString()
            << EjectResult::Outcome::Refused << QStringList{unmount}
            << "The system did not allow it: Target busy";
        // The unmount has already worked, so the outcome is Unmounted and not Refused, and the
        // message carries the reason for the missing power-off.
        QTest::newRow("power-off refused")
            << true << QString() << "org.freedesktop.UDisks2.Error.Failed"
            << EjectResult::Outcome::Unmounted << QStringList{unmount, powerOff}
            << "The system's disk service (UDisks2) answered: No power";
    }
    void answers() {
        QFETCH(bool, canPowerOff);
        QFETCH(QString, unmountError);
        QFETCH(QString, powerOffError);
        QFETCH(EjectResult::Outcome, outcome);
        QFETCH(QStringList, actions);
        QFETCH(QString, message);
        PrivateBus bus;
        if (!bus.Start()) {
            QSKIP("needs dbus-daemon");
        }
        const QString card = QStringLiteral("/media/me/PHONE CARD");
        // The braces fill FakeDisk in the order of its fields: mount point, canPowerOff,
        // unmountError, powerOffError.
        FakeUDisks service(bus.address(), {card, canPowerOff, unmountError, powerOffError});
        Client client(bus.address());
        // The mount point as the card search names it, with a trailing "/".
        const EjectResult result = client.ejector().Eject(card + u'/');
        QCOMPARE(result.outcome, outcome);
        // Just the start is compared, so a row with an empty expected message accepts any text.
        QVERIFY2(result.message.startsWith(message), qPrintable(result.message));
        QCOMPARE(service.Actions(), actions);
    }

    void aVolumeUDisksDidNotMountIsLeftAlone() {
        PrivateBus bus;
        if (!bus.Start()) {
            QSKIP("needs dbus-daemon");
        }
        // The fake knows a volume at another place, so the listing succeeds but holds no match for
        // the path given to Eject below.
        FakeUDisks service(bus.address(), {QStringLiteral("/media/me/OTHER"), true, {}, {}});
        Client client(bus.address());
        const EjectResult result = client.ejector().Eject(QStringLiteral("/tmp/cards/PHONE"));
        QCOMPARE(result.outcome, EjectResult::Outcome::Refused);
        QVERIFY2(result.message.contains(QStringLiteral("not mounted through the system's disk "
                                                        "service (UDisks2)")),
                 qPrintable(result.message));
        // A refusal alone is not enough: neither Unmount nor PowerOff may have been sent for some
        // other volume.
        QVERIFY(service.Actions().isEmpty());
    }

    void withoutUDisksTheMessageSaysSo() {
        PrivateBus bus;
        if (!bus.Start()) {
            QSKIP("needs dbus-daemon");
        }
        // The bus runs, but nobody owns the UDisks2 name on it, which is a different failure from
        // having no bus at all.
        Client client(bus.address());
        const EjectResult result = client.ejector().Eject(QStringLiteral("/media/me/PHONE"));
        QCOMPARE(result.outcome, EjectResult::Outcome::Refused);
        QVERIFY2(result.message.startsWith(
                     QStringLiteral("The system's disk service (UDisks2) is not running")),
                 qPrintable(result.message));
    }

    void withoutAMessageBusTheMessageSaysSo() {
        QTemporaryDir nowhere;
        // The new folder is empty, so no socket exists at this path and the ejector receives a
        // connection that was never made. No daemon is needed and the test is not skipped without
        // one.
        UDisksEjector ejector(QDBusConnection::connectToBus(
            QStringLiteral("unix:path=") + nowhere.filePath(QStringLiteral("none")),
            QStringLiteral("no-bus")));
        const EjectResult result = ejector.Eject(QStringLiteral("/media/me/PHONE"));
        // Comes before the checks because a failing QCOMPARE returns at once and would leave the
        // name registered.
        QDBusConnection::disconnectFromBus(QStringLiteral("no-bus"));
        QCOMPARE(result.outcome, EjectResult::Outcome::Refused);
        QVERIFY2(result.message.contains(QStringLiteral("message bus cannot be reached")),
                 qPrintable(result.message));
    }
};

// The ejector needs an event loop but no windows, so the test runs without a display.
QTEST_GUILESS_MAIN(UDisksEjectorTest)
#include "udisks_ejector_test.moc"
