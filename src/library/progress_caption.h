#pragma once

#include <QString>

namespace orvane {

class Host;

// "Docomo Orvane [<label> - <percent>%]": how long operations show their progress.
QString ProgressCaption(const QString& label, const QString& percent);
QString ProgressCaption(const QString& label, int percent);

// The whole percentage of `done` out of `total`, the fraction cut off. The division comes
// first, in floating point, so a count that should give a round figure may show one less
// (29 of 100 shows 28). REQUIRES: total > 0.
int TruncatedPercent(qint64 done, qint64 total);

// Puts the plain caption back when the scope ends, also when an error leaves it.
class PlainCaptionOnExit {
public:
    explicit PlainCaptionOnExit(Host& host) : host_(host) {}
    ~PlainCaptionOnExit();
    PlainCaptionOnExit(const PlainCaptionOnExit&) = delete;
    PlainCaptionOnExit& operator=(const PlainCaptionOnExit&) = delete;

private:
    Host& host_;
};

}  // namespace orvane
