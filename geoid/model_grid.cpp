#include "geoid/model_grid.h"

#include <cstddef>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace geoid {

namespace {

// The block fills two whole large pages of 2 MiB. Where the system offers large pages for
// memory that asks for them, the first load then maps 2 pages instead of 940 small ones:
// on a virtual machine, where each mapping costs tens of microseconds, that is the
// difference between about 25 ms and 1 ms for a program's first run.
constexpr std::size_t kLargePage = std::size_t{2} << 20;
constexpr std::size_t kBlockBytes = (sizeof(ModelGrid) + kLargePage - 1) / kLargePage * kLargePage;

#if defined(__linux__)
constexpr std::size_t kBlockAlignment = kLargePage;
#else
constexpr std::size_t kBlockAlignment = alignof(ModelGrid);  // Windows objects align to 8 KiB at most
#endif

struct alignas(kBlockAlignment) GridBlock {
    ModelGrid grid;
    unsigned char unused[kBlockBytes - sizeof(ModelGrid)];
};

// Static storage: zero-initialised, one block for the life of the program.
GridBlock processBlock;
GridBlock differenceBlock;

bool AskForLargePages(GridBlock& block) noexcept {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // Only a hint: without large pages the block works the same, only its first load is slower.
    madvise(&block, sizeof block, MADV_HUGEPAGE);
#else
    (void)block;
#endif
    return true;
}

}  // namespace

ModelGrid& ProcessModelGrid() noexcept {
    static const bool asked = AskForLargePages(processBlock);
    (void)asked;
    return processBlock.grid;
}

ModelGrid& ProcessDifferenceGrid() noexcept {
    static const bool asked = AskForLargePages(differenceBlock);
    (void)asked;
    return differenceBlock.grid;
}

}  // namespace geoid
