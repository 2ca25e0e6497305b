#pragma once
#include <string>
#include <string_view>

#include "core/Trail.h"
#include "files/ReadError.h"

// The trail file: the stage count, 32 rows of '*' and '-', one line per stage.
bool ParseTrailFile(std::string_view bytes, CTrailDocument& document, CReadError& error);
std::string FormatTrailFile(const CTrailDocument& document);
// " <col>" padded to 15, "<row>" padded to 29, "<budget>", then 3 + x + y blanks.
std::string FormatStageLine(const CStage& stage);
