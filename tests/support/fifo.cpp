#include "fifo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTest>
#include <chrono>

namespace orvane::test {

Fifo::Fifo(const QString& path) : path_(path) {
    const QByteArray native = QFile::encodeName(path);
    QVERIFY2(::mkfifo(native.constData(), 0644) == 0, qPrintable(path));
    opener_ = std::thread([this, native] {
        while (!stop_) {
            // Succeeds only while a reader has the pipe open or waits to.
            const int fd = ::open(native.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                // Once the code under test has put a regular file in the pipe's place, an open
                // succeeds without anyone waiting: only the pipe counts.
                struct stat opened {};
                if (::fstat(fd, &opened) == 0 && S_ISFIFO(opened.st_mode))
                    ++unblocked_;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
}

Fifo::~Fifo() {
    stop_ = true;
    opener_.join();
    QFile::remove(path_);
}

}  // namespace orvane::test
