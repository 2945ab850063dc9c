#include "game/app/Game.h"

#include "engine/Runtime.h"
#include "game/app/Curtains.h"
#include "game/app/RatingPrompt.h"
#include "game/base/Assets.h"
#include "game/extensions/ContactMgr.h"
#include "game/manager/AdMgr.h"
#include "game/manager/AniMgr.h"
#include "game/manager/FriendMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/BgObj.h"
#include "game/objects/ani/CharAni.h"
#include "game/screens/InBoard.h"
#include "game/screens/InCook.h"
#include "game/screens/InDorva.h"
#include "game/screens/InFriend.h"
#include "game/screens/InGame.h"
#include "game/screens/Intro.h"
#include "game/ui/HouseAdMgr.h"
#include "game/ui/PopAwards.h"
#include "game/ui/PopHeart.h"
#include "game/ui/PopHelp.h"
#include "game/ui/PopHouseRank.h"
#include "game/ui/PopImgNotice.h"
#include "game/ui/PopKing.h"
#include "game/ui/PopMsg.h"
#include "game/ui/PopNewGame.h"
#include "game/ui/PopRandVote.h"
#include "game/ui/PopShop.h"
#include "game/ui/TopInter.h"
#include "game/util/Layout.h"
#include "game/util/ZarnUtil.h"

namespace game {

namespace {

/// A friend's kitchen starts its music itself.
const std::map<ScreenName, SoundMgr::Music> MUSIC{{ScreenName::Game, SoundMgr::BGM0},
                                                  {ScreenName::Board, SoundMgr::BGM0},
                                                  {ScreenName::Cook, SoundMgr::BGM1},
                                                  {ScreenName::Dorva, SoundMgr::BGM2}};

/// A screen's atlas, or the page of one of the rigs.
using Page = std::variant<const engine::TextureAtlas& (*)(), AniMgr::Set>;

/// What each screen may draw at any moment, with the pop-ups that may open on it: these stay in the graphics driver
/// while it is shown, and what they leave out goes as it is entered. What is not there yet is read beside the frames
/// while the loading picture covers the screen, in this order: the largest first, since a page is in memory twice
/// while it goes up. The loading picture is drawn from the game's atlas, so every screen keeps that. The title keeps
/// the hub's share too, which is read behind the splash after what the title's first frames draw, the game's atlas
/// among it: the splash is short, and the hub's large pages would otherwise hold both of the decoder's workers while
/// the title waited for its own. The title's own pages go when it is left.
const std::map<ScreenName, std::vector<Page>>& drawnOn() {
    using namespace Assets;
    // The pop-ups of the first popup atlas open on the hub and the screens beside it; the message box, drawn from the
    // second, opens anywhere.
    static const std::map<ScreenName, std::vector<Page>> TABLE{
        {ScreenName::Intro,
         {getIntro, AniMgr::INTRO, getAtlas, AniMgr::CHAR, getPopup, getAtlasBg, getPopup2, AniMgr::ETC}},
        {ScreenName::Game, {AniMgr::CHAR, getPopup, getAtlasBg, getAtlas, getPopup2, AniMgr::ETC, getAtlasPng}},
        {ScreenName::Dorva, {AniMgr::CHAR, getPopup, getAtlasBg, getDorva, getAtlas, getPopup2}},
        {ScreenName::Board, {AniMgr::CHAR, getPopup, getAtlasBg, getBoard, getAtlas, getPopup2}},
        {ScreenName::Friend,
         {AniMgr::CHAR, getPopup, getAtlasBg, getAtlas, getPopup2, AniMgr::ETC, getAdfree, getAtlasPng}},
        {ScreenName::Cook,
         {AniMgr::CHAR, getAtlasCook, getAtlasBg, getAtlasDeco, getAtlasTable, getAtlasCook2, getAtlas, getPopup2,
          AniMgr::COOK, getAtlasPng}},
    };
    return TABLE;
}

void keepFor(ScreenName shown) {
    std::vector<engine::Texture> pages;
    for (const Page& page : drawnOn().at(shown)) {
        if (const auto* rig = std::get_if<AniMgr::Set>(&page)) {
            pages.push_back(AniMgr::getInstance().partsOf(*rig));
        } else if (const auto& atlas = std::get<0>(page)(); !atlas.all().empty()) {
            pages.push_back(atlas.all().front());
        }
    }
    engine::runtime().keepPages(pages);
}

} // namespace

Game::Game() {
    buildScreens();
    buildPopups();
    _curtains = add<Curtains>();
    addChild(HouseAdMgr::share());
    coverBannerStrip();
    keepFor(ScreenName::Intro);
}

void Game::buildScreens() {
    _bgObj = add<BgObj>();
    _screens[ScreenName::Game] = _inGame = add<InGame>(*_bgObj);
    _screens[ScreenName::Cook] = add<InCook>(*_bgObj);
    _screens[ScreenName::Board] = add<InBoard>();
    _screens[ScreenName::Dorva] = add<InDorva>(*_bgObj);
    _screens[ScreenName::Friend] = _inFriend = add<InFriend>(*_bgObj);
    _screens[ScreenName::Intro] = add<Intro>([this] { makeScreen(); });
}

void Game::buildPopups() {
    _popHouseRank = add<PopHouseRank>();
    _popKing = add<PopKing>();
    _popShop = add<PopShop>();
    _popHelp = add<PopHelp>();
    _popAwards = add<PopAwards>();
    _topInter = add<TopInter>();
    _popRandVote = add<PopRandVote>();
    _popHeart = add<PopHeart>();
    addChild(PopMsg::share());
    _popImgNotice = add<PopImgNotice>();
    _popNewGame = add<PopNewGame>();
}

void Game::coverBannerStrip() {
    const int dp = ContactMgr::getInstance().getDp();
    const float height = dp >= 1 && dp <= 400 ? 44 : 64;
    addAt(*this, {0, engine::STAGE_SIZE.height - height}, Assets::getTexture("Bgmask_H"));
}

void Game::init() {
    _screens.at(ScreenName::Intro)->initialize();
}

void Game::makeScreen() {
    _topInter->drawGame();
    _inGame->drawGame();
}

void Game::showMessage(Message message) {
    PopMsg::getInstance().init(std::move(message));
}
void Game::queueMessage(Message message) {
    PopMsg::getInstance().reinit(std::move(message));
}
void Game::showMk() {
    _curtains->setBusy(true);
}
void Game::hideMk() {
    _curtains->setBusy(false);
}
void Game::setShopEvt(bool on) {
    _inGame->setShopEvt(on);
}

void Game::showCustomPopup(CustomPopupId id, PopupData data) {
    // The cooking screen lets the pop-ups' atlas and rig go. One asked for there opens as soon as they are up again, a
    // few frames later, rather than stall a frame while they are read.
    engine::runtime().whenPagesReady({Assets::getPopup().all().front(), AniMgr::getInstance().partsOf(AniMgr::ETC)},
                                     _scope, [this, id, data = std::move(data)] { openCustomPopup(id, data); });
}

void Game::openCustomPopup(CustomPopupId id, const PopupData& data) {
    // These lie below the top bar, whose drop-down would hang over them.
    if (id == CustomPopupId::Shop || id == CustomPopupId::Help || id == CustomPopupId::Award)
        _topInter->controlSetup(false);

    switch (id) {
    case CustomPopupId::TopInter: return _topInter->init();
    case CustomPopupId::Heart:
        if (_nowScreen != ScreenName::Intro)
            _popHeart->init(std::holds_alternative<LevelUp>(data));
        return;
    case CustomPopupId::Shop: return _popShop->init();
    case CustomPopupId::Help: return _popHelp->init();
    case CustomPopupId::Award: return _popAwards->init();
    case CustomPopupId::NewGame: return _popNewGame->init();
    case CustomPopupId::King: return _popKing->init(std::get<BoardData>(data));
    case CustomPopupId::HouseRank:
        if (const auto* ranking = FriendMgr::getInstance().getRankData())
            _popHouseRank->init(*ranking);
        return;
    case CustomPopupId::RandVote: return _popRandVote->init();
    case CustomPopupId::NoticeImgData: return _popImgNotice->initData(std::get<PictureNotice>(data));
    case CustomPopupId::NoticeImg: return _popImgNotice->init();
    }
}

void Game::visitFriend(const FriendData& kitchen, bool fromRanking) {
    if (!_changing.idle())
        return;
    // A visit that is left through the ranking has not sent its report yet.
    _inFriend->chkSave();
    _inFriend->setFriendData(kitchen, fromRanking);
    if (_nowScreen != ScreenName::Friend)
        return changeScreen(ChangeScreenId::GameToFriend);
    _curtains->showInterload();
    _changing.after(0.5s, [this] { _inFriend->initialize(); });
}

void Game::changeScreen(ChangeScreenId id) {
    // The loading picture keeps fingers away, but a timer or a reply may still ask for a second change meanwhile.
    const NavigationEvent change = NavigationEvent::of(id);
    if (!_changing.idle() || change.leaves != _nowScreen)
        return;
    if (change.leaves == ScreenName::Game)
        AniMgr::getChar<CharAni>()->getCharThumb();
    _curtains->showInterload();
    _changing.after(0.4s, [this, change] { swapScreens(change); });
}

void Game::swapScreens(NavigationEvent change) {
    _screens.at(change.leaves)->disposeTemporarily();
    _nowScreen = change.enters;
    keepFor(change.enters);

    if (change.leaves == ScreenName::Intro) {
        _screens.extract(ScreenName::Intro).mapped()->removeFromParent();
        _scope.after(0.8s, [] { AdMgr::getInstance().showFullBanner(1); });
    } else if (change.enters != ScreenName::Cook && change.enters != ScreenName::Friend) {
        _scope.after(0.8s, [this] { followArrival(); });
    }

    _screens.at(change.enters)->initialize();
    if (MUSIC.contains(change.enters))
        SoundMgr::getInstance().playMusic(MUSIC.at(change.enters));
}

void Game::followArrival() {
    if (AdMgr::getInstance().showFullBanner())
        return;
    const double draw = dice().next();
    if (draw < 0.08 && _nowScreen != ScreenName::Board)
        showCustomPopup(CustomPopupId::RandVote, {});
    else if (draw < 0.3)
        linkScorePop(_scope);
}

} // namespace game
