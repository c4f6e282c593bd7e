#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstdio>

namespace engine {

/// While one lives, no file of this process grows beyond that many bytes: a write past them is cut short or fails, as
/// on a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_usual);
        const rlimit tiny{bytes, _usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_usual);
        std::signal(SIGXFSZ, _handler);
        std::clearerr(stdout);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit _usual{};
    void (*_handler)(int);
};

}  // namespace engine
