#pragma once

// The controllers of the window's pages, each declared beside its class.
// Back to the state of a fresh process start, for a test.
void ResetPageControllers();
