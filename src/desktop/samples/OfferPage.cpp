/*
 * Lays out one offer and completes it on a tap. Whether `onComplete` is set decides both the words
 * and whether the button works; the tap then calls it and turns the same page into its finished
 * state.
 */
#include "desktop/samples/OfferPage.h"

#include "desktop/samples/SampleArt.h"
#include "desktop/system/JellyButton.h"
#include "engine/motion/Tween.h"
#include "engine/text/TextField.h"
#include "game/util/Layout.h"

namespace desktop {

using namespace engine;
using game::addCentred;
using game::Text;

namespace {

constexpr Text TITLE{.ko = "샘플 무료 충전소", .en = "Sample offerwall", .ja = "サンプルオファー"};
constexpr Text OFFER{.ko = "샘플 미션\n케이크를 맛보면 보상을 드려요.",
                     .en = "A sample offer:\ntaste the cake and earn a reward.",
                     .ja = "サンプルミッション\nケーキを味見してごほうびをもらおう。"};
constexpr Text TASTE{.ko = "맛보기", .en = "Taste it", .ja = "味見する"};
constexpr Text DONE{.ko = "미션 완료!\n상점에서 보상을 받으세요.",
                    .en = "Offer complete!\nCollect your reward in the shop.",
                    .ja = "ミッション達成！\nショップでごほうびを受け取ってね。"};
constexpr Text UNPAID{.ko = "샘플 미션은 내장 서버에서만\n보상을 드려요.",
                      .en = "The sample offer pays only\nwith the built-in server.",
                      .ja = "サンプルミッションのごほうびは\n内蔵サーバーでのみもらえます。"};
constexpr Point BUTTON{240, 606};

} // namespace

OfferPage::OfferPage(OfferReward reward, std::function<void()> onComplete) : FullScreen("offerwall", TITLE) {
    addCentred(*this, {180, 420}, sampleArt().texture(reward.gold > 0 ? "sampleCoin0000" : "sampleHeart0000"));
    // The sum serves for either kind, as the other is zero: 5 hearts and no gold show the heart
    // and `+5`.
    addLabel(*this, {260, 420}, {100, 36}, '+' + std::to_string(reward.gold + reward.hearts), 26);
    auto* words = addWords(*this, {240, 508}, {350, 90}, (onComplete ? OFFER : UNPAID).str(), 21);

    auto* button = addCentred<JellyButton>(*this, BUTTON, GREEN_JELLY, Size{210, 64}, TASTE.str());
    // Disabled without a callback, as calling an empty `std::function` throws.
    button->setEnabled(onComplete != nullptr);
    // `onComplete` is moved into the handler, so it must be read before this line.
    _scope.on(button->triggered, [this, button, words, onComplete = std::move(onComplete)] {
        onComplete();
        // Hidden after the first tap, so that the offer pays once; the check mark takes its place.
        button->setVisible(false);
        words->setText(DONE.str());
        auto* check = addCentred(*this, BUTTON, sampleArt().texture("sampleCheck0000"));
        tweenFrom(_scope, *check, 0.3s, {.scale = 0, .ease = Ease::BackOut});
    });
}

} // namespace desktop
