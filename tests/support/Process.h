#pragma once

#include <optional>
#include <string>
#include <vector>

namespace test {

/// Another program, found on the path, which does not outlive this object.
class Process {
public:
    explicit Process(std::vector<std::string> command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// None while it runs. As the shell tells it: 128 and the signal's number for one that was killed.
    std::optional<int> status();
    int wait();

private:
    void reap(int options);

    int _id = 0;
    std::optional<int> _status;
};

} // namespace test
