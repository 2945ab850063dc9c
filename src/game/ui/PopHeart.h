#pragma once

#include "game/objects/Popup.h"

namespace engine {
class Button;
class Clip;
class Image;
class ParticleSystem;
class TextField;
} // namespace engine

namespace game {

class BarObj;
class HeartAni;
class LightBurst;
class NumObj;
class ScrollSprite;

/// The level pop-up: the player's level, the hearts gained in it, the items that the next one unlocks, and a way to
/// free hearts. In its level-up form it celebrates the level just reached, pays its bonus and tells the server.
class PopHeart : public Popup {
public:
    PopHeart();

    void init(bool levelUp);

private:
    struct OfferRow {
        engine::Sprite* row = nullptr;
        engine::Button* button = nullptr;
    };

    OfferRow addOfferRow(const std::string& pictures);
    void showProgress(int level);
    void showLevelUp(int level);
    void showTitle(int frame);
    void showItems(int group);
    void listen();
    void celebrate();
    void close();

    LightBurst* _rays;
    engine::Button* _closeBtn;
    engine::Image* _title;
    engine::Clip* _hearts;
    engine::Sprite* _progress;
    BarObj* _bar;
    engine::Sprite* _bonusLine;
    NumObj* _bonus;
    ScrollSprite* _strip;
    engine::TextField* _message;
    OfferRow _wallOffer;
    OfferRow _videoOffer;
    HeartAni* _marker = nullptr;
    std::shared_ptr<engine::ParticleSystem> _burst;
    int _group = -1;
};

} // namespace game
