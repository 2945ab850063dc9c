/*
 * Passes awards to the gauge when there is one, and otherwise credits the player data and saves it
 * directly.
 */
#include "game/manager/HeartMgr.h"

#include "game/manager/DataMgr.h"
#include "game/util/ZarnUtil.h"

namespace game {

void HeartMgr::makeHeart(engine::Point from, int amount, int pieces, double probability) {
    if (_gauge)
        return _gauge->makeHeart(from, amount, pieces, probability);
    DataMgr& data = DataMgr::getInstance();
    // At the top level hearts are worth nothing more, so the award ends before the dice are
    // thrown. A draw above the probability also pays nothing.
    if (data.getLevel() == DataMgr::MAX_LEVEL || probability < dice().next())
        return;
    const int levelBefore = data.getLevel();
    data.incExp(amount);
    // The level pop-up that would pay the bonus needs the top bar too.
    if (data.getLevel() > levelBefore)
        data.incGold(DataMgr::getLevelupBonusGold(data.getLevel()));
    data.saveLocal();
}

void HeartMgr::makeGold(engine::Point from, int amount, int pieces) {
    if (_gauge)
        return _gauge->makeGold(from, amount, pieces);
    DataMgr::getInstance().incGold(amount);
    DataMgr::getInstance().saveLocal();
}

} // namespace game
