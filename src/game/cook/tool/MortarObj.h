#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Sprite.h"
#include "game/cook/CallBackFunc.h"
#include "game/cook/Gestures.h"

namespace engine {
class Image;
class ParticleSystem;
} // namespace engine

namespace game {

class ChangeObj;
class CookServices;

/// A mortar on the bench. Its own pestle grinds the sesame in it by ten strokes, and it then reports the end of the
/// grinding to its step as a second phase. Sugar, cinnamon and the mixed paste go in as the step tells it.
class MortarObj : public engine::Sprite {
public:
    enum class ToolAct {
        Sesame,     ///< The whole seeds drop in.
        Sugar,      ///< The value is how much has been shaken in.
        Cinnamon,   ///< The same.
        SesameMash, ///< The pestle is offered for grinding.
        SesameMix,  ///< The value is one stir's share of the paste.
    };

    explicit MortarObj(CookServices& cook);

    /// Shows it empty.
    void init(CallBackFunc callback);
    void destroy();
    void act(ToolAct key, float value = 0);

private:
    void offerPestle();
    void grind();
    void heapUp(engine::Image& heap, float fraction);

    CookServices& _cook;
    CallBackFunc _callBackFunc;
    engine::Sprite* _contents;
    ChangeObj* _sesame;
    engine::Image* _sugar;
    engine::Image* _cinnamon;
    engine::Image* _sesameMix;
    engine::Image* _pestle;
    std::shared_ptr<engine::ParticleSystem> _burst;
    UpAndDown _strokes;
    engine::Scope _scope;
    engine::Scope _grinding;
};

} // namespace game
