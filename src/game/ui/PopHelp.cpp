/*
 * Turns a fixed table of titles and texts into a scrolling list of topics that fold open in place.
 * The constructor makes the rows once and hands them to the list, keeping plain pointers so that
 * init() can reach them again. Each opening folds all the topics, connects their signals and lays
 * the list out afresh. From then on a topic that changes its height reports it through its signal,
 * and the list moves the rows to suit.
 */
#include "game/ui/PopHelp.h"

#include "game/base/Assets.h"
#include "game/base/Text.h"
#include "game/manager/SoundMgr.h"
#include "game/ui/PopHelpObj.h"
#include "game/util/Layout.h"
#include "game/util/ScrollSprite.h"

namespace game {

namespace {

// One row of the list, with its title and its text in each language.
struct Topic {
    Text title;
    Text body;
};

// The order here is the order on the screen. The size is written out, so a seventh topic does not
// compile until it is raised, while one entry too few would leave a row with no text. Each line
// break starts a new line in the opened topic, and the last line needs none, as the row adds its
// own space below.
constexpr std::array<Topic, 6> TOPICS{{
    {{.ko = "요리하기", .en = "Cook", .ja = "料理する"},
     {.ko = "- 도르바와 함께 손님에게 줄 사탕을 만들어요.\n"
            "- 요리할 때 고르는 재료에 따라 다른 사탕이 완성돼요.",
      .en = "- Make lollipops for your customers with Dorva.\n"
            "- The ingredients you choose while cooking decide which candy comes out.",
      .ja = "- ドルヴァと一緒にお客さんのキャンディを作りましょう。\n"
            "- 料理中に選んだ材料によって、できあがるキャンディが変わります。"}},
    {{.ko = "요리 콘테스트", .en = "Cooking Contest", .ja = "料理コンテスト"},
     {.ko = "- 요리 사진을 콘테스트에 올리고 다른 친구들의 사진도 구경하세요.\n"
            "- 마음에 드는 요리에는 좋아요를 눌러 주세요.\n"
            "- 좋아요를 받을 때마다 보너스 골드를 받아요.",
      .en = "- Post photos of your dishes on the contest board and look at everyone else's.\n"
            "- Press Like on the ones you love.\n"
            "- Every like you receive earns you bonus gold.",
      .ja = "- 料理の写真をコンテストに出して、みんなの写真も見てみましょう。\n"
            "- 気に入った料理には「いいね」を押してください。\n"
            "- 「いいね」をもらうたびにボーナスゴールドがもらえます。"}},
    {{.ko = "도르바 꾸미기", .en = "Decorate Dorva", .ja = "ドルヴァ飾る"},
     {.ko = "- 골드로 옷, 안경 같은 아이템을 사서 도르바를 꾸며 주세요.\n"
            "- 벽지, 바닥, 테이블, 카펫으로 주방도 꾸밀 수 있어요.",
      .en = "- Spend gold on clothes, glasses and more to dress Dorva up.\n"
            "- Decorate the kitchen too, with walls, floors, tables and carpets.",
      .ja = "- ゴールドで服やメガネなどを買って、ドルヴァをおしゃれにしましょう。\n"
            "- 壁紙、床、テーブル、カーペットでキッチンも飾れます。"}},
    {{.ko = "설거지", .en = "Dish-washing", .ja = "お皿洗い"},
     {.ko = "- 요리를 하면 주방에 그릇이 쌓여요.\n"
            "- 그릇을 터치하면 설거지를 할 수 있어요.\n"
            "- 오래 두면 파리가 날아와요!",
      .en = "- Cooking piles up dishes in your kitchen.\n"
            "- Touch the pile to wash them.\n"
            "- Leave them too long and the flies will come!",
      .ja = "- 料理をするとキッチンにお皿がたまります。\n"
            "- お皿をタッチすると洗えます。\n"
            "- 長い間そのままにするとハエが飛んできます!"}},
    {{.ko = "친구 집 놀러가기", .en = "Go to friend's house", .ja = "友達の家に遊びに行く"},
     {.ko = "- 친구의 주방에 놀러 가 보세요.\n"
            "- 선물 상자를 열면 골드가 나와요.\n"
            "- 멋진 주방에는 좋아요를 눌러 주세요.\n"
            "- 좋아요를 받으면 보너스 골드를 받고 순위도 올라가요.\n"
            "- 친구의 설거지를 도와주면 둘 다 골드와 하트를 얻을 수 있어요.",
      .en = "- Visit your friends' kitchens.\n"
            "- Open the gift box there to find gold.\n"
            "- Press Like on a kitchen you admire.\n"
            "- The likes you receive bring bonus gold and raise your ranking.\n"
            "- Washing a friend's dishes brings gold and hearts to you both.",
      .ja = "- 友達のキッチンに遊びに行きましょう。\n"
            "- プレゼントの箱を開けるとゴールドが出てきます。\n"
            "- すてきなキッチンには「いいね」を押してください。\n"
            "- 「いいね」をもらうとボーナスゴールドがもらえて、順位も上がります。\n"
            "- 友達のお皿を洗うと、二人ともゴールドやハートがもらえます。"}},
    {{.ko = "업적", .en = "Achievement", .ja = "業績"},
     {.ko = "- 타볼린 게임들의 기록을 볼 수 있어요.\n"
            "1. 회색: 아직 받지 않은 게임\n2. 하늘색: 받은 게임\n3. 노란색: 하트 레벨 6을 달성한 게임\n"
            "- 새 게임이 나오면 계속 추가돼요.",
      .en = "- See your records in all the Tavolin games.\n"
            "1. Grey: not downloaded yet\n2. Sky blue: downloaded\n3. Yellow: heart level 6 reached\n"
            "- New games are added as they appear.",
      .ja = "- タボリンのゲームの記録が見られます。\n"
            "1. 灰色: まだダウンロードしていない\n2. 水色: ダウンロード済み\n3. 黄色: ハートレベル6を達成\n"
            "- 新しいゲームが出るたびに追加されます。"}},
}};

} // namespace

// The language is settled here: str() is read once for each title and text, so a later change of
// language would not reach rows already made.
PopHelp::PopHelp() {
    const auto& atlas = Assets::getPopup();
    addAt(*this, {15, 100}, atlas.texture("popBgM0000"))->setScale(1.12F);
    addCentred(*this, {240, 112}, atlas.texture(localised("helpTitle")));
    _closeBtn = addCentred<engine::Button>(*this, {436, 112}, atlas.texture("xBtn0000"));

    std::vector<std::shared_ptr<DisplayObject>> items;
    for (const Topic& topic : TOPICS) {
        const auto item = std::make_shared<PopHelpObj>(topic.title.str(), topic.body.str());
        // A plain pointer beside the shared one that goes to the list. It is good only while the
        // list keeps its items, so a second initData() would have to refill this vector too.
        _topics.push_back(item.get());
        items.push_back(item);
    }
    _list = addAt<ScrollSprite>(*this, {47, 172});
    // The window is 480 high and the rows run downwards, so opened topics that need more room are
    // reached by scrolling.
    _list->initData(items, {.view = {0, 0, 385, 480}, .direction = ScrollSprite::COL});
}

// The topics are folded before the list is laid out, so that it measures closed rows and not those
// left open last time.
void PopHelp::init() {
    openAtOnce();
    for (PopHelpObj* topic : _topics) {
        topic->init();
        // The signal comes after the text has changed, so the list already finds the new height
        // when it places the rows.
        _whileOpen.on(topic->toggled, [this] { _list->update(false, true); });
    }
    _list->init();
    // Folding a topic through its init() sends no signal, so the list has to be told here that
    // heights may have changed.
    _list->update(true, true);
    playSound(SOUND_POP_OPEN);

    // The list is stopped while the pop-up is still open, and the next init() starts it again.
    _whileOpen.on(_closeBtn->triggered, [this] {
        _list->destroy();
        playSound(SOUND_POP_CLOSE);
        closeAtOnce();
        playSound(SOUND_BTN_CLICK);
    });
}

} // namespace game
