#pragma once

#include "engine/particles/ParticleSystem.h"
#include "game/cook/CookStep.h"

#include <array>

namespace game {

class ChangeObj;

/// Washing: the bowl of fruit goes into the sink, is rubbed clean under the running tap, and is lifted out again.
class ActWash : public CookStep {
public:
    explicit ActWash(CookServices& cook);

    void init(int type) override;
    void destroy() override;

private:
    engine::ParticleSystem* addWater(std::string_view description, engine::Point emitter);
    void putInSink();
    void waterOn();
    void waterOff();

    engine::Sprite* _sink;
    std::array<engine::ParticleSystem*, 2> _water{};
    engine::Sprite* _bowl = nullptr;
    ChangeObj* _fruit = nullptr;
};

} // namespace game
