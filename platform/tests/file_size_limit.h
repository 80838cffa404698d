#pragma once
// A full disk, as the tests make one: while a FileSizeLimit lives, no file of this process
// can grow past the given size, and a write past it fails with EFBIG ("File too large")
// instead of the signal that would end the process. POSIX only.
#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>
#include <stdexcept>

namespace platform_test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        if (::getrlimit(RLIMIT_FSIZE, &oldLimit_) != 0) throw std::runtime_error("getrlimit failed");
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = oldLimit_;
        small.rlim_cur = bytes;
        if (::setrlimit(RLIMIT_FSIZE, &small) != 0) {
            std::signal(SIGXFSZ, oldHandler_);
            throw std::runtime_error("setrlimit failed");
        }
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &oldLimit_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    struct rlimit oldLimit_ {};
    void (*oldHandler_)(int) = SIG_DFL;
};

}  // namespace platform_test
#endif
