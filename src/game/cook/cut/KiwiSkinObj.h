#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Image.h"
#include "engine/display/RenderTexture.h"
#include "engine/display/Sprite.h"

#include <bitset>

namespace game {

/// A kiwi on the cutting board, with its peeler. Its skin is a picture that the peeler really scrapes holes into,
/// while a grid of cells counts how much is gone. Peeled, it turns on its side and gets shorter with every slice.
class KiwiSkinObj : public engine::Sprite {
public:
    static constexpr int GRID = 8;
    static constexpr int CELLS = GRID * GRID;

    /// The cells under one scrape, and how many of them still had skin.
    struct Scrape {
        int touched = 0;
        int peeled = 0;
    };

    KiwiSkinObj();

    void show();
    void destroy();

    /// Its pivot is the blade.
    [[nodiscard]] engine::Image& peeler() const { return *_peeler; }
    /// Scrapes where the peeler's blade is.
    Scrape scrape();
    /// Drops what is left of the skin, and turns for cutting.
    void turn();
    /// Hides all that lies to the right of a line of the stage, and shows the flesh that the cut lays open.
    void cutOffAt(float x);

private:
    engine::Sprite* _clip;
    engine::Sprite* _container;
    engine::Image* _flesh;
    engine::RenderTexture _skin;
    engine::Image* _end = nullptr;
    engine::Image* _peeler = nullptr;
    std::bitset<CELLS> _peeled;
    engine::Scope _scope;
};

} // namespace game
