#pragma once
#include <QString>

#include "platform/Translation.h"

// A text of the window in the program's language, as Tr gives it.
inline QString TrQ(const char* german) {
    return QString::fromUtf8(Tr(german));
}
