/*
 * Holds the fixed look of each kind of popup message: its buttons, its text in three languages and
 * its sound. lookOf() searches the table by type and hands out a reference to the row. The rows
 * are constants that live as long as the program, so a caller may keep that reference. Numbers are
 * not filled in here: the texts leave with their "{}" still in place.
 */
#include "game/ui/MessageTable.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

using enum PopMsgType;
using enum PopMsgButtonMode;

// Shared by NetworkErrExit and NetworkErrContinue, so both show the same words while remaining
// separate types that other code can tell apart. It has to stand before the table, whose constant
// initialiser uses it.
constexpr Text NETWORK_TROUBLE{.ko = "네트워크 접속이 원할하지 않습니다.\n잠시후에 다시 실행해주세요.",
                               .en = "Network signal is weak. Please restart later.",
                               .ja = "ネットワーク接続がよくありません.\nしばらく後に再度実行してください."};

// The size must follow the rows: one row too many does not compile, while one too few leaves a
// zeroed entry at the end, whose button mode is none of the named ones. A row without a sound gets
// Warning, the first alternative of the variant; silence has to be asked for. Placeholders are
// filled by position, so translations must keep the same order: for BonusGold, the numbers 3, 2,
// 1, 50, 5 mean contest likes, kitchen likes, dish washings, gold and hearts in each language.
constexpr std::array<MessageLook, 23> LOOKS{{
    {UnlockDecoGold,
     YesNo,
     {.ko =
          "요리를 해서 잠금해제 할 수 있고, 골드를\n사용하면 바로 잠금해제 할 수 있습니다.\n\n사용하시겠습니까?\n\n\n\n",
      .en = "You can unlock it either by cooking or using golds. Do you want to use golds for it.\n\n\n\n",
      .ja =
          "料理をしてロックを解除することができ,ゴールドを使用すると,すぐにロックを解除することができます. 使用しますか?\n\n\n\n"}},
    {UnlockDecoGoldAd,
     GoldVideoNo,
     {.ko = "골드를 사용하거나 동영상광고를 보고\n 바로 잠금해제 할 수 있습니다.\n\n사용하시겠습니까?",
      .en = "You can unlock it either by cooking or using golds or watch video ads.\nDo you want to use it?",
      .ja = "ゴールドを使うか、ビデオ広告を見ることでロックを解除することができます. 使用しますか?"}},
    {DorvaDeco,
     YesNo,
     {.ko = "{}골드를 사용하여 구매할까요?",
      .en = "Do you want to buy items using{}gold?",
      .ja = "{}ゴールドを使用してアイテムを購入したいですか？"}},
    {DorvaDecoAd,
     GoldVideoNo,
     {.ko = "골드를 사용하여 구매하거나\n동영상 광고를 보고 체험을 할 수 있습니다.\n\n사용하시겠습니까?",
      .en = "You can buy items using gold, or experience items if you are advertising videos.\nDo you want to use it?",
      .ja = "ゴールドを使用してアイテムを購入したり、動画広告面アイテム体験をすることができます. 使用しますか?"}},
    {NotEnoughGold,
     YesNo,
     {.ko = "골드가 부족합니다. 골드를 충전할까요?",
      .en = "Not enough golds.\n Do you want to charge golds?",
      .ja = "ゴールドが足りません.\nゴールドをチャージしますか?"}},
    {BonusGold,
     Ok,
     {.ko =
          "다른 유저들에게\n콘테스트 좋아요 {}개\n내주방 좋아요 {}개\n설거지 {}회\n를 받았습니다.\n보너스 골드 {}, 보너스 하트 {} 획득!",
      .en =
          "You have received {} Contest Like it, {} Kitchen Like it, {} Dish Washing from other players. Obtained {} bonus golds, {} bonus heart!",
      .ja =
          "他のユーザーに\nコンテストいいね {}個.\nキッチンいいね {}個\nお皿を洗う {}回してもらいました.\nボーナスゴールド {}, ボーナスハート {} 獲得!"},
     MessageLook::Silence{}},
    {DayKingReward,
     Ok,
     {.ko = "요리왕이 되었습니다!\n 보너스 골드와 하트를 얻었습니다!",
      .en = "You become King of Cooking!\n Obtained bonus golds and heart!",
      .ja = "料理王になりました!\nボーナスゴールドとハートを獲得しました!"},
     MessageLook::Silence{}},
    {ContestUploadSucc,
     YesNo,
     {.ko = "출전 성공!\n({}회 남음)\n지금 확인할까요?",
      .en = "Successfully entered the contest!\n({} times left)\nDo you want to check it now?",
      .ja = "出展成功!\n({}回残り)\n今すぐチェックしますか?"},
     SOUND_POP_OPEN},
    {ContestUploadFail, Ok, {.ko = "출전 실패!", .en = "Failed to enter the contest!", .ja = "出展失敗!"}},
    {ContestVoteSucc,
     Ok,
     {.ko = "투표 성공!\n더 많은 투표를 해서 보너스 출전권을\n얻어보세요~ ({}/5)",
      .en = "Successfully voted!\n Vote more and get bonus contest entrance pass~ ({}/5)",
      .ja = "投票成功!\n より多くの投票してボーナスの出場権を得てください~ ({}/5)"},
     SOUND_SAVE},
    {ContestUploadMax,
     Ok,
     {.ko = "오늘은 더이상 출전을 할 수 없어요\n내일 다시 도전을 하거나 더 많은\n보너스 출전권을 얻어보세요~",
      .en =
          "You can't compete in the contest anymore for today.\nYou can challenge tomorrow or get more bonus contest entrance pass~",
      .ja =
          "今日はもう出場をすることができません.\n明日もう一度挑戦するか,より多くのボーナスの出場権を得てください〜"}},
    {ContestBonusUpload,
     Ok,
     {.ko = "출전권 보너스 획득 성공!\n(최대 {}개)",
      .en = "Successfully obtained bonus contest entrance pass!\n(Maximum {}passes)",
      .ja = "出場ボーナス獲得に成功!\n(最大 {}個)"}},
    {ContestRemove,
     YesNo,
     {.ko = "요리왕 출전 데이터를 삭제할까요?",
      .en = "Do you want to delet King of Cooking contest history data?",
      .ja = "料理王出場データを削除しますか?"}},
    {NetworkErrExit, Ok, NETWORK_TROUBLE},
    {NetworkErrContinue, Ok, NETWORK_TROUBLE},
    {VerErr,
     Ok,
     {.ko = "새로운 버전으로 업데이트가 필요합니다.\n\"OK\"를 눌러서 확인해보세요.",
      .en = "You need to update.\n Press 'OK' to check detailed information.",
      .ja = "新しいバージョンにアップデートする必要があります.\n「OK」を押して確認してください."}},
    {SelectNoData, Ok, {.ko = "데이터가 부족합니다.", .en = "Not enough data.", .ja = "データが足りません."}},
    {EndCook,
     YesNo,
     {.ko = "요리를 그만 하시겠습니까?\n\n\n\n",
      .en = "Do you want to stop cooking?\n\n\n\n",
      .ja = "料理をやめますか?\n\n\n\n"}},
    {Notice, YesNo, {}},
    {ReadyVideo,
     YesNo,
     {.ko = "이벤트!\n지금 동영상 광고를 끝까지 시청하시면\n200~10 하트를 얻을 수 있습니다.\n지금 시청할까요?",
      .en = "EVENT!\nIf you watch this video ad, you can get 200~10 hearts.\nDo you want to watch it now?",
      .ja = "イベント!\n今の動画広告を最後まで視聴すると200~10 ハートを得ることができます.\n今,視聴します?"}},
    {AdReward,
     Ok,
     {.ko = "{} 하트를 보상으로 받았습니다.", .en = "{} Hearts was rewarded.", .ja = "{} ハートを補償でもらいました."}},
    {ReadyVideoGold,
     YesNo,
     {.ko = "이벤트!\n지금 동영상 광고를 끝까지 시청하시면\n 요리보상을 2배 얻을 수 있습니다.\n지금 시청할까요?",
      .en = "EVENT!\nIf you watch this video ad, you can double your cooking reward.\nDo you want to watch it now?",
      .ja = "イベント!\n今の動画広告を最後まで視聴すると 料理補償を2倍得られます.\n今,視聴します?"}},
    {AdRewardFail,
     Ok,
     {.ko = "동영상 광고를 끝까지 시청하셔야 보상을 받으실 수 있습니다.",
      .en = "You have to watch the video ad until the end to get reward.",
      .ja = "動画広告を最後まで視聴しないと補償を受けることができません."}},
}};

} // namespace

// Each type passed in needs a row, because the result of the search is dereferenced as it is. A
// new message type therefore has to get its row together with its enumerator. Notice has one too,
// although its text is empty.
const MessageLook& lookOf(PopMsgType type) {
    // Compares types one by one, so the order of the rows is free and need not match the
    // enumeration. If a type had two rows, the first would be used and the second never reached.
    return *std::find_if(LOOKS.begin(), LOOKS.end(), [type](const MessageLook& look) { return look.type == type; });
}

} // namespace game
