#pragma once

// Every global of the model is declared beside its class and defined in
// Globals.cpp, in the order of process start.

// Back to the state of a fresh process start: a test, or the command-line program.
void ResetGlobals();
