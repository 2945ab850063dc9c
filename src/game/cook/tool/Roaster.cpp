/*
 * Keeps the list of pieces that are now in the vessel and applies every roasting step to all of
 * them alike. Pieces come in by group through add, start runs the first tick at once, and each
 * timed tick arms the next until stop. The groups outlive clear, so the same pieces can be laid in
 * again for another run.
 */
#include "game/cook/tool/Roaster.h"

#include "game/cook/material/ChangeObj.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

constexpr Point LAID_AT{240, 490};

} // namespace

Roaster::Roaster(PhisicsWhisk::Walls walls, std::vector<std::vector<ChangeObj*>> groups, Seconds interval)
    : _phisics(walls), _groups(std::move(groups)), _interval(interval) {}

void Roaster::add(std::size_t group, const RoastShape& shape) {
    // An unknown group number throws std::out_of_range here, before any piece is touched.
    for (ChangeObj* piece : _groups.at(group)) {
        _vRoast.push_back(piece);
        piece->init();
        piece->setPosition(LAID_AT);
        _phisics.init(*piece, {.shape = Shape::polygon(shape.xRadius, shape.yRadius, shape.edges),
                               .at = LAID_AT,
                               .mass = shape.mass,
                               .allowRotation = shape.allowRotation});
    }
}

void Roaster::show(bool visible) {
    for (ChangeObj* piece : _vRoast)
        piece->setVisible(visible);
}

void Roaster::season(std::size_t layer, float alpha) {
    for (ChangeObj* piece : _vRoast)
        piece->addSubMat(layer, alpha);
}

void Roaster::start(int total, std::function<void()> last, std::function<void(int)> ticked) {
    _roastTotal = total;
    _roastCnt = 0;
    _last = std::move(last);
    _ticked = std::move(ticked);
    tickAndRearm();
}

void Roaster::tickAndRearm() {
    // The next tick is armed before this one runs, so a callback that calls stop cancels it too.
    // The timer does not look at the total: after the last tick it keeps firing without effect
    // until stop.
    _ticking.after(_interval, [this] { tickAndRearm(); });
    tick();
}

void Roaster::tick() {
    if (_roastCnt >= _roastTotal)
        return;
    // With a total of 4, three ticks add 0.25 each; the fourth calls _last first, then passes 1 to
    // the pieces and reports 4. Both callbacks are called without a test, so start needs two that
    // are not empty.
    if (++_roastCnt == _roastTotal)
        _last();
    // The last tick leaves the roasted look wholly opaque, whatever the sum of the steps before it.
    const float step = _roastCnt == _roastTotal ? 1 : 1.0F / static_cast<float>(_roastTotal);
    for (ChangeObj* piece : _vRoast)
        piece->overlap(step);
    _ticked(_roastCnt);
}

void Roaster::stop() {
    _ticking.clear();
}

void Roaster::clear() {
    _phisics.destroy();
    for (ChangeObj* piece : _vRoast)
        piece->destroy();
    _vRoast.clear();
}

void Roaster::destroy() {
    stop();
    clear();
    // With the count at the total, a later call of tick returns at once and reaches neither
    // callback.
    _roastCnt = _roastTotal;
}

bool Roaster::onPiece(Point onStage) const {
    return std::ranges::any_of(_vRoast, [onStage](const ChangeObj* piece) { return piece->covers(onStage); });
}

} // namespace game
