/*
 * Shoots the syrup's acts during a recipe, then the stove's parts on plain sheets of their own.
 * The first test lets playSyrupUntil() play up to a named act and makes that act's gesture itself.
 * The second skips the recipe and builds pourers, burners, steam and boils directly on the stage,
 * with the controller of the kitchen it has entered.
 */
#include "game/cook/ani/BoilAni.h"
#include "game/cook/ani/FogAni.h"
#include "game/cook/material/KettleObj.h"
#include "game/cook/material/LiquidObj.h"
#include "game/cook/tool/GasRangeObj.h"
#include "game/custom/ColorConst.h"
#include "game/util/Layout.h"
#include "support/Cook.h"
#include "support/HandGestures.h"
#include "support/Shots.h"
#include "support/StoveGestures.h"

using namespace game;

TEST_P(Shots, Syrup) {
    constexpr engine::Point DISPENSER{340, 335};
    startAtHub();
    test::Cook cook{player, {.candy = 1}};
    cook.enter();
    cook.skipTo(StepId::Frypan);
    test::playSyrupUntil(cook, "fire");
    shoot("syrup-fire");

    for (const std::string act : {"water", "sugar", "syrup", "pigment"}) {
        test::playSyrupUntil(cook, act);
        shoot("syrup-" + act + "-hint");
        // Sugar and syrup are shaken out, water and pigment poured by tipping. Either way the
        // finger stays down for the shot and lifts only after it.
        if (act == "sugar" || act == "syrup") {
            test::shake(player, DISPENSER, 4);
            player.wait(0.08s);
        } else {
            test::tip(player, DISPENSER);
            player.wait(1.3s);
        }
        shoot("syrup-" + act);
        player.release();
    }

    test::playSyrupUntil(cook, "waterMix");
    shoot("syrup-stir-hint");
    player.press({360, 500});
    // The shot falls between two circles of one unbroken press, so it catches the stirring half
    // way.
    test::circle(player, {240, 500}, 90);
    shoot("syrup-stir");
    test::circle(player, {240, 500}, 120);
    player.wait(0.2s);
    shoot("syrup-mixed");
}

/// What no recipe shows: every pourer with its stream, and every burner, steam and boil.
TEST_P(Shots, StoveKit) {
    startAtHub();
    test::Cook cook{player};
    cook.enter();
    // Lays a new sheet of 480 by 800 over the stage. Earlier sheets stay where they are and are
    // merely covered.
    const auto clearSheet = [] {
        auto* sheet = stage().add<engine::Sprite>();
        sheet->add<engine::Quad>(engine::Size{480, 800}, engine::Colour::rgb(0xE9B57A));
        return sheet;
    };

    engine::Sprite* sheet = nullptr;
    for (int kind = LiquidObj::WATER; kind <= LiquidObj::CUSTOM; ++kind) {
        // Six pourers share a sheet. WATER has to be a multiple of six, since the first pass must
        // make the sheet that the lines below use.
        if (kind % 6 == 0)
            sheet = clearSheet();
        // Two columns and three rows: a kind of 9 is sixth-remainder 3, so it goes to column 1 and
        // row 1, at x 380 and y 370.
        const engine::Point at{static_cast<float>(140 + kind % 2 * 240), static_cast<float>(130 + kind % 6 / 2 * 240)};
        addAt<LiquidObj>(*sheet, at, test::Cook::controller(), static_cast<LiquidObj::Kind>(kind), "", true)->init({});
        if (kind % 6 < 5)
            continue;
        player.wait(0.35s);
        // The first child is the sheet's background, which clearSheet() adds before the pourers,
        // so it is passed over.
        for (const auto& pourer : sheet->children().subspan(1)) {
            test::tip(player, pourer->position());
            player.release();
        }
        player.wait(0.9s);
        shoot("stove-pourers-" + std::to_string(kind / 6));
    }

    for (const auto burner : {GasRangeObj::QUADRANGLE, GasRangeObj::GRIDIRON}) {
        sheet = clearSheet();
        auto* range = sheet->add<GasRangeObj>();
        range->init();
        range->fire(burner);
        addAt<FogAni>(*sheet, {140, 290}, burner == GasRangeObj::GRIDIRON ? FogAni::DEFAULT : FogAni::RICEPOT)->init();
        addAt<BoilAni>(*sheet, {140, 80}, burner == GasRangeObj::GRIDIRON ? BoilAni::POT_WATER : BoilAni::POT_OIL)
            ->init();
        player.wait(0.5s);
        // The kettle joins half a second after the fire, and the shot follows 0.9 seconds later.
        addAt<KettleObj>(*sheet, {380, 200}, test::Cook::controller())->initAuto({3, ColorConst::BROWN});
        player.wait(0.9s);
        shoot("stove-burner-" + std::to_string(burner));
    }
}
