/*
 * Shows one message at a time in a single dialog whose text, pictures, buttons and sound depend on
 * the message type. init() shows a message at once, replacing the present one, while reinit()
 * queues it if the dialog is open. A button leads to agree(), buy() or watchVideo(), and destroy()
 * closes the dialog and opens the next in the queue. As that can replace _message and _bonus in
 * the middle of an answer, the answers work on copies taken when the dialog opened.
 */
#include "game/ui/PopMsg.h"

#include "engine/text/TextField.h"
#include "game/base/Assets.h"
#include "game/base/Saturate.h"
#include "game/base/Shell.h"
#include "game/manager/AdMgr.h"
#include "game/manager/BoardMgr.h"
#include "game/manager/DataMgr.h"
#include "game/manager/FoodMgr.h"
#include "game/manager/HeartMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/LightBurst.h"
#include "game/objects/NumObj.h"
#include "game/ui/NoticeAction.h"
#include "game/ui/PopExit.h"
#include "game/util/Layout.h"

namespace game {

using engine::Button;
using enum PopMsgType;

namespace {

constexpr float BUTTON_ROW = 39;
constexpr engine::Size TEXT_BOX{320, 160};
/// The bonus text fills this box, so it ends above the buttons.
constexpr engine::Size TEXT_BESIDE_PICTURE{170, 148};

// Each number fills the first gap still left, so "{} of {}" with 2 and 5 gives "2 of 5". Numbers
// without a gap are dropped, and gaps without a number stay in the text.
std::string withNumbers(std::string text, const std::vector<int>& numbers) {
    for (const int number : numbers)
        if (const auto gap = text.find("{}"); gap != std::string::npos)
            text.replace(gap, 2, std::to_string(number));
    return text;
}

// Unlocking has a fixed price; for other types the message's own number counts as the price.
int priceOf(const Message& message) {
    const bool unlocks = message.type == UnlockDecoGold || message.type == UnlockDecoGoldAd;
    return unlocks ? InGameConst::UNLOCK_COST : message.number;
}

// A look that holds neither an effect nor a warning opens in silence.
void playOpening(const MessageLook& look) {
    if (const auto* effect = std::get_if<Effect>(&look.sound))
        playSound(*effect);
    else if (std::holds_alternative<MessageLook::Warning>(look.sound))
        SoundMgr::getInstance().playCSound(SoundMgr::C_WARN);
}

} // namespace

// Positions are relative to the panel, whose origin is the middle of the stage. The price number
// is a child of the gold button, so it shows and hides with it.
PopMsg::PopMsg() : _bgEff(add<LightBurst>(2.3F)) {
    const auto& atlas = Assets::getPopup2();
    Sprite& panel = *addAt<Sprite>(*this, STAGE_CENTRE);
    addCentred(panel, {}, atlas.texture("popBgS0000"));
    _addon = untouchable(panel.add<engine::Clip>(atlas.textures("msgPopAdd")));
    _addon->setPosition(-_addon->width() / 2 - 2, -138);
    _goldBg = untouchable(addAt(panel, {-90, 0}, atlas.texture("goldBg0000")));
    _numObj = untouchable(panel.add<NumObj>(6, NumObj::PYM2));

    _okBtn = addAt<Button>(panel, {-53, BUTTON_ROW}, atlas.texture(localised("okBtn")));
    _yesBtn = addAt<Button>(panel, {-120, BUTTON_ROW}, atlas.texture(localised("yesBtn")));
    _noBtn = addAt<Button>(panel, {5, BUTTON_ROW}, atlas.texture(localised("noBtn")));
    _yesBtn2 = addAt<Button>(panel, {-160, BUTTON_ROW}, atlas.texture(localised("yesBtn2")));
    _goldNum = addAt<NumObj>(*_yesBtn2, {-2, 30}, 6, NumObj::PYM2, NumObj::CENTER);
    _videoBtn = addAt<Button>(panel, {-53, BUTTON_ROW}, atlas.texture(localised("videoBtn")));

    const auto style = localisedStyle({.size = 18, .colour = COCOA, .fit = engine::Fit::Shrink}, 16);
    _msgTxt = untouchable(addAt<engine::TextField>(panel, {-160, -110}, TEXT_BOX, "", style));
}

// The text is made before the pictures, because for a bonus numbersOfText() also works out the
// _bonus that showPictures() displays.
void PopMsg::init(Message message) {
    _message = std::move(message);
    const MessageLook& look = lookOf(_message.type);
    open();

    std::erase(_message.text, '\r');
    // A notice brings its own text, which is shown as it stands, with no gaps filled.
    _msgTxt->setText(_message.type == Notice ? _message.text : withNumbers(look.text.str(), numbersOfText()));
    showPictures();
    // A notice without an action has nothing to agree to, so it gets the single button.
    setButton(_message.type == Notice && _message.action.empty() ? PopMsgButtonMode::Ok : look.buttons);
    listen();
    playOpening(look);
}

// Use this for messages that must not push aside the one being read; init() would replace it.
void PopMsg::reinit(Message message) {
    if (visible())
        _nextPopData.push_back(std::move(message));
    else
        init(std::move(message));
}

// For a bonus this does more than read numbers: it takes dishes off the pile, so it must run once
// for each message.
std::vector<int> PopMsg::numbersOfText() {
    const BoardMgr& board = BoardMgr::getInstance();
    constexpr int ROUND = BoardMgr::VOTES_PER_UPLOAD;
    switch (_message.type) {
    case BonusGold: return collectBonus();
    case ContestUploadSucc: return {board.leftUploadNum()};
    // Gives the place within the round, counted from 1. With a round of 5, votes 1 to 5 give 1 to
    // 5 and vote 6 gives 1 again; a plain remainder would turn the fifth into 0.
    case ContestVoteSucc: return {(board.getVoteNum() + ROUND - 1) % ROUND + 1};
    case ContestBonusUpload: return {BoardMgr::MAX_UPLOAD_NUM};
    default: return {_message.number};
    }
}

// Friends are credited only for dishes that are still there: if they washed 4 and the pile holds
// 3, then 3 are removed and paid for.
std::vector<int> PopMsg::collectBonus() {
    const DataMgr& data = DataMgr::getInstance();
    FoodMgr& food = FoodMgr::getInstance();
    const int washed = std::min(data.getFriWash(), food.getDishNum());
    for (int i = 0; i < washed; ++i)
        food.decDishNum();

    // Summed and multiplied in 64 bits, so that large counts do not overflow before saturated()
    // brings the result back to an int.
    const std::int64_t likes = std::int64_t{data.getBonusExp()} + data.getFriLike();
    _bonus = {.gold = saturated(likes * HeartMgr::VOTE_GET_GOLD + std::int64_t{washed} * HeartMgr::WASH_GOLD),
              .hearts = saturated(std::int64_t{washed} * HeartMgr::WASH_HEART)};
    // The order must match the gaps in the bonus text.
    return {data.getBonusExp(), data.getFriLike(), washed, _bonus.gold, _bonus.hearts};
}

// Sets every picture for every type, since the dialog is reused and would otherwise keep parts of
// the last message.
void PopMsg::showPictures() {
    const bool winner = _message.type == DayKingReward;
    const bool bonus = _message.type == BonusGold;
    const bool priced = _message.type == UnlockDecoGold;

    _bgEff->setShining(winner);
    _addon->setVisible(winner || bonus);
    _addon->setCurrentFrame(winner ? 0 : 1);
    _msgTxt->setBox(_addon->visible() ? TEXT_BESIDE_PICTURE : TEXT_BOX);
    _goldBg->setVisible(priced);
    _numObj->setVisible(priced || bonus);
    _numObj->setPosition(priced ? engine::Point{-80, 5} : engine::Point{66, -107});
    // For a type that is neither priced nor a bonus this may be an old amount, but the number is
    // hidden then.
    _numObj->setNum(priced ? priceOf(_message) : _bonus.gold);
    _goldNum->setNum(priceOf(_message));
}

// Exactly one of the agreeing buttons shows in each mode. With three buttons the refusing one
// moves from 5 to 55 to make room for the video button.
void PopMsg::setButton(PopMsgButtonMode mode) {
    const bool three = mode == PopMsgButtonMode::GoldVideoNo;
    _okBtn->setVisible(mode == PopMsgButtonMode::Ok);
    _yesBtn->setVisible(mode == PopMsgButtonMode::YesNo);
    _yesBtn2->setVisible(three);
    _videoBtn->setVisible(three);
    _noBtn->setVisible(mode != PopMsgButtonMode::Ok);
    _noBtn->setX(three ? 55 : 5);
}

void PopMsg::listen() {
    // Closing may open the next message at once, so each answer works on its own copy of the one it answers.
    const auto answer = [this](const Button* button, std::function<void()> action) {
        _whileOpen.on(button->triggered, [action = std::move(action)] {
            action();
            playSound(SOUND_BTN_CLICK);
        });
    };
    // All three mean yes, and differ only in looks and place.
    for (const Button* button : {_okBtn, _yesBtn, _yesBtn2})
        answer(button, [this, message = _message, bonus = _bonus] { agree(message, bonus); });
    answer(_videoBtn, [this, message = _message] { watchVideo(message); });
    answer(_noBtn, [this] { destroy(); });
}

// The first switch holds the types that return with the dialog still up, or act before it closes:
// after ReadyVideoGold the ad is requested and then the dialog closes. The rest close first and
// then act, so that a dialog opened by the action is not closed again by this one.
void PopMsg::agree(const Message& message, Bonus bonus) {
    // These do not close the dialog, or not first.
    switch (message.type) {
    case UnlockDecoGold:
    case UnlockDecoGoldAd:
    case DorvaDeco:
    case DorvaDecoAd: return buy(message);
    case NetworkErrExit: return PopExit::exitFunc();
    case VerErr: return ConnectMgr::linkMarket();
    case ReadyVideo: return AdMgr::getInstance().showVideoAd(VideoCallType::RandHeart);
    case ReadyVideoGold: AdMgr::getInstance().showVideoAd(VideoCallType::Double, {.onDouble = message.onPaid}); break;
    default: break;
    }

    // This may already open the next message, so from here on only the parameters belong to the
    // one answered.
    destroy();
    switch (message.type) {
    case NotEnoughGold: return shell().showCustomPopup(CustomPopupId::Shop);
    case DayKingReward: return ConnectMgr::getInstance().getDayKingReward();
    case ContestRemove: return ConnectMgr::getInstance().removeData(message.number);
    case EndCook: return message.onYes();
    case Notice: return runNoticeAction(message.action);
    case BonusGold:
        if (bonus.gold > 0)
            HeartMgr::getInstance().makeGold(HeartMgr::CENTRE, bonus.gold);
        if (bonus.hearts > 0)
            HeartMgr::getInstance().makeHeart(HeartMgr::CENTRE, bonus.hearts);
        return;
    case ContestUploadSucc:
        SoundMgr::getInstance().stopAll();
        BoardMgr::getInstance().setOrderType(BoardOrder::ORDER_TIME);
        return shell().changeScreen(ChangeScreenId::CookToBoard);
    default: return;
    }
}

// Having exactly the price is enough. With less, the same dialog turns into the NotEnoughGold
// message, and the queue stays untouched until that is closed.
void PopMsg::buy(const Message& message) {
    DataMgr& data = DataMgr::getInstance();
    if (data.getGold() < priceOf(message))
        return init({NotEnoughGold});
    // Paid before onYes() runs, so the callback already sees the lower balance.
    data.incGold(-priceOf(message));
    message.onYes();
    destroy();
}

// UnlockDecoGoldAd has its own kind of video; any other type with this button runs its onVideo
// through the Char kind.
void PopMsg::watchVideo(const Message& message) {
    destroy();
    if (message.type == UnlockDecoGoldAd)
        AdMgr::getInstance().showVideoAd(VideoCallType::Unlock, {.onUnlock = message.onVideo});
    else
        AdMgr::getInstance().showVideoAd(VideoCallType::Char, {.onChar = message.onVideo});
}

// Closes before it opens the next, and shows one queued message for each closing. The rays go out
// here, and init() lights them again if the next message wants them.
void PopMsg::destroy() {
    closeAtOnce();
    _bgEff->setShining(false);
    if (_nextPopData.empty())
        return;
    // Moved out and popped first, so the queue no longer holds this message when init() runs.
    Message next = std::move(_nextPopData.front());
    _nextPopData.pop_front();
    init(std::move(next));
}

} // namespace game
