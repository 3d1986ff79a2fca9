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

}  // namespace

WindowSettings ReadWindowSettings(Settings& settings, QSizeF screen) {
    WindowSettings values;
    values.folderSyncHelp = NumberOf(settings.GetItem(QStringLiteral("FSHelp")));
    const int width = std::max(NumberOf(settings.GetItem(QStringLiteral("wsx"))), 600);
    const int height = std::max(NumberOf(settings.GetItem(QStringLiteral("wsy"))), 400);
    const int left =
        OnScreen(NumberOf(settings.GetItem(QStringLiteral("wpx"))), width, screen.width());
    const int top =
        OnScreen(NumberOf(settings.GetItem(QStringLiteral("wpy"))), height, screen.height());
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
