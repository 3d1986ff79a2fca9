#pragma once

#include <QString>
#include <atomic>
#include <thread>

namespace orvane::test {

// A named pipe made at `path`, which never holds a reader for good: a thread opens its other
// end whenever someone waits on it, and closes it again, so code that wrongly opens it reads
// an empty file instead of hanging the test. Removed with the object.
class Fifo {
public:
    explicit Fifo(const QString& path);
    ~Fifo();
    Fifo(const Fifo&) = delete;
    Fifo& operator=(const Fifo&) = delete;

    // How many times a reader was found waiting.
    int Unblocked() const { return unblocked_; }

private:
    QString path_;
    std::atomic<bool> stop_{false};
    std::atomic<int> unblocked_{0};
    std::thread opener_;
};

}  // namespace orvane::test
