#include "platform/mount_watcher.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QSocketNotifier>

namespace orvane {

MountWatcher::MountWatcher(const QString& mountInfoPath, QObject* parent) : QObject(parent) {
    fd_ = ::open(QFile::encodeName(mountInfoPath).constData(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        return;
    }
    // The kernel marks the mount table with POLLPRI after each change, and the poll that
    // sees the mark clears it: one wake-up per change, no re-reading needed.
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Exception, this);
    connect(notifier_, &QSocketNotifier::activated, this, &MountWatcher::Changed);
}

MountWatcher::~MountWatcher() {
    delete notifier_;
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

}  // namespace orvane
