#pragma once

#include "game/objects/Popup.h"
#include "game/util/ImageLoader.h"

namespace game {

struct BoardData;

/// Announces the day's winner of the contest, with a button that saves the winning photo. It opens at most once in a
/// run, so it has its parts only while it is open.
class PopKing : public Popup {
public:
    PopKing() : _parts(add<Sprite>()) {}

    void init(const BoardData& winner);

private:
    void build(const BoardData& winner);
    void savePhoto() const;
    void hide();
    void dropParts();

    engine::Sprite* _parts;
    std::optional<ImageLoader> _loader;
};

} // namespace game
