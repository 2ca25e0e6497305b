#pragma once
#include "model/PageKeys.h"

// The page's name of a Qt key code.
EPageKey PageKeyOf(int qtKey);
