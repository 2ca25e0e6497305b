#include "evolution/Parameter.h"

CParameter::CParameter()
    : m_File("Parameter-Dateien (*.par)|*.PAR", "par", "Parameter: ", 1, true) {}
