#pragma once

#include <cstdio>

namespace engine {

/// Keeps what a library prints to one of the process's standard streams from reaching it, for as long as it lives:
/// some libraries tell the terminal of their own accord what we report in our own words, or not at all.
class Hush {
public:
    /// The stream's file descriptor: 1 for standard output, 2 for standard error.
    explicit Hush(int stream);
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;
    ~Hush();

private:
    int _stream;
    int _kept;
};

} // namespace engine
