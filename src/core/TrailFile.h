#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "core/Trail.h"
#include "files/ReadError.h"

// A trail file is read up to this size: room for some 20 000 stages.
constexpr std::size_t MAX_TRAIL_FILE_BYTES = std::size_t{1} << 20;

// The trail file: the stage count, 32 rows of '*' and '-', one line per stage.
bool ParseTrailFile(std::string_view bytes, CTrailDocument& document, CReadError& error);
std::string FormatTrailFile(const CTrailDocument& document);
// " <col>" padded to 15, "<row>" padded to 29, "<budget>", then 3 + x + y blanks.
std::string FormatStageLine(const CStage& stage);
