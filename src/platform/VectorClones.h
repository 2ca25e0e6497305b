#pragma once

// A loop of independent lanes compiled for 256-bit vector units as well, and
// for SSE4.1, whose 32-bit multiply the baseline builds from 64-bit ones and
// shuffles; the version is chosen when the program is loaded. The resolver
// runs before ThreadSanitizer's runtime is ready, so that build keeps the one
// default version; clang takes clones only of functions not yet used, so its
// builds (the fuzz targets) too.
// ZORBEL_VECTOR_TARGETS says the same of code that picks its own version.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
#define ZORBEL_VECTOR_TARGETS 1
#define ZORBEL_VECTOR_CLONES __attribute__((target_clones("avx2", "sse4.1", "default")))
#else
#define ZORBEL_VECTOR_TARGETS 0
#define ZORBEL_VECTOR_CLONES
#endif
