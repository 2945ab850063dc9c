/*
 * Asks for a store rating as long as no marker file exists. Agreeing writes the marker and opens
 * the store.
 */
#include "game/app/RatingPrompt.h"

#include "engine/Runtime.h"
#include "engine/storage/Storage.h"
#include "game/base/Text.h"
#include "game/manager/SaveMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/util/Question.h"

namespace game {

namespace {

constexpr std::string_view RATED_FILE = "com.zarn.ScoreBoard";

constexpr Text TITLE{.ko = "평가하기", .en = "Rate & review", .ja = "評価"};
constexpr Text PLEA{.ko = "좋은 평가(★★★★★) 주시고 가세요~ 다운로드와 피드백, 별점 평가가 큰 힘이 됩니다.",
                    .en = "Did you have fun games? Rate please~ (★★★★★)",
                    .ja = "良い評価（★★★★★）をください〜ダウンロードとフィードバック, 星点評価が大きな力となります."};

void rate() {
    // Records the agreement, not an actual rating, so a player who leaves the store without rating
    // is not asked again.
    SaveMgr::saveText(RATED_FILE, "1");
    ConnectMgr::linkMarket();
}

} // namespace

void linkScorePop(engine::Scope& owner) {
    // Declining writes nothing, so a later call asks again.
    if (!engine::runtime().storage().exists(RATED_FILE))
        askNatively(owner, TITLE.str(), PLEA, rate);
}

} // namespace game
