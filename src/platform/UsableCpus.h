#pragma once

// The CPUs this process may run on, as `nproc` counts them: its affinity mask,
// which taskset, cgroup cpusets and batch schedulers narrow, rather than the
// machine's processors. At least 1.
int UsableCpuCount();
