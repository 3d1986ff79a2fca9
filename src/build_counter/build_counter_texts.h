#pragma once

#include "platform/tr_text.h"

// The texts of the development build counter, marked for translation in the context
// "build_counter".
namespace orvane::texts {

inline constexpr TrText kBuildStateDamaged{
    "build_counter",
    QT_TRANSLATE_NOOP("build_counter", "%1 is damaged; delete it to start counting afresh")};
inline constexpr TrText kBuildCountersOverflow{
    "build_counter", QT_TRANSLATE_NOOP("build_counter", "The build counters have run past %1")};

}  // namespace orvane::texts
