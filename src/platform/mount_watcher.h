#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

namespace orvane {

// Tells when the system's mount table changes: a volume mounted, unmounted or moved. It only
// says that something changed; whoever listens reads the volumes again through its
// VolumeSource. The kernel wakes it (a poll on the mount table), so nothing runs meanwhile.
class MountWatcher : public QObject {
    Q_OBJECT

public:
    // Watches `mountInfoPath`, the kernel's mount table of this process.
    explicit MountWatcher(const QString& mountInfoPath = QStringLiteral("/proc/self/mountinfo"),
                          QObject* parent = nullptr);
    ~MountWatcher() override;

    // False when the mount table could not be opened: Changed() never comes then.
    bool IsWatching() const { return notifier_ != nullptr; }

Q_SIGNALS:
    void Changed();

private:
    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace orvane
