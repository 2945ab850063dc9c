#pragma once

#include "support/Harness.h"

#include <gtest/gtest.h>

namespace test {

/// The fixture for anything that needs the engine but not the whole game.
class EngineTest : public testing::Test, public Harness {};

} // namespace test
