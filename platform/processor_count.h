#pragma once
// How many processors this process may run on: the runs start as many threads (up to a cap).
namespace platform {

// The processors of the process's affinity (taskset, a job object's limit), at least 1; the
// machine's count where the system does not tell.
int UsableProcessors() noexcept;

}  // namespace platform
