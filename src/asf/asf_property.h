#pragma once

#include <QList>
#include <QString>

namespace orvane {

// One name/value pair read from an ASF header. Names may repeat within a header.
struct AsfProperty {
    QString name;
    QString value;
};

using AsfProperties = QList<AsfProperty>;

}  // namespace orvane
