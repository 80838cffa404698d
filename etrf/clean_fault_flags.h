#pragma once
// Computing with no floating-point fault flag raised, whatever the caller left raised (a
// window toolkit may leave an invalid-operation flag behind): a stale flag must not turn a
// good point into an arithmetic error. The caller gets its flags back.
#include <cfenv>

namespace etrf {

class CleanFaultFlags {
public:
#ifdef _WIN32
    // MinGW-w64's fesetexceptflag writes the flags into the SSE exception masks, unmasking
    // them; the flags are kept as a set and raised again instead.
    CleanFaultFlags() noexcept : saved_(std::fetestexcept(FE_ALL_EXCEPT)) {
        std::feclearexcept(FE_ALL_EXCEPT);
    }
    ~CleanFaultFlags() {
        std::feclearexcept(FE_ALL_EXCEPT);
        std::feraiseexcept(saved_);
    }
#else
    CleanFaultFlags() noexcept {
        std::fegetexceptflag(&saved_, FE_ALL_EXCEPT);
        std::feclearexcept(FE_ALL_EXCEPT);
    }
    ~CleanFaultFlags() { std::fesetexceptflag(&saved_, FE_ALL_EXCEPT); }
#endif
    CleanFaultFlags(const CleanFaultFlags&) = delete;
    CleanFaultFlags& operator=(const CleanFaultFlags&) = delete;

private:
#ifdef _WIN32
    int saved_;
#else
    std::fexcept_t saved_{};
#endif
};

}  // namespace etrf
