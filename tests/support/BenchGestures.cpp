#include "support/BenchGestures.h"

#include "support/Cook.h"
#include "support/StoveGestures.h"

namespace test {

using engine::Point;

namespace {

constexpr Point UP{0, -90};
constexpr Point DOWN{0, 90};
constexpr Point LEFT{-90, 0};
constexpr Point RIGHT{90, 0};

/// Waits for an act and for its props to slide in.
Player& at(Cook& cook, std::string_view act) {
    cook.waitForAct(act);
    cook.player.wait(0.35s);
    return cook.player;
}

void peelKiwi(Cook& cook) {
    Player& player = at(cook, "peel");
    player.press({220, 540});
    for (int stroke = 0; stroke < 40 && Cook::nowAct() == "peel"; ++stroke) {
        const auto x = static_cast<float>(150 + stroke % 8 * 20);
        player.moveTo({x, 400});
        player.moveTo({x, 610}, 0.25s);
    }
    player.release();
}

} // namespace

void washFruit(Cook& cook) {
    at(cook, "addMat").drag({420, 325}, {240, 505});
    at(cook, "wash").press({240, 520});
    circle(cook.player, {240, 520}, 210);
    cook.player.release();
    at(cook, "removeMat").drag({240, 505}, {80, 400});
}

void cutFruit(Cook& cook) {
    if (Cook::controller().choices().mMat == 0) {
        for (int berry = 0; berry < 2; ++berry) {
            at(cook, "hull").tap({245, 470});
            at(cook, "cut").swipe({240, 470}, DOWN);
        }
        return;
    }
    peelKiwi(cook);
    for (const float x : {250.0F, 215.0F, 180.0F, 145.0F})
        at(cook, "cut").swipe({x, 470}, DOWN);
}

void makeMould(Cook& cook) {
    at(cook, "cut").swipe({300, 570}, LEFT);
    at(cook, "remove").drag({240, 460}, {90, 420});
    at(cook, "stick").swipe({242, 740}, UP);
}

void fillMould(Cook& cook) {
    if (Cook::controller().choices().hasFruit())
        at(cook, "addMat").drag({390, 350}, {240, 530});
    at(cook, "stick").swipe({242, 680}, UP);
    tip(at(cook, "kettle"), {365, 310});
    cook.player.waitUntil([] { return Cook::nowAct() != "kettle"; });
    cook.player.release();
}

void freeze(Cook& cook) {
    at(cook, "putIn").swipe({240, 400}, DOWN);
    at(cook, "close").swipe({240, 600}, UP);
    at(cook, "timer").press({430, 350});
    cook.player.wait(2s);
    cook.player.release();
    cook.player.tap({350, 420});
    at(cook, "open").swipe({240, 480}, DOWN);
    at(cook, "putOut").swipe({240, 520}, UP);
}

void unmould(Cook& cook) {
    at(cook, "cut").swipe({240, 520}, DOWN);
    at(cook, "remove").drag({242, 515}, {90, 440});
}

void drawFace(Cook& cook) {
    const auto dab = [&](std::string_view part, Point place) { at(cook, part).tap(place); };
    if (Cook::controller().choices().mMat == 2) {
        dab("part1_1", {215, 475});
        dab("part1_2", {265, 475});
        at(cook, "part1_3").swipe({200, 495}, RIGHT);
        at(cook, "part1_4").swipe({200, 514}, RIGHT);
        return;
    }
    dab("earL", {160, 520});
    dab("earR", {320, 520});
    at(cook, "part2_1").drag({300, 340}, {240, 495});
    at(cook, "part2_2").drag({420, 340}, {240, 495});
    dab("part2_3", {170, 430});
    dab("part2_4", {310, 430});
    dab("part2_5", {240, 500});
    dab("part2_6", {205, 475});
    dab("part2_7", {275, 475});
    dab("part2_8", {240, 490});
    dab("part2_9", {240, 503});
}

} // namespace test
