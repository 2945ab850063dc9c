/*
 * Cooks with test::Cook and shoots the choices, the packing, the decorating and the meal on the
 * way. Cook brings the game to a given StepId and acts on its wishes, while the player makes the
 * taps and drags that the shots themselves are about. The shots follow one another in a single
 * running game, so each depends on the gestures before it.
 */
#include "game/manager/DataMgr.h"
#include "support/Cook.h"
#include "support/Shots.h"

using game::StepId;

TEST_P(Shots, CookChoices) {
    startAtHub();
    test::Cook cook{player, {.candy = 0, .ribbon = 2, .topping = 5, .box = 2}};
    cook.enter();
    player.wait(2.1s);
    shoot("cook-order");

    cook.playTo(StepId::Menu);
    player.wait(1.5s);
    shoot("cook-candies");

    cook.skipTo(StepId::AddDeco);
    player.wait(1.5s);
    shoot("cook-ribbons");
    cook.pick("ribonPic", cook.wishes.ribbon);
    cook.waitForAct("topping");
    player.wait(1.1s);
    cook.pick("toppingPic", cook.wishes.topping);
    player.wait(0.25s);
    shoot("cook-toppings");

    // Queues the question through the controller, then waits for its button before the shot.
    test::Cook::controller().addSteps({StepId::YesOrNo});
    player.waitFor("yesBtn");
    player.wait(0.5s);
    shoot("cook-question");

    cook.playTo(StepId::Menu);
    player.wait(1.5s);
    shoot("cook-boxes");

    cook.playTo(StepId::PutInDish);
    player.wait(1.3s);
    shoot("cook-packing");
    player.drag({390, 330}, {250, 500});
    player.wait(1.6s);
    shoot("cook-packed");
}

TEST_P(Shots, CookMeal) {
    useStandIns();
    startAtHub();
    // The gold is added before cooking starts, so it is there when the unlock question is answered
    // further down.
    game::DataMgr::getInstance().incGold(2500);
    test::Cook cook{player, {.candy = 2}};
    cook.enter();
    cook.skipTo(StepId::Deco);
    player.wait(0.2s);
    shoot("cook-made-items");

    // Taps an icon, then drags the picture that goes with it to its place. The icon's tab has to
    // be open already, as tab3 is before "icon30001" is placed.
    const auto place = [&](const char* icon, const char* picture, engine::Point at) {
        player.tap(icon);
        player.drag(picture, at);
    };
    player.tap("icon00000");
    player.wait(0.5s);
    player.tap("yesBtn2");
    player.wait(0.25s);
    shoot("cook-unlock");
    place("icon00000", "deco0_0", {165, 520});
    place("icon00000", "deco0_0", {365, 520});
    place("icon00002", "deco0_2", {265, 500});
    player.tap("tab1");
    player.tap("icon10005");
    shoot("cook-box-shop");
    player.tap("tab2");
    player.tap("icon20001");
    shoot("cook-table-shop");
    player.tap("tab3");
    place("icon30001", "deco3_1", {215, 560});
    place("icon30002", "deco3_2", {315, 555});
    place("icon30003", "deco3_3", {120, 565});
    shoot("cook-ornaments");

    player.tap("nextBtn");
    player.waitFor("eatPic");
    player.wait(0.6s);
    shoot("cook-how-to-eat");
    player.tap("eatPic0000");
    player.wait(2.2s);
    shoot("cook-complete");
    player.waitFor("comBtn");
    player.wait(0.5s);
    shoot("cook-meal");

    player.tap("cameraBtn");
    player.wait(2.2s);
    shoot("cook-photo");
    player.tap("xBtn");
    player.wait(0.6s);
    player.tap({195, 425});
    player.wait(0.5s);
    shoot("cook-bite");
    player.tap("comBtn");
    player.wait(0.6s);
    shoot("cook-payment");
    cook.waitForRewards();
    shoot("cook-next-customer");

    // Replaces the wishes as a whole for the second customer: the ribbon and topping, not named
    // here, go back to their defaults. This comes before skipTo(), so the new order is played with
    // them.
    cook.wishes = {.candy = 3, .box = 1, .eat = game::EatType::Feed};
    cook.skipTo(StepId::Deco);
    cook.playStep();
    cook.startMeal();
    shoot("cook-feed");
}
