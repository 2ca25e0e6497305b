#pragma once
#include <QColor>

#include "platform/Colors.h"
#include "ui/widgets/Controls.h"

// The pages' colours, from the model's colour constants.
inline QColor ToQColor(TColor color) {
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

// Counters, read-only values and the accepted parameter boxes.
inline const CColors YELLOW_ON_GRAY{ToQColor(clYellow), ToQColor(clGray)};
// A rejected parameter box, and steps beyond their budget.
inline const CColors YELLOW_ON_RED{ToQColor(clYellow), ToQColor(clRed)};
inline const CColors WHITE_ON_GRAY{ToQColor(clWhite), ToQColor(clGray)};
inline const CColors BLACK_ON_SILVER{ToQColor(clBlack), ToQColor(clSilver)};
