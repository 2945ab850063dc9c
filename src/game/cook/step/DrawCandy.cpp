/*
 * Draws a candy face from a table of named parts, hidden at first and revealed one by one by taps,
 * swipes and drags. init() lays the parts out and picks one of two act lists; small builders such
 * as dab() and stroke() turn a part's name into an act that waits for the gesture and then shows
 * the part. The pen, the touch area and the dragged piece are shared by many acts, so they are
 * placed when an act is prepared or carried out, not when the list is built.
 */
#include "game/cook/step/DrawCandy.h"

#include "engine/motion/Tween.h"
#include "game/base/Assets.h"
#include "game/cook/Gestures.h"
#include "game/cook/Props.h"
#include "game/cook/material/KettleObj.h"
#include "game/custom/ColorConst.h"
#include "game/manager/SoundMgr.h"
#include "game/util/Layout.h"

#include <array>

namespace game {

using namespace engine;

namespace {

constexpr int FOX = 2;
constexpr int DORMOUSE = 3;

// The name is the key in _parts and must be unique. The picture defaults to the name and is given
// where several parts share one.
struct Part {
    std::string_view name;
    Point at;
    std::string_view picture = name;
};

/// Bottom to top.
constexpr auto PARTS = std::to_array<Part>({
    {"earL", {160, 520}, "candyMat"}, {"earR", {320, 520}, "candyMat"},
    {"part2_1", {170, 430}},          {"part2_2", {310, 430}},
    {"part2_3", {170, 430}},          {"part2_4", {310, 430}},
    {"candy", {242, 495}, "candyC"},  {"stick", {242, 660}},
    {"part1_1", {215, 475}},          {"part1_2", {265, 475}},
    {"part1_4", {241, 504}},          {"part1_3", {240, 495}},
    {"part2_5", {240, 500}},          {"part2_6", {205, 475}},
    {"part2_7", {275, 475}},          {"part2_9", {240, 503}},
    {"part2_8", {240, 490}},          {"part1_line", {}},
    {"part2_line", {242, 501}},       {"mat", {}, "candyMat"},
});

// The name must be in PARTS, for the search result is dereferenced without a test.
Point placeOf(std::string_view name) {
    return std::find_if(PARTS.begin(), PARTS.end(), [name](const Part& part) { return part.name == name; })->at;
}

} // namespace

DrawCandy::DrawCandy(CookServices& cook) : CookStep(cook) {
    const auto& atlas = Assets::getAtlasCook();
    addProp(*this, atlas, "woodBoard", {240, 540});
    // Adding in table order makes the table the stacking order, which the name-sorted map could
    // not keep. Its string_view keys refer to literals, which live as long as the program.
    for (const Part& part : PARTS)
        _parts[part.name] = addProp(*this, atlas, part.picture);
    _pen = addProp(*this, atlas, "chocoPen");
    // The pivot is the lower left corner, so the pen's position is where that corner touches the
    // candy.
    _pen->setPivot({0, _pen->height()});
    _touchArea = addCentred<Quad>(*this, {}, Size{60, 60});
    // Unseen but there to be tapped: tapOn() moves this square to the part whose turn it is.
    _touchArea->setAlpha(0);
    _kettle = add<KettleObj>(cook);
}

void DrawCandy::init(int kind) {
    for (const auto& [name, part] : _parts) {
        showAt(*part, placeOf(name));
        // Tweens from an earlier run may have stopped halfway, so place and scale are set afresh.
        // The fox starts with its candy and stick; the dormouse gets them later from showBody().
        part->setScale(1);
        part->setVisible(kind == FOX && (name == "candy" || name == "stick"));
    }
    // The kinds are consecutive, so FOX, 2, gives frame 0 and DORMOUSE, 3, gives frame 1.
    _parts.at("candy")->setCurrentFrame(kind - FOX);
    _pen->setVisible(false);
    play(kind == FOX ? foxActs() : dormouseActs(), {.startAfter = 0.3s});
}

void DrawCandy::destroy() {
    CookStep::destroy();
    _kettle->destroy();
}

std::vector<Act> DrawCandy::foxActs() {
    return {dab("part1_1", Dark), dab("part1_2", Dark), stroke("part1_3", 0), stroke("part1_4", 10)};
}

// The order matters: the poured ears are cleared away by showBody() before the same ears are
// dragged on as part2_1 and part2_2, and the guide line appears right before part2_9.
std::vector<Act> DrawCandy::dormouseActs() {
    return {
        pourEar("earL").thenWait(0.8s),
        pourEar("earR").thenWait(2s),
        happen([this] { showBody(); }),
        attachEar("part2_1", {300, 340}),
        attachEar("part2_2", {420, 340}),
        dab("part2_3", Cream),
        dab("part2_4", Cream),
        dab("part2_5", Cream),
        dab("part2_6", Dark),
        dab("part2_7", Dark),
        dab("part2_8", Dark),
        happen([this] { _parts.at("part2_line")->setVisible(true); }).thenWait(0s),
        dab("part2_9", Dark),
    };
}

// The touch area is moved in preparedBy, because all the acts are built up front and would
// otherwise leave it at the last part. For part1_1 at (215, 475) the hint shows at (225, 425).
Act DrawCandy::tapOn(std::string_view part, std::function<void()> done) {
    const Point at = placeOf(part);
    const auto leaveTheWay = [this, done = std::move(done)] {
        // Switched off first, so a second tap cannot land while the part is appearing.
        _touchArea->setTouchable(false);
        done();
    };
    return tap(part, {.on = _touchArea, .hintAt = at + Point{10, -50}}, leaveTheWay).preparedBy([this, at] {
        _touchArea->setPosition(at);
    });
}

Act DrawCandy::dab(std::string_view part, PenFrame ink) {
    return tapOn(part, [this, part, ink] {
        // The guide line is shown for part2_9 alone; hiding it on the other dabs changes nothing.
        _parts.at("part2_line")->setVisible(false);
        playSound(SOUND_SAUCE_WRING_SHORT);
        usePen(ink, placeOf(part));
        // Runs after usePen(), which sets the scale to 1: the tween starts from the squeezed shape
        // and returns to the scale it finds.
        tweenFrom(_scope, *_pen, 0.3s, {.scaleX = 1.05, .scaleY = 0.95});
        _parts.at(part)->setVisible(true);
        tweenFrom(_scope, *_parts.at(part), 0.3s, {.scale = 0});
    });
}

// A swipe to the right draws the part over a guide line. For part1_4 at (241, 504) with lineBelow
// 10, the middle is (241, 514) and the pen travels from x 226 to 256.
Act DrawCandy::stroke(std::string_view part, float lineBelow) {
    const Point middle = placeOf(part) + Point{0, lineBelow};
    Clip* line = _parts.at("part1_line");
    const auto draw = [this, part, middle, line] {
        line->setVisible(false);
        playSound(SOUND_HOOK_IN);
        usePen(Milk, middle - Point{15, 0});
        tweenTo(_scope, *_pen, 0.3s, {.x = middle.x + 15});
        _parts.at(part)->setVisible(true);
        tweenFrom(_scope, *_parts.at(part), 0.3s, {.alpha = 0});
    };
    return swipe(part, {.towards = Towards::Right, .arrowAt = placeOf(part) + Point{10, 30}}, draw)
        .preparedBy([line, middle] { showAt(*line, middle); });
}

Act DrawCandy::pourEar(std::string_view ear) {
    return tapOn(ear, [this, ear] {
        _parts.at(ear)->setVisible(true);
        tweenFrom(_scope, *_parts.at(ear), 1s, {.scale = 0});
        // The kettle pours by itself while the ear grows for a second. It stands up and to the
        // right: for earL at (160, 520), at (290, 390).
        _kettle->initAuto({DORMOUSE, ColorConst::BROWN});
        _kettle->setPosition(placeOf(ear) + Point{130, -130});
    });
}

Act DrawCandy::attachEar(std::string_view part, Point home) {
    // Both ears use the same loose piece and the same target, the candy's middle, so the player
    // need not aim. The finished part then drops in at its own place.
    const Drag on{
        .prop = _parts.at("mat"), .home = home, .arrived = closeTo({240, 495}), .hint = {home + Point{-60, 50}, 145}};
    return bringIn(part, on, [this, part] {
        playSound(SOUND_MAT_PUTDOWN);
        dropIn(_scope, *_parts.at(part), placeOf(part));
    });
}

// Shows the pen at full size in the given ink and lets it fade. Callers add their own movement
// afterwards, as this call resets the position and scale.
void DrawCandy::usePen(PenFrame ink, Point at) {
    showAt(*_pen, at);
    _pen->setScale(1);
    _pen->setCurrentFrame(ink);
    fadeOut(_scope, *_pen, 0.3s, 0.3s);
}

void DrawCandy::showBody() {
    // The poured ears lie where the body lands, so they go before the candy and stick drop in.
    for (const char* ear : {"earL", "earR"})
        _parts.at(ear)->setVisible(false);
    for (const char* piece : {"candy", "stick"})
        dropIn(_scope, *_parts.at(piece), placeOf(piece));
}

} // namespace game
