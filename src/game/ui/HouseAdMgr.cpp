/*
 * Turns the house ads that ConnectMgr delivers into one banner and, by chance, a question. The
 * arrival signal leads to init(), which filters and shuffles the rows, and show() fetches the
 * picture of the drawn one. Listener, press and timer live in _showing, which hide() clears, while
 * the fetch and the question live in _scope and outlast it.
 */
#include "game/ui/HouseAdMgr.h"

#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "game/base/AppCodes.h"
#include "game/net/Addresses.h"
#include "game/net/ConnectMgr.h"
#include "game/util/Layout.h"
#include "game/util/Pictures.h"
#include "game/util/Question.h"
#include "game/util/ZarnUtil.h"

namespace game {

namespace {

constexpr Text INVITATION{.ko = "새로운 무료게임을 설치해 볼까요?", .en = "New free game ready. try it now?"};

/// The first row when the weights decide nothing.
const HouseAdData& drawByWeight(const std::vector<HouseAdData>& rows) {
    // Each score takes its share of the range from 0 to 1. With scores 1 and 3, a draw of 0.5
    // leaves 0.25 after the first row and -0.5 after the second, so the second wins. If all scores
    // are 0 the division gives NaN, no comparison holds and the first row is returned. The list
    // must not be empty.
    double total = 0;
    for (const HouseAdData& row : rows)
        total += row.score;
    double left = dice().next();
    for (const HouseAdData& row : rows)
        if (left -= row.score / total; left <= 0)
            return row;
    return rows.front();
}

} // namespace

HouseAdMgr::HouseAdMgr() {
    _showing.on(ConnectMgr::getInstance().houseAdsArrived, [this](const HouseAdSettings& settings) { init(settings); });
}

void HouseAdMgr::init(HouseAdSettings settings) {
    // The running game must not advertise itself. If nothing else is left, neither banner nor
    // question appears.
    std::erase_if(settings.list, [](const HouseAdData& row) { return row.code == AppCodes::GAME_ID; });
    if (settings.list.empty())
        return;
    ZarnUtil::shuffle(settings.list);
    ZarnUtil::shuffle(settings.list);
    show(drawByWeight(settings.list), settings);
    // The question takes the front of the shuffled list, not the drawn row, so it may name another
    // game than the banner.
    if (dice().chance(settings.alertProb))
        openAlert(settings.list.front());
}

void HouseAdMgr::show(const HouseAdData& row, const HouseAdSettings& settings) {
    // A picture that comes too late to be seen is still worth keeping for the next run.
    fetchCachedPicture(_scope, {"/sdcard/Android/data/com.zarn.housead/.img/", row.img},
                       addresses::houseAd(settings.path, row.img), PicturePlace::Banner,
                       [this, row, time = engine::Seconds(settings.seconds)](engine::Bitmap picture) {
                           if (!visible())
                               return;
                           add<engine::Image>(engine::Texture::fromBitmap(std::move(picture), "houseAd"));
                           onPress(_showing, *this, [this, row] { follow(row); });
                           _showing.after(time, [this] { hide(); });
                       });
}

void HouseAdMgr::openAlert(const HouseAdData& row) {
    askNatively(_scope, lang() == Lang::Ko ? row.title : row.titleE, INVITATION, [this, row] {
        ConnectMgr::logHouseClick(_clickLog, row.code, HouseClick::Alert);
        engine::runtime().device().openUrl(row.url);
    });
}

void HouseAdMgr::follow(const HouseAdData& row) {
    // Addresses without "market" get the language added and are opened without a logged click.
    if (row.url.find("market") == std::string::npos)
        return engine::runtime().device().openUrl(row.url + "?LANG=" + langCode());
    ConnectMgr::logHouseClick(_clickLog, row.code, HouseClick::Banner);
    engine::runtime().device().openUrl(row.url);
}

void HouseAdMgr::hide() {
    setVisible(false);
    _showing.clear();
    _clickLog.clear();
    removeChildren();
}

} // namespace game
