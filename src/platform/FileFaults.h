#pragma once

// A seam for tests: make one step of the file layer fail as a full or broken
// disk would, which a test cannot otherwise arrange.
enum class EFileStep { Open, Write, Sync, Rename };

// The `nth` (1-based) call of `step` on this thread from now on fails with
// `error`; one fault per step at a time.
void InjectFileFault(EFileStep step, int nth, int error);
void ClearFileFaults();

// For the file layer: 0, or the errno the current call of `step` fails with.
int InjectedFault(EFileStep step);

// Clears the faults on leaving the scope.
struct CFileFaultScope {
    CFileFaultScope(EFileStep step, int nth, int error) { InjectFileFault(step, nth, error); }
    ~CFileFaultScope() { ClearFileFaults(); }
    CFileFaultScope(const CFileFaultScope&) = delete;
    CFileFaultScope& operator=(const CFileFaultScope&) = delete;
};
