#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Sprite.h"

#include <string>

namespace engine {
class Image;
class TextField;
} // namespace engine

namespace game {

/// One topic of the help: a title bar that opens and closes the text below it.
class PopHelpObj : public engine::Sprite {
public:
    PopHelpObj(const std::string& title, std::string body);

    /// It was opened or closed, and has a new height.
    engine::Signal<> toggled;

    /// Closes the topic.
    void init();

private:
    void pointChevron();

    engine::Sprite* _bar;
    engine::Image* _chevron;
    engine::TextField* _bodyField;
    std::string _body;
    engine::Scope _listening;
};

} // namespace game
