/*
 * Counts the processors set in the affinity mask the system reports; a failed query or an empty
 * mask falls through to the machine's count, and an unknown count there becomes 1.
 */
#include "platform/processor_count.h"

#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <sched.h>
#endif

namespace platform {

int UsableProcessors() noexcept {
#ifdef _WIN32
    DWORD_PTR process = 0, system = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) && process != 0) {
        int count = 0;
        // Each step clears the lowest set bit, so a mask of binary 1011 takes three steps and
        // gives 3.
        for (; process != 0; process &= process - 1) ++count;
        return count;
    }
#else
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0) return count;
    }
#endif
    const unsigned machine = std::thread::hardware_concurrency();
    return machine > 0 ? static_cast<int>(machine) : 1;
}

}  // namespace platform
