#include "platform/Random.h"

CRandom g_Random;
