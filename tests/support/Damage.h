#pragma once

#include "engine/core/Random.h"

#include <string>

namespace test {

/// The bytes after a mishap or a few. Most JSON stays JSON, with values that nobody expects.
[[nodiscard]] std::string damaged(std::string bytes, engine::Random& dice);

/// Puts at the path a file that opens but cannot be read, as on a failing disk.
void makeUnreadable(const std::string& path);

} // namespace test
