#pragma once
#include <string>

#include <emscripten/emscripten.h>

// The page's calls into the engine: plain C functions over numbers and byte
// buffers, so that the page needs no binding library. A call that gives
// bytes leaves them in one buffer, read by ResultBytes and ResultSize until
// the next such call.
#define ZORBEL_EXPORT extern "C" EMSCRIPTEN_KEEPALIVE

// Replaces the buffer and gives its size.
int SetResult(std::string bytes);
