#include "engine/render/TexturePage.h"

namespace engine {

DrawList& TexturePage::startOver() {
    _copy.begun = false;
    _copy.editsDone = 0;
    ++_version;
    ++_allEdits;

    // A layer starts over every frame, so its list is used again instead of being made anew.
    _edits.resize(1, DrawList{});
    auto* list = std::get_if<DrawList>(&_edits.front());
    if (!list)
        return _edits.front().emplace<DrawList>();
    list->clear();
    return *list;
}

void versionsOf(const DrawList& list, std::vector<PageVersion>& into) {
    into.clear();
    for (const DrawList::Batch& batch : list.batches()) {
        if (batch.page)
            into.push_back({batch.page.get(), batch.page->version()});
        if (const auto& mask = list.effects(batch.effects).mask; mask && mask->page)
            into.push_back({mask->page.get(), mask->page->version()});
    }
}

} // namespace engine
