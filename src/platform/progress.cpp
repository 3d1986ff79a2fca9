#include "platform/progress.h"

#include <cmath>

#include "platform/numbers.h"

namespace orvane {

double Progress::Fraction() const {
    return total == 0 ? 0 : static_cast<double>(done) / static_cast<double>(total);
}

QString PercentText(const Progress& progress) {
    if (progress.unit == Progress::Unit::Items) {
        return QString::number(TruncToInt32(progress.Fraction() * 100));
    }
    const double permille = std::trunc(progress.Fraction() * 1000);
    QString text = QString::number(permille / 10, 'f', 1);
    if (text.endsWith(QStringLiteral(".0"))) {
        text.chop(2);
    }
    return text;
}

}  // namespace orvane
