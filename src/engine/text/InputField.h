#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Sprite.h"
#include "engine/text/Keyboard.h"
#include "engine/text/TextField.h"

namespace engine {

class Quad;

/// One line of text that the player can edit, with a caret and with the input method's unfinished characters
/// underlined. It works in any layer, and gets smaller letters when the text outgrows its box.
class InputField : public Sprite {
public:
    InputField(Keyboard& keyboard, Size box, TextStyle style, std::size_t maxCharacters);
    ~InputField() override;

    /// The edit is over: by Enter, by the back key, by a touch elsewhere or by `blur`.
    Signal<> focusLost;

    [[nodiscard]] std::string text() const;
    void setText(std::string_view text);

    [[nodiscard]] bool focused() const { return _keyboard.focus() == this; }
    /// Takes the keyboard, with the caret at the end.
    void focus();
    /// Gives the keyboard up, keeping unfinished characters as they stand.
    void blur();

    /// Inserts as much as there is room for at the caret, in place of the unfinished characters.
    void type(std::string_view text);
    /// Shows what the input method has put together so far.
    void compose(std::string_view unfinished);
    void press(EditKey key);

private:
    [[nodiscard]] std::u32string accepted(std::string_view text) const;
    [[nodiscard]] float placeOf(std::u32string_view before) const;
    void refresh();

    Keyboard& _keyboard;
    std::size_t _maxCharacters;
    std::u32string _text;
    std::u32string _unfinished;
    std::size_t _cursor = 0;
    TextField* _label;
    Quad* _caret;
    Quad* _underline;
    Scope _blinking;
};

} // namespace engine
