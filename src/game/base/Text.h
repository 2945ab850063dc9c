#pragma once

#include <string>
#include <string_view>

namespace game {

/// The values are the frame numbers of localised pictures.
enum class Lang { Ko, En, Ja };

/// The player's language.
Lang lang();
/// "ko", "en" or "ja".
std::string langCode();

/// One wording in each language. Where there is no Japanese, the English is shown.
struct Text {
    std::string_view ko;
    std::string_view en;
    std::string_view ja;

    /// In the player's language.
    [[nodiscard]] std::string str() const;
    /// The same, with the value in the place of "{}" where the wording has one.
    [[nodiscard]] std::string with(std::string_view value) const;
    [[nodiscard]] std::string with(int value) const { return with(std::to_string(value)); }
};

/// The region of a sequence's frame: ("okBtn", 2) gives "okBtn0002".
std::string frameName(std::string_view sequence, int frame);
/// The region of a picture that has a frame for each language, from `firstFrame` on.
std::string localised(std::string_view sequence, int firstFrame = 0);

} // namespace game
