#pragma once

// While one lives, SIGINT and SIGTERM only raise a flag that a loop checks
// where it can stop cleanly. A second signal ends the process as usual.
class CInterruptCatcher {
public:
    CInterruptCatcher();
    ~CInterruptCatcher();
    CInterruptCatcher(const CInterruptCatcher&) = delete;
    CInterruptCatcher& operator=(const CInterruptCatcher&) = delete;

    bool Requested() const;
};
