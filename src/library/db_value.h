#pragma once

#include <QList>
#include <QString>
#include <variant>

namespace orvane {

// One value from or for the library: empty (no row, or SQL NULL), an integer, a floating
// number or a text. Conversions follow what callers expect: the empty value reads as ""
// and 0.
class DbValue {
public:
    DbValue() = default;
    DbValue(int value) : value_(static_cast<qint64>(value)) {}
    DbValue(qint64 value) : value_(value) {}
    DbValue(double value) : value_(value) {}
    DbValue(QString value) : value_(std::move(value)) {}
    DbValue(const char16_t* value) : value_(QString::fromUtf16(value)) {}

    bool isEmpty() const { return std::holds_alternative<std::monostate>(value_); }
    bool isInteger() const { return std::holds_alternative<qint64>(value_); }
    bool isDouble() const { return std::holds_alternative<double>(value_); }
    bool isText() const { return std::holds_alternative<QString>(value_); }

    // Integers in decimal, floating numbers in their shortest exact form, the empty value "".
    QString toString() const;
    // A text reads by its leading number.
    double toDouble() const;
    qint64 toInt64() const;
    // Rounded half to even; throws RangeError when it does not fit 32 bits.
    qint32 toInt32() const;

    bool operator==(const DbValue& other) const = default;

private:
    std::variant<std::monostate, qint64, double, QString> value_;
};

using DbRow = QList<DbValue>;

}  // namespace orvane
