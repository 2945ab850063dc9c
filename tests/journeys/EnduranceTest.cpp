#include "engine/storage/Amf3.h"
#include "engine/storage/Storage.h"
#include "game/base/Shell.h"
#include "game/manager/DataMgr.h"
#include "server/Server.h"
#include "support/Cook.h"
#include "support/GameTest.h"
#include "support/RandomPlayer.h"
#include "support/UnreliableServer.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace {

using engine::Seconds;
using game::ScreenName;
using test::RandomPlayer;

int setting(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : otherwise;
}

std::vector<int> seeds() {
    const int chosen = setting("DORVA_SEED", 0);
    return chosen != 0 ? std::vector{chosen} : std::vector{1, 2, 3, 4};
}

/// None behind the splash.
std::optional<ScreenName> nowScreen() {
    for (const auto& child : test::Harness::stage().children())
        if (const auto* shell = dynamic_cast<const game::Shell*>(child.get()))
            return shell->getNowScreen();
    return std::nullopt;
}

bool closesSomething(const RandomPlayer::Target& button) {
    constexpr std::array NAMES{"okBtn", "yesBtn", "noBtn", "xBtn", "backBtn", "exitBtn", "exitCancel"};
    return std::any_of(NAMES.begin(), NAMES.end(), [&](const char* name) { return button.picture.starts_with(name); });
}

/// Launch after launch of the game in random hands, on the same files, against a server with bad days. The seed, which
/// ends the test's name, decides everything; scripts/endure plays longer.
class Endurance : public test::GameTest, public testing::WithParamInterface<int> {
protected:
    Endurance() {
        seed = dice.bits();
        awaitsReplies = false;
        if (dice.chance(0.7))
            serverContent = assetDir() + "/server/showcase.json";
        if (dice.chance(0.7))
            useStandIns();
        device.localeName = std::array{"en-US", "ko-KR", "ja-JP"}.at(GetParam() % 3);
        server.emplace(builtInServer().address(), dice.bits());
        serverAddress = server->address();
    }

    void playOneLaunch() {
        seed = dice.bits();
        device.quitAsked = false;
        start();
        server->serveThisRun();

        // Random touches alone would seldom get far from the title, or have the gold to buy anything.
        if (dice.chance(0.85)) {
            server->faultRate = 0;
            enterGame();
            game::DataMgr::getInstance().incGold(dice.below(3) * 5000);
            if (dice.chance(0.5))
                cookPartOfADish();
        }
        server->faultRate = std::array{0.0, 0.15, 0.5}.at(dice.below(3));
        playAtRandom(dice.between(10, 120) * 1s);
        (void)screenshot();

        server->faultRate = 0;
        if (dice.chance(0.7))
            findWayOut();
        played += age();
    }

    void expectSoundSave() {
        if (const auto bytes = engine::runtime().storage().read("com.zarn.velmo.data2")) {
            const auto save = engine::amf3::decode(*bytes);
            ASSERT_TRUE(save);
            EXPECT_GE((*save)["gold"].integer(), 0);
        }
    }

    Seconds played{};

private:
    static Seconds age() { return engine::runtime().scheduler().ticks() * engine::TICK; }

    void enterGame() {
        player.waitFor("bgPattern");
        player.wait(3.4s);
        player.tap({240, 604});
        waitForScreen();
    }

    /// A cook who knows the game passes over some steps, works for a while and is called away in mid-gesture.
    void cookPartOfADish() {
        struct CalledAway {};
        Seconds leaving;
        test::Player grownUp{[&] {
            tick();
            device.takeBackKey();
            if (age() > leaving)
                throw CalledAway{};
        }};
        test::Cook cook{grownUp, {.candy = dice.below(4), .eat = game::EatType{dice.below(2)}}};

        player.wait(1s);
        findWayOut();
        try {
            leaving = age() + 20s;
            cook.enter();
            for (int steps = dice.below(15); steps > 0; --steps) {
                leaving = age() + 20s;
                cook.skipStep();
            }
            leaving = age() + dice.between(0, 25) * 1s;
            while (true)
                cook.playStep();
        } catch (const CalledAway&) {
            player.release();
        }
    }

    void playAtRandom(Seconds time) {
        // Whatever went wrong on the title, half a minute there shows all there is to see.
        const auto over = [end = age() + time] { return age() > (nowScreen() == ScreenName::Intro ? 30s : end); };
        while (!over() && !device.quitAsked) {
            child.act();
            if (nowScreen() > ScreenName::Intro && game::DataMgr::getInstance().getGold() < 0)
                throw std::runtime_error{"the player's gold is negative"};
        }
    }

    /// The title stays inactive after a failed game information, so from there the way out is to quit. Anywhere else
    /// only the hub will do.
    void findWayOut() {
        const auto out = [this] { return nowScreen() > ScreenName::Intro ? atHub() : device.quitAsked; };
        for (const Seconds givingUp = age() + 5min; !out() && age() < givingUp; player.wait(0.5s))
            nowScreen() > ScreenName::Intro ? stepTowardsHub() : stepTowardsQuitting();
        player.waitUntil(out, 1s);
    }

    static bool atHub() {
        const auto buttons = RandomPlayer::buttons();
        return nowScreen() == ScreenName::Game && std::any_of(buttons.begin(), buttons.end(), [](const auto& button) {
                   return button.picture.starts_with("cookBtn");
               });
    }

    void stepTowardsHub() {
        auto ways = RandomPlayer::buttons();
        std::erase_if(ways, std::not_fn(closesSomething));
        if (device.takeBackKey())
            return;
        if (ways.empty())
            return child.act();
        player.tap(ways.at(dice.below(static_cast<int>(ways.size()))).at);
    }

    void stepTowardsQuitting() {
        player.pressBack();
        if (player.sees("exitOk"))
            player.tap("exitOk");
    }

    engine::Random dice{static_cast<std::uint64_t>(GetParam())};
    RandomPlayer child{*this, dice.bits()};
    std::optional<test::UnreliableServer> server;
};

TEST_P(Endurance, RandomPlayMeetsNoCrashDeadEndOrSpoiltSave) {
    const std::chrono::minutes length{setting("DORVA_MINUTES", 3)};
    int launches = 0;
    for (; played < length && !HasFailure(); ++launches) {
        playOneLaunch();
        expectSoundSave();
        // scripts/endure reads how far each seed has come from these lines.
        std::cout << "played " << static_cast<int>(played / 1s) << " s of " << length / 1s << std::endl;
    }
    std::cout << "seed " << GetParam() << ": " << static_cast<int>(played / 1s) << " s of play in " << launches
              << (launches == 1 ? " launch\n" : " launches\n");
}

INSTANTIATE_TEST_SUITE_P(Seed, Endurance, testing::ValuesIn(seeds()), testing::PrintToStringParamName());

} // namespace
