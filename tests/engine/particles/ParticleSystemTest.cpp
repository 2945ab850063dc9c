/*
 * Counts the live particles of an emitter that makes about 30 a second, each living one second,
 * through timed, endless, stopped and cleared runs.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Scheduler.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Particles : testing::Test {
    Scheduler scheduler;
    ParticleSystem sparks{
        ParticleConfig::fromXml(R"(<all><particles name="Sparks" count="30" life="1"/></all>)", "Sparks"), Texture{}};

    void wait(Seconds time) {
        for (int i = Scheduler::ticksFor(time); i > 0; --i)
            scheduler.tick();
    }
};

TEST_F(Particles, ATimedRunStopsByItselfAndItsParticlesLiveOutTheirTime) {
    sparks.start(0.5s);
    wait(0.9s);
    EXPECT_FALSE(sparks.emitting());
    // Half a second yields 15, and at 0.9 s none has reached its full second. By 1.6 s the last,
    // born by 0.5 s, has gone.
    EXPECT_EQ(sparks.particleCount(), 15);
    wait(0.7s);
    EXPECT_EQ(sparks.particleCount(), 0);
}

TEST_F(Particles, AnEndlessRunKeepsToItsCountAndStopsSoftlyOrAtOnce) {
    sparks.start();
    wait(5s);
    EXPECT_NEAR(static_cast<double>(sparks.particleCount()), 29.5, 0.5);
    sparks.stop();
    wait(0.5s);
    // Stopping lets the living finish, so half remain after half a second, whereas clear() removes
    // them at once.
    EXPECT_NEAR(static_cast<double>(sparks.particleCount()), 15, 1);
    sparks.clear();
    EXPECT_EQ(sparks.particleCount(), 0);

    sparks.start();
    wait(0.5s);
    EXPECT_EQ(sparks.particleCount(), 15);
}

} // namespace
} // namespace engine
