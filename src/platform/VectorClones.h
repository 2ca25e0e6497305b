#pragma once

// A loop of independent lanes compiled for 256-bit vector units as well,
// chosen when the program is loaded. The resolver runs before
// ThreadSanitizer's runtime is ready, so that build keeps the one default
// version; clang takes clones only of functions not yet used, so its builds
// (the fuzz targets) too.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
#define ZORBEL_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define ZORBEL_VECTOR_CLONES
#endif
