/*
 * Unmounts a card through UDisks2 and then powers its drive off where that is supported. One
 * GetManagedObjects reply is decoded into nested maps (object path, interface, property), and both
 * the block device and its drive are looked up in that single snapshot. The order matters: the
 * file system must be unmounted before the drive loses power. A failure up to the unmount gives
 * Refused with a reason; after it the result is at least Unmounted.
 */
#include "desktop/udisks_ejector.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QFile>
#include <optional>

#include "desktop/desktop_texts.h"

namespace orvane {

namespace {

const QString kService = QStringLiteral("org.freedesktop.UDisks2");
const QString kRootPath = QStringLiteral("/org/freedesktop/UDisks2");
const QString kBlock = QStringLiteral("org.freedesktop.UDisks2.Block");
const QString kFilesystem = QStringLiteral("org.freedesktop.UDisks2.Filesystem");
const QString kDrive = QStringLiteral("org.freedesktop.UDisks2.Drive");
// Long enough for the user to answer the system's password question.
constexpr int kActionTimeoutMs = 120'000;

using Interfaces = QMap<QString, QVariantMap>;
using ManagedObjects = QMap<QString, Interfaces>;

// Why the service did not do what was asked, in words a person can act on.
QString Explain(const QDBusMessage& error) {
    const QString name = error.errorName();
    // All three names mean that nobody answers for the service: it has no owner on the bus, or the
    // bus could not start it.
    if (name == QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown") ||
        name == QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner") ||
        name == QStringLiteral("org.freedesktop.DBus.Error.Spawn.ServiceNotFound")) {
        return texts::kUDisksNotRunning;
    }
    if (name == QStringLiteral("org.freedesktop.UDisks2.Error.DeviceBusy")) {
        return texts::kUDisksBusy;
    }
    // A prefix test, because UDisks2 has longer variants of this name, such as
    // NotAuthorizedCanObtain and NotAuthorizedDismissed.
    if (name.startsWith(QStringLiteral("org.freedesktop.UDisks2.Error.NotAuthorized"))) {
        return texts::kUDisksNotAllowed.arg(error.errorMessage());
    }
    return texts::kUDisksAnswered.arg(error.errorMessage());
}

// Qt leaves an array of byte arrays inside a variant undecoded, as a QDBusArgument. A variant of
// another type, such as the invalid one of an absent property, gives an empty list.
QList<QByteArray> ByteArrays(const QVariant& value) {
    QList<QByteArray> list;
    if (value.metaType() == QMetaType::fromType<QDBusArgument>()) {
        value.value<QDBusArgument>() >> list;
    }
    return list;
}

QString ObjectPath(const QVariant& value) {
    return value.value<QDBusObjectPath>().path();
}

// Walks the reply's map by hand, one entry at a time; each beginMapEntry needs its endMapEntry
// before atEnd is asked again. A reply without arguments gives an empty map, which later reads as
// a card not mounted by the service.
ManagedObjects ReadManagedObjects(const QDBusMessage& reply) {
    ManagedObjects objects;
    if (reply.arguments().isEmpty()) {
        return objects;
    }
    const QDBusArgument argument = reply.arguments().first().value<QDBusArgument>();
    argument.beginMap();
    while (!argument.atEnd()) {
        QDBusObjectPath path;
        Interfaces interfaces;
        argument.beginMapEntry();
        argument >> path >> interfaces;
        argument.endMapEntry();
        objects.insert(path.path(), interfaces);
    }
    argument.endMap();
    return objects;
}

// The block object whose file system is mounted at `mountPoint`.
std::optional<QString> BlockMountedAt(const ManagedObjects& objects, const QString& mountPoint) {
    // Both sides are cleaned before they are compared, so "/media/card/" matches "/media/card".
    const QString wanted = QDir::cleanPath(mountPoint);
    for (auto object = objects.begin(); object != objects.end(); ++object) {
        if (!object->contains(kFilesystem)) {
            continue;
        }
        for (QByteArray point :
             ByteArrays(object->value(kFilesystem).value(QStringLiteral("MountPoints")))) {
            // UDisks ends each mount point with a NUL byte.
            while (point.endsWith('\0')) {
                point.chop(1);
            }
            if (QDir::cleanPath(QFile::decodeName(point)) == wanted) {
                return object.key();
            }
        }
    }
    return std::nullopt;
}

// UDisks2 methods take a map of options as their last argument, so an empty one is sent even when
// there is nothing to set. The call blocks its thread until the answer or the timeout of 120
// seconds.
QDBusMessage CallWithOptions(QDBusConnection& bus, const QString& path, const QString& interface,
                             const QString& method) {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, path, interface, method);
    call << QVariantMap();
    return bus.call(call, QDBus::Block, kActionTimeoutMs);
}

EjectResult Refused(QString message) {
    return EjectResult{EjectResult::Outcome::Refused, std::move(message)};
}

}  // namespace

UDisksEjector::UDisksEjector(QDBusConnection bus) : bus_(std::move(bus)) {}

EjectResult UDisksEjector::Eject(const QString& mountPoint) {
    if (!bus_.isConnected()) {
        return Refused(texts::kNoMessageBus);
    }
    const QDBusMessage listed = bus_.call(QDBusMessage::createMethodCall(
        kService, kRootPath, QStringLiteral("org.freedesktop.DBus.ObjectManager"),
        QStringLiteral("GetManagedObjects")));
    if (listed.type() == QDBusMessage::ErrorMessage) {
        return Refused(Explain(listed));
    }
    const ManagedObjects objects = ReadManagedObjects(listed);
    const std::optional<QString> block = BlockMountedAt(objects, mountPoint);
    if (!block) {
        return Refused(texts::kNotMountedByUDisks);
    }
    const QDBusMessage unmounted =
        CallWithOptions(bus_, *block, kFilesystem, QStringLiteral("Unmount"));
    if (unmounted.type() == QDBusMessage::ErrorMessage) {
        return Refused(Explain(unmounted));
    }

    // Read from the snapshot taken before the unmount. A missing Drive property gives an empty
    // path, which finds no drive properties, so CanPowerOff reads as false and the result is
    // Unmounted.
    const QString drive =
        ObjectPath(objects.value(*block).value(kBlock).value(QStringLiteral("Drive")));
    const QVariantMap driveProperties = objects.value(drive).value(kDrive);
    if (!driveProperties.value(QStringLiteral("CanPowerOff")).toBool()) {
        return EjectResult{EjectResult::Outcome::Unmounted, {}};
    }
    const QDBusMessage poweredOff =
        CallWithOptions(bus_, drive, kDrive, QStringLiteral("PowerOff"));
    if (poweredOff.type() == QDBusMessage::ErrorMessage) {
        // The card is already unmounted here, so a failed power-off is not a refusal; its reason
        // goes along as the message.
        return EjectResult{EjectResult::Outcome::Unmounted, Explain(poweredOff)};
    }
    return EjectResult{EjectResult::Outcome::PoweredOff, {}};
}

}  // namespace orvane
