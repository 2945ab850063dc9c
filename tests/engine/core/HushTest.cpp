/*
 * Checks that a stream is silent during a Hush's life and works again afterwards.
 */
#include "engine/core/Hush.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

namespace engine {
namespace {

TEST(Hush, KeepsWhatIsPrintedMeanwhileFromTheStreamAndGivesItBackAfterwards) {
    testing::internal::CaptureStdout();
    {
        // The greeting may still sit in stdio's buffer when the block ends, so it must be flushed
        // before the stream is restored.
        const Hush hush{STDOUT_FILENO};
        std::printf("a library's greeting\n");
    }
    std::printf("our own line\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "our own line\n");
}

} // namespace
} // namespace engine
