#pragma once
// Arithmetic faults of the core: an invalid operation, a division by zero or an overflow
// must stop the computation with an exception instead of letting a NaN or an infinity
// reach a written list.
#include <stdexcept>
#include <string>

namespace geodesy {

// Raised when a computation met an invalid operation, a division by zero or an overflow
// (also: 32-bit integer overflow in degree arithmetic). what() names the operation.
class ArithmeticError : public std::runtime_error {
public:
    explicit ArithmeticError(const std::string& what) : std::runtime_error(what) {}
};

// Saves and clears the fault flags on construction; Check() throws ArithmeticError
// naming `operation` when FE_INVALID, FE_DIVBYZERO or FE_OVERFLOW was raised since then.
// Flags raised before construction belong to the caller: they never make Check() throw
// and are put back when the guard goes, so an enclosing guard still sees them. Check()
// may be called any number of times. Use one per core routine:
//     FloatingPointGuard guard;  ... compute ...;  guard.Check("CartesianToGeodetic");
class FloatingPointGuard {
public:
    FloatingPointGuard() noexcept;
    ~FloatingPointGuard();
    FloatingPointGuard(const FloatingPointGuard&) = delete;
    FloatingPointGuard& operator=(const FloatingPointGuard&) = delete;
    void Check(const char* operation) const;
private:
    int saved_;  // fault flags raised before construction
};

}  // namespace geodesy
