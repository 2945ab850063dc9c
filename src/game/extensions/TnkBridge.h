#pragma once

#include "game/base/Single.h"
#include "game/extensions/ExtensionContext.h"

namespace game {

struct TnkBridgeEvent {
    /// The first two are reserved: no status code brings them about.
    enum class Type {
        QueryPoint,
        WithdrawPoint,
        FailNoAd,
        FailNoImage,
        FailTimeout,
        FailCanceled,
        FailSystem,
        FullOnClose,
        FullOnLoad,
        VideoOnLoad,
        VideoCompleted,
        VideoOnClose
    };

    Type type;
    std::string data; ///< The status level.
};

/// The game's side of the maker's offerwall extension, which also answers a few questions about the device.
/// Rewards never come this way: the game server holds them for the player.
class TnkBridge : public Single<TnkBridge> {
public:
    static constexpr const char* SECOND_INSTANCE = SECOND_WRAPPER;
    static constexpr double VERSION = 2;

    // What the incentive and video calls may ask for.
    static constexpr const char* TNK_PREPARE = "PREPARE";
    static constexpr const char* TNK_SHOW = "SHOW";
    static constexpr const char* TNK_PREPARE_SHOW = "PREPARE_SHOW";
    static constexpr const char* TNK_HAS_AD = "HAS_AD";

    TnkBridge();

    engine::Signal<const TnkBridgeEvent&> happened;

    void setCustno(const std::string& custno) const { _context.call("tnk_setCustno", {custno}); }
    void showAdList(const std::string& title = {}) const { _context.call("tnk_showAdList", {textOrNone(title)}); }
    [[nodiscard]] std::string TnkIncentiveAd(const std::string& type = TNK_PREPARE_SHOW) const {
        return _context.call("tnk_incentiveAd", {type}).as<std::string>();
    }
    [[nodiscard]] std::string TnkVideoAd(const std::string& type = TNK_HAS_AD) const {
        return _context.call("tnk_videoAd", {type}).as<std::string>();
    }

    /// The answer is passed on to the game server unread.
    [[nodiscard]] std::string isWifi() const { return _context.call("is_wifi").as<std::string>(); }
    [[nodiscard]] std::string isKeyboard() const { return _context.call("is_keyboard").as<std::string>(); }
    [[nodiscard]] int getRunningServiceCnt(const std::string& className) const {
        return _context.call("get_running_service_cnt", {className}).as<int>();
    }
    void startNewVantor() const { _context.call("new_vantor"); }
    void TestShow() const;

private:
    void onStatus(const std::string& code, const std::string& level) const;

    ExtensionContext _context;
};

} // namespace game
