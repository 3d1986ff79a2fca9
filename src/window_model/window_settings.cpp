#include "window_model/window_settings.h"

#include "platform/error.h"
#include "platform/leading_number.h"
#include "platform/numbers.h"
#include "settings/settings.h"

namespace orvane {

namespace {

int NumberOf(const QString& text) {
    try {
        return RoundToInt32(LeadingNumber(text));
    } catch (const RangeError&) {
        return 0;
    }
}

// A position off the screen (negative, or past its far edge) is centred with the window's size.
int OnScreen(int position, int size, double screenLength) {
    if (screenLength < position || position < 0) {
        return static_cast<int>(RoundHalfEven((screenLength - size) / 2));
    }
    return position;
}

// A size past the screen (saved at another scale, or on a larger screen) shrinks to it, never
// below the floor.
int FittedSize(int size, int floor, double screenLength) {
    return screenLength >= floor ? std::min(size, static_cast<int>(screenLength)) : size;
}

// A window that starts on the screen but reaches past its far edge moves back onto it.
int FittedPosition(int position, int size, double screenLength) {
    if (position >= 0 && position < screenLength && position + size > screenLength) {
        return std::max(0, static_cast<int>(screenLength) - size);
    }
    return position;
}

}  // namespace

WindowSettings ReadWindowSettings(Settings& settings, QSizeF screen) {
    WindowSettings values;
    values.folderSyncHelp = NumberOf(settings.GetItem(QStringLiteral("FSHelp")));
    const int width =
        FittedSize(std::max(NumberOf(settings.GetItem(QStringLiteral("wsx"))), kFloorWidth),
                   kFloorWidth, screen.width());
    const int height =
        FittedSize(std::max(NumberOf(settings.GetItem(QStringLiteral("wsy"))), kFloorHeight),
                   kFloorHeight, screen.height());
    const int left = FittedPosition(
        OnScreen(NumberOf(settings.GetItem(QStringLiteral("wpx"))), width, screen.width()), width,
        screen.width());
    const int top = FittedPosition(
        OnScreen(NumberOf(settings.GetItem(QStringLiteral("wpy"))), height, screen.height()),
        height, screen.height());
    values.geometry = QRect(left, top, width, height);
    values.names = DefaultNames::Read(settings);
    return values;
}

IoStatus SaveWindowSettings(Settings& settings, const WindowSettings& values) {
    settings.SetItem(QStringLiteral("FSHelp"), QString::number(values.folderSyncHelp));
    settings.SetItem(QStringLiteral("wsx"), QString::number(values.geometry.width()));
    settings.SetItem(QStringLiteral("wsy"), QString::number(values.geometry.height()));
    settings.SetItem(QStringLiteral("wpx"), QString::number(values.geometry.x()));
    settings.SetItem(QStringLiteral("wpy"), QString::number(values.geometry.y()));
    values.names.Write(settings);
    return settings.SaveStore();
}

}  // namespace orvane
