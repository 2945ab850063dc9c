#include "engine/render/Residency.h"

#include <algorithm>
#include <utility>

namespace engine {

void Residency::willDraw(const std::vector<Texture>& pictures) {
    _kept.clear();
    for (const Texture& picture : pictures) {
        const std::shared_ptr<const TexturePage>& page = picture.page();
        if (!page || !page->loader() || kept(*page))
            continue;
        _kept.emplace_back(page);
        preloadOnce(page);
    }
    _keptAnew = true;
}

void Residency::willAlwaysDraw(const Texture& picture) {
    if (picture.empty() || !picture.page()->loader())
        return;
    _keptAlways.emplace_back(picture.page());
    preloadOnce(picture.page());
}

void Residency::preload(const Texture& picture) {
    if (!picture.empty())
        preloadOnce(picture.page());
}

void Residency::whenReady(const std::vector<Texture>& pictures, Scope& owner, std::function<void()> call) {
    bool waiting = false;
    for (const Texture& picture : pictures)
        if (awaited(picture)) {
            preloadOnce(picture.page());
            waiting = true;
        }
    if (!waiting)
        return call();
    owner.after(TICK, [this, pictures, &owner, call = std::move(call)]() mutable {
        whenReady(pictures, owner, std::move(call));
    });
}

bool Residency::awaited(const Texture& picture) const {
    if (picture.empty() || picture.page()->copy().begun)
        return false;
    const auto life = _lives.find(picture.page().get());
    return life != _lives.end() && life->second.released && life->second.page.lock() == picture.page();
}

void Residency::preloadOnce(const std::shared_ptr<const TexturePage>& page) {
    if (page->copy().begun || std::ranges::any_of(_toPreload, [&page](const std::weak_ptr<const TexturePage>& queued) {
            return queued.lock() == page;
        }))
        return;
    _toPreload.emplace_back(page);
}

bool Residency::kept(const TexturePage& page) const {
    const auto isPage = [&page](const std::weak_ptr<const TexturePage>& one) { return one.lock().get() == &page; };
    return std::ranges::any_of(_kept, isPage) || std::ranges::any_of(_keptAlways, isPage);
}

Residency::Life& Residency::lifeOf(const TexturePage& page) {
    // A page that has gone may have left its address to another.
    auto [life, added] = _lives.try_emplace(&page);
    if (added || life->second.page.expired())
        life->second = {.page = page.weak_from_this()};
    return life->second;
}

void Residency::drawnIn(std::span<const PageVersion> pages, Seconds now, std::uint64_t frame) {
    for (const PageVersion& shown : pages)
        if (shown.page->loader()) {
            Life& life = lifeOf(*shown.page);
            life.drawnAt = now;
            life.drawnIn = frame;
            life.inDriver = true;
        }
}

void Residency::listed(std::span<const PageVersion> pages) {
    for (const PageVersion& drawn : pages)
        if (drawn.page->loader())
            lifeOf(*drawn.page).inDriver = true;
}

void Residency::betweenFrames(const Upload& upload, Seconds now, std::uint64_t frame, bool quiet) {
    // Before anything more goes up, so that what the last screen drew and this one does not is gone first.
    letGoUnwanted(now, frame);
    sendUp(upload, quiet);
}

void Residency::letGoUnwanted(Seconds now, std::uint64_t frame) {
    const bool atOnce = std::exchange(_keptAnew, false);
    // A page on its way up is wanted as much as one that is drawn.
    for (const std::weak_ptr<const TexturePage>& queued : _toPreload)
        if (const auto page = queued.lock()) {
            Life& life = lifeOf(*page);
            life.drawnAt = now;
            life.drawnIn = frame;
            life.inDriver = true;
        }
    if (!atOnce && now < _nextLook)
        return;
    _nextLook = now + LOOK_EVERY;
    for (auto listed = _lives.begin(); listed != _lives.end();) {
        Life& life = listed->second;
        const auto page = life.page.lock();
        if (!page) {
            listed = _lives.erase(listed);
            continue;
        }
        ++listed;
        TexturePage::Copy& copy = page->copy();
        if (!life.inDriver || !copy.texture || life.drawnIn == frame || kept(*page) ||
            (!atOnce && now - life.drawnAt < LET_GO_AFTER))
            continue;
        // The recipe stays, and it goes up anew when it is next preloaded or drawn.
        copy = {};
        life.inDriver = false;
        life.released = true;
    }
}

void Residency::sendUp(const Upload& upload, bool quiet) {
    if (quiet)
        for (const std::weak_ptr<const TexturePage>& wanted : _toPreload)
            if (const auto page = wanted.lock(); page && page->loader() && !page->copy().texture) {
                (void)upload(*page, 0);
                break;
            }

    // Handed to the decoder only now, so that a game that is ticked but never drawn decodes nothing. One page goes up a
    // frame, and a large one in bands over several as the decoder gets them ready, so that no frame stalls over
    // uploads or waits for the decoder; a page that is drawn sooner is finished as it is drawn.
    bool uploaded = false;
    std::erase_if(_toPreload, [this, &upload, &uploaded](const std::weak_ptr<const TexturePage>& wanted) {
        const auto page = wanted.lock();
        if (!page || page->copy().begun)
            return true;
        TexturePage::Copy& copy = page->copy();
        if (!copy.decoding && page->loader()) {
            copy.decoding = _decoder.decode(page->loader(), page->bands());
            return false;
        }
        if (uploaded || (copy.decoding && !copy.decoding->ready()))
            return false;
        uploaded = true;
        if (!upload(*page, UPLOAD_PIXELS))
            return false;
        lifeOf(*page).released = false;
        return true;
    });
}

std::shared_ptr<PendingPicture> Residency::wantedNow(const TexturePage& page) {
    TexturePage::Copy& copy = page.copy();
    if (!copy.decoding)
        copy.decoding = _decoder.decode(page.loader(), page.bands());
    _decoder.hurry(*copy.decoding);
    return copy.decoding;
}

void Residency::arriving(const TexturePage& page) {
    const auto life = _lives.find(&page);
    if (life == _lives.end() || life->second.page.expired())
        return;
    if (life->second.released)
        ++_lateReturns;
    life->second.released = false;
}

} // namespace engine
