/*
 * Chooses wordings and picture frames by the language in `AppCodes`, read afresh at each call.
 */
#include "game/base/Text.h"

#include "game/base/AppCodes.h"

namespace game {

Lang lang() {
    return AppCodes::getInstance().LANG;
}

std::string langCode() {
    return Text{.ko = "ko", .en = "en", .ja = "ja"}.str();
}

std::string Text::str() const {
    return std::string{lang() == Lang::Ko ? ko : lang() == Lang::Ja && !ja.empty() ? ja : en};
}

std::string Text::with(std::string_view value) const {
    auto text = str();
    const auto place = text.find("{}");
    // Only the first "{}" is replaced.
    return place == std::string::npos ? text : text.replace(place, 2, value);
}

std::string frameName(std::string_view sequence, int frame) {
    // Adding 10,000 and dropping the first digit pads with zeros: 2 becomes 10002, then "0002".
    // This holds for frames 0 to 9999.
    return std::string{sequence} + std::to_string(10'000 + frame).substr(1);
}

std::string localised(std::string_view sequence, int firstFrame) {
    return frameName(sequence, firstFrame + static_cast<int>(lang()));
}

} // namespace game
