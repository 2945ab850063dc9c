/*
 * Plays the game at random from one seeded source of draws. Each act answers an open alert, picks
 * a habit by weight and often pauses afterwards; the habits get their places from onButton,
 * onSomething and anywhere, which fall back on one another in that order. A place on a button or
 * an object is used only if a touch there would really reach it. Adding, removing or reordering a
 * draw changes the whole play that follows from a seed.
 */
#include "support/RandomPlayer.h"

#include "engine/HostPort.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "support/Harness.h"

#include <array>
#include <numeric>

namespace test {

using namespace engine;

namespace {

constexpr int SEARCHES = 12;

/// From the top down. At its first size the screen is the stage, so all three share their coordinates.
std::array<const Stage*, 3> layers() {
    return {&runtime().system(), &runtime().classic(), &runtime().stage()};
}

bool takesTouches(const DisplayObject& object) {
    return object.visible() && object.touchable();
}

/// What a finger at that place touches, if it is a part of the object.
const DisplayObject* reached(const DisplayObject& object, Point at) {
    // Objects may lie partly or wholly off the stage, where no finger can go.
    if (!Rect{0, 0, STAGE_SIZE.width, STAGE_SIZE.height}.contains(at))
        return nullptr;
    for (const Stage* layer : layers())
        if (const DisplayObject* target = layer->targetAt(at))
            return target->isWithin(object) ? target : nullptr;
    return nullptr;
}

void collectButtons(const DisplayObject& object, std::vector<const Button*>& found) {
    if (!takesTouches(object))
        return;
    // The search stops at a button, so its parts are not looked through for further buttons.
    if (const auto* button = dynamic_cast<const Button*>(&object))
        found.push_back(button);
    else if (const auto* sprite = dynamic_cast<const Sprite*>(&object))
        for (const auto& child : sprite->children())
            collectButtons(*child, found);
}

template <typename Items>
auto oneOf(const Items& items, Random& dice) {
    return items[dice.below(static_cast<int>(std::size(items)))];
}

/// Goes down the tree at random, so that a puppet of many parts is no likelier than a single picture.
const DisplayObject& anyLeaf(const DisplayObject& from, Random& dice) {
    std::vector<const DisplayObject*> ways;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&from))
        for (const auto& child : sprite->children())
            if (takesTouches(*child))
                ways.push_back(child.get());
    // Beside a puppet of 20 parts, a single picture is still drawn half the time and each part one
    // time in forty. An object with no children that take touches is the leaf itself.
    return ways.empty() ? from : anyLeaf(*oneOf(ways, dice), dice);
}

} // namespace

RandomPlayer::RandomPlayer(Harness& harness, std::uint64_t seed)
    : _harness(harness), _player(harness.player), _dice(seed) {}

void RandomPlayer::act() {
    struct Habit {
        int weight;
        void (RandomPlayer::*act)();
    };
    // The weights add up to 100, so each reads as a percentage. The sum is taken from the table,
    // so a new habit needs no other change.
    static constexpr Habit HABITS[] = {
        {22, &RandomPlayer::tapButton},
        {24, &RandomPlayer::tapSomething},
        {6, &RandomPlayer::tapInHaste},
        {14, &RandomPlayer::drag},
        {8, &RandomPlayer::swipe},
        {6, &RandomPlayer::scribble},
        {2, &RandomPlayer::type},
        {1, &RandomPlayer::pressBack},
        {1, &RandomPlayer::putAway},
        {14, &RandomPlayer::idle},
        {2, &RandomPlayer::holdThroughInterruption},
    };
    if (const Alert* alert = _harness.device.alert())
        _harness.device.choose(_dice.below(static_cast<int>(alert->choices.size())));

    int draw = _dice.below(std::accumulate(std::begin(HABITS), std::end(HABITS), 0,
                                           [](int sum, const Habit& habit) { return sum + habit.weight; }));
    // Takes the weights off the draw until it falls below zero. A draw of 50 leaves 28, then 4,
    // then -2, and so picks tapInHaste.
    for (const Habit& habit : HABITS)
        if ((draw -= habit.weight) < 0) {
            (this->*habit.act)();
            break;
        }
    if (_dice.chance(0.6))
        _player.wait(upTo(0.5s));
}

std::vector<RandomPlayer::Target> RandomPlayer::buttons() {
    std::vector<const Button*> shown;
    for (const Stage* layer : layers())
        collectButtons(*layer, shown);

    std::vector<Target> targets;
    for (const Button* button : shown) {
        const Point at = button->stageBounds().centre();
        // A button whose middle is covered or off the stage is left out.
        if (const DisplayObject* target = reached(*button, at)) {
            const auto* face = dynamic_cast<const Image*>(target);
            targets.push_back({face ? face->texture().name() : "", at});
        }
    }
    return targets;
}

void RandomPlayer::tapButton() {
    _player.tap(onButton());
}

void RandomPlayer::tapSomething() {
    _player.tap(onSomething());
}

void RandomPlayer::tapInHaste() {
    // All are chosen first: the later taps land on whatever the earlier ones have brought.
    const std::array places{onButton(), onButton(), onSomething()};
    // Between two and six taps, since below(5) gives 0 to 4.
    for (int taps = 2 + _dice.below(5); taps > 0; --taps)
        _player.tap(oneOf(places, _dice));
}

void RandomPlayer::drag() {
    // Both ends are chosen before the finger goes down, so they fit the screen as it was then.
    const Point from = onSomething();
    const Point to = _dice.chance(0.6) ? onSomething() : anywhere();
    _player.drag(from, to, upTo(0.6s));
}

void RandomPlayer::swipe() {
    constexpr Point STROKES[] = {{200, 0}, {-200, 0}, {0, 200}, {0, -200}};
    const Point from = onSomething();
    _player.swipe(from, oneOf(STROKES, _dice));
}

void RandomPlayer::scribble() {
    _player.press(onSomething());
    const Point centre = _dice.chance(0.5) ? Point{240, 500} : onSomething();
    // Up to 29 strokes, each ending within 90 of the centre along x and y; with none it is a plain
    // tap.
    for (int strokes = _dice.below(30); strokes > 0; --strokes)
        _player.moveTo(centre + Point{_dice.between(-90, 90), _dice.between(-90, 90)}, 0.1s);
    _player.release();
}

void RandomPlayer::holdThroughInterruption() {
    _player.press(_dice.chance(0.5) ? onButton() : onSomething());
    _player.wait(upTo(3s));
    // The back key is pressed while the finger is still down.
    if (_dice.chance(0.3))
        _player.pressBack();
    _player.release();
}

void RandomPlayer::type() {
    constexpr const char* WORDS[] = {"a", " ", "사탕", "あめ", "\"{}%s\\", "😀", "a name that is far too long"};
    constexpr EditKey KEYS[] = {EditKey::Backspace, EditKey::Delete, EditKey::Left, EditKey::Home, EditKey::Enter};
    _player.type(oneOf(WORDS, _dice));
    _player.pressKey(oneOf(KEYS, _dice));
}

void RandomPlayer::pressBack() {
    _player.pressBack();
}

void RandomPlayer::putAway() {
    // Kept in a variable so that it lasts until the function returns, after both the wait and the
    // hours below.
    const auto away = runtime().host().interrupt();
    _player.wait(TICK + upTo(1s));
    // Up to 11 hours pass on the device's clock at once, with no ticks in between.
    _harness.device.passTime(std::chrono::hours{_dice.below(12)});
}

void RandomPlayer::idle() {
    // The added tick keeps the wait from being nothing.
    _player.wait(TICK + upTo(1.5s));
}

Point RandomPlayer::anywhere() {
    // Braces evaluate from left to right, so x is drawn before y with any compiler and a seed
    // gives the same point.
    return {_dice.between(0, STAGE_SIZE.width), _dice.between(0, STAGE_SIZE.height)};
}

Point RandomPlayer::onButton() {
    auto targets = buttons();
    // Left to chance alone, few visits to a screen and few runs of the game would last.
    if (_dice.chance(0.85))
        std::erase_if(targets, [](const Target& target) {
            // Comparing only the beginning covers all frames of the two pictures.
            return target.picture.starts_with("exitOk") || target.picture.starts_with("backBtn");
        });
    // The list may be empty, either from the start or after the removal above.
    return targets.empty() ? onSomething() : oneOf(targets, _dice).at;
}

Point RandomPlayer::onSomething() {
    // One time in five no search is made and the place is anywhere at all.
    for (int searches = _dice.chance(0.8) ? SEARCHES : 0; searches > 0; --searches) {
        const DisplayObject& leaf = anyLeaf(*oneOf(layers(), _dice), _dice);
        const Rect box = leaf.stageBounds();
        // Keeps to the middle three fifths of each side: a box from x 100 with a width of 50 gives
        // 110 to 140.
        const Point at{box.x + box.width * _dice.between(0.2F, 0.8F), box.y + box.height * _dice.between(0.2F, 0.8F)};
        // The leaf may be covered or off the stage, in which case another is drawn.
        if (reached(leaf, at))
            return at;
    }
    return anywhere();
}

} // namespace test
