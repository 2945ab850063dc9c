#include "engine/render/TexturePage.h"

namespace engine {

DrawList& TexturePage::startOver() {
    _copy.begun = false;
    _copy.editsDone = 0;

    // A layer starts over every frame, so its list is used again instead of being made anew.
    _edits.resize(1, DrawList{});
    auto* list = std::get_if<DrawList>(&_edits.front());
    if (!list)
        return _edits.front().emplace<DrawList>();
    list->clear();
    return *list;
}

} // namespace engine
