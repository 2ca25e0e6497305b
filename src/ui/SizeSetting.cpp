/*
 * Keeps the window size in the user's settings and hands it to Qt through an environment variable.
 */
#include "ui/SizeSetting.h"

#include <QSettings>
#include <algorithm>

namespace {
const char* const SCALE_VARIABLE = "QT_SCALE_FACTOR";

// Named in full: the application object, which would name them, does not exist yet.
QSettings Settings() {
    return QSettings(QStringLiteral("Zorbel"), QStringLiteral("Zorbel"));
}

QString SizeKey() {
    return QStringLiteral("window/size_percent");
}
} // namespace

int StoredSizePercent() {
    const int stored = Settings().value(SizeKey(), 100).toInt();
    // A stored 125 gives 100, and so does text that is no number, which toInt reads as 0.
    return std::ranges::find(SIZE_CHOICES, stored) != SIZE_CHOICES.end() ? stored : 100;
}

void StoreSizePercent(int percent) {
    Settings().setValue(SizeKey(), percent);
}

void ApplyStoredSize() {
    if (qEnvironmentVariableIsSet(SCALE_VARIABLE))
        return;
    const int percent = StoredSizePercent();
    // Dividing by 100.0 turns 150 into 1.5; an integer division would give 1.
    if (percent != 100)
        qputenv(SCALE_VARIABLE, QByteArray::number(percent / 100.0));
}
