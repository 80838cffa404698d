#pragma once
// Computing with no floating-point fault flag raised, whatever the caller left raised (a
// window toolkit may leave an invalid-operation flag behind): a stale flag must not turn a
// good point into an arithmetic error. The caller gets its flags back.
#include <cfenv>

namespace etrf {

class CleanFaultFlags {
public:
    CleanFaultFlags() noexcept {
        std::fegetexceptflag(&saved_, FE_ALL_EXCEPT);
        std::feclearexcept(FE_ALL_EXCEPT);
    }
    ~CleanFaultFlags() { std::fesetexceptflag(&saved_, FE_ALL_EXCEPT); }
    CleanFaultFlags(const CleanFaultFlags&) = delete;
    CleanFaultFlags& operator=(const CleanFaultFlags&) = delete;

private:
    std::fexcept_t saved_{};
};

}  // namespace etrf
