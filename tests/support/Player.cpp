/*
 * Turns what a test wants done into touches and keys at the host's input, and finds pictures and
 * texts by walking the three layers. A touch, a key or a step of waiting is followed by one call
 * of the tick function, which is how game time passes. What cannot be found or awaited ends in
 * giveUp, which throws with a list of what the screen shows.
 */
#include "support/Player.h"

#include "engine/HostPort.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

#include <stdexcept>

namespace test {

using namespace engine;

namespace {

template <typename T>
void collectShown(const DisplayObject& object, Rect window, std::vector<const T*>& found) {
    if (!object.visible() || object.alpha() == 0)
        return;
    if (const auto* wanted = dynamic_cast<const T*>(&object); wanted && object.stageBounds().intersects(window))
        found.push_back(wanted);
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        // A clip narrows the window for the branch below it only; the window is passed by value,
        // so siblings keep the wider one.
        if (sprite->clipRect())
            window = window.intersection(sprite->stageMatrix().apply(*sprite->clipRect()));
        for (const auto& child : sprite->children())
            collectShown(*child, window, found);
    }
}

template <typename T>
std::vector<const T*> allShown() {
    std::vector<const T*> found;
    // The layers go from the bottom to the top, so the last object found is the topmost. Callers
    // that take back() depend on this order.
    for (const Stage* layer : {&runtime().stage(), &runtime().classic(), &runtime().system()})
        collectShown(*layer, {0, 0, layer->size().width, layer->size().height}, found);
    return found;
}

bool isNamed(std::string_view region, std::string_view picture) {
    constexpr std::size_t FRAME_DIGITS = 4;
    // "cookBtn" matches "cookBtn0001", but neither "cookBtn12", which is too short, nor
    // "cookBtnOver", whose last four characters are no digits.
    return region == picture || (region.size() == picture.size() + FRAME_DIGITS && region.starts_with(picture) &&
                                 region.find_first_not_of("0123456789", picture.size()) == std::string_view::npos);
}

std::vector<const TextField*> fieldsWith(std::string_view words) {
    auto fields = allShown<TextField>();
    std::erase_if(fields, [words](const TextField* field) { return field->text().find(words) == std::string::npos; });
    return fields;
}

[[noreturn]] void giveUp(const std::string& reason) {
    std::string shown;
    // The leading space is part of the search, so a name is not mistaken for the tail of a longer
    // one.
    for (const Image* image : allShown<Image>())
        if (const std::string name = ' ' + image->texture().name(); shown.find(name) == std::string::npos)
            shown += name;
    for (const std::string& text : Player::texts())
        shown += " \"" + text + '"';
    throw std::runtime_error("the player " + reason + "; the screen shows:" + shown);
}

} // namespace

Player::Place::Place(const DisplayObject& object) : _point(object.stageBounds().centre()) {
    // Scales from the layer's own size to the stage's: on a layer twice as wide as the stage, an x
    // of 300 becomes 150. An object on no stage keeps its point.
    if (const Stage* layer = object.stage())
        _point = {_point.x * STAGE_SIZE.width / layer->size().width,
                  _point.y * STAGE_SIZE.height / layer->size().height};
}

Point Player::Place::point() const {
    if (_picture.empty())
        return _point;
    // Looked up at each call and not when the Place is made, so the picture is found where it is
    // now.
    const auto found = findAll(_picture);
    if (found.empty())
        giveUp("cannot see \"" + _picture + '"');
    return Place{*found.back()}.point();
}

void Player::wait(Seconds time) {
    for (int ticks = Scheduler::ticksFor(time); ticks > 0; --ticks)
        _tick();
}

void Player::waitUntil(const std::function<bool()>& condition, Seconds patience) {
    // The condition is asked before the first tick, so one that already holds costs no time, and
    // once more after the last tick before the player gives up.
    for (int ticks = Scheduler::ticksFor(patience); !condition(); --ticks) {
        if (ticks <= 0)
            giveUp("waited in vain");
        _tick();
    }
}

void Player::waitFor(const std::string& picture, Seconds patience) {
    waitUntil([&picture] { return sees(picture); }, patience);
}

void Player::tap(const Place& place) {
    press(place);
    release();
}

void Player::tapText(std::string_view words) {
    const auto fields = fieldsWith(words);
    if (fields.empty())
        giveUp("cannot read \"" + std::string{words} + '"');
    tap(*fields.back());
}

void Player::drag(const Place& from, const Place& to, Seconds time) {
    // The end is looked up first, because the press lets a tick pass and may change or move what
    // is shown.
    const Point end = to.point();
    press(from);
    moveTo(end, time);
    release();
}

void Player::press(const Place& place) {
    _finger = place.point();
    runtime().host().input().touch(TouchPhase::Began, _finger);
    _tick();
}

void Player::moveTo(const Place& place, Seconds time) {
    const Point start = _finger;
    const Point end = place.point();
    // A time of zero still makes one step, which goes straight to the end.
    const int steps = std::max(Scheduler::ticksFor(time), 1);
    for (int left = steps - 1; left >= 0; --left) {
        // Counting the steps left makes the last one land exactly on the end: four steps stand at
        // 1/4, 2/4, 3/4 and 4/4 of the way.
        _finger = end + (start - end) * (static_cast<float>(left) / static_cast<float>(steps));
        runtime().host().input().touch(TouchPhase::Moved, _finger);
        _tick();
    }
}

void Player::release() {
    runtime().host().input().liftFinger();
    _tick();
}

void Player::pressBack() {
    runtime().host().input().pressBack();
    _tick();
}

void Player::type(std::string text) {
    runtime().host().input().type(std::move(text));
    _tick();
}

void Player::pressKey(EditKey key) {
    runtime().host().input().press(key);
    _tick();
}

std::vector<const Image*> Player::findAll(std::string_view picture) {
    auto images = allShown<Image>();
    std::erase_if(images, [picture](const Image* image) { return !isNamed(image->texture().name(), picture); });
    return images;
}

std::vector<const TextField*> Player::textFields() {
    return allShown<TextField>();
}

std::vector<std::string> Player::texts() {
    std::vector<std::string> all;
    for (const TextField* field : textFields())
        all.push_back(field->text());
    return all;
}

bool Player::reads(std::string_view words) {
    return !fieldsWith(words).empty();
}

} // namespace test
