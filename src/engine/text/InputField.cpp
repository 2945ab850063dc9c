/*
 * Edits a line of text held as whole characters, with the cursor as an index from 0 to the text's
 * length. Typed and composed input passes through `accepted`, and every edit ends in `refresh`,
 * which rebuilds the label and places the caret and underline. Unfinished characters stay apart
 * from the text until `type` replaces them or `blur` commits them. The Keyboard's pointer decides
 * which field has the focus.
 */
#include "engine/text/InputField.h"

#include "engine/display/Quad.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

constexpr float STROKE = 2;

TextStyle shrinking(TextStyle style) {
    style.fit = Fit::Shrink;
    return style;
}

} // namespace

InputField::InputField(Keyboard& keyboard, Size box, TextStyle style, std::size_t maxCharacters)
    : _keyboard(keyboard), _maxCharacters(maxCharacters), _label(add<TextField>(box, "", shrinking(style))),
      _caret(add<Quad>(Size{STROKE, style.size}, style.colour)), _underline(add<Quad>(Size{}, style.colour)) {
    _caret->setY((box.height - style.size) / 2);
    _underline->setY(_caret->y() + style.size);
    refresh();
}

InputField::~InputField() {
    // The keyboard must not keep a pointer to a destroyed field. No focusLost is emitted here.
    if (focused())
        _keyboard._focus = nullptr;
}

std::string InputField::text() const {
    return toUtf8(_text);
}

void InputField::setText(std::string_view text) {
    _text.clear();
    _cursor = 0;
    type(text);
}

void InputField::focus() {
    if (focused())
        return;
    // The other field commits its text and emits focusLost before this one takes over.
    if (_keyboard._focus)
        _keyboard._focus->blur();
    _keyboard._focus = this;
    _cursor = _text.size();
    refresh();
}

void InputField::blur() {
    if (!focused())
        return;
    // The focus goes first, so that the refresh inside `type` hides the caret. Listeners are told
    // last and find the finished text.
    _keyboard._focus = nullptr;
    type(toUtf8(_unfinished));
    focusLost.emit();
}

std::u32string InputField::accepted(std::string_view text) const {
    std::u32string characters = fromUtf8(text);
    std::erase_if(characters, [](char32_t character) { return character < U' '; });
    // With a limit of 10 and 8 characters present, 2 are let through. Insertions all pass here, so
    // the text never exceeds the limit and the subtraction cannot wrap round.
    return characters.substr(0, _maxCharacters - _text.size());
}

void InputField::type(std::string_view text) {
    const std::u32string characters = accepted(text);
    _text.insert(_cursor, characters);
    _cursor += characters.size();
    _unfinished.clear();
    refresh();
}

void InputField::compose(std::string_view unfinished) {
    _unfinished = accepted(unfinished);
    refresh();
}

void InputField::press(EditKey key) {
    // While characters are unfinished, these keys are the input method's.
    if (!_unfinished.empty())
        return;
    switch (key) {
    case EditKey::Backspace:
        if (_cursor > 0)
            _text.erase(--_cursor, 1);
        break;
    // At the end of the text this erases nothing.
    case EditKey::Delete: _text.erase(_cursor, 1); break;
    case EditKey::Left: _cursor -= _cursor > 0 ? 1 : 0; break;
    case EditKey::Right: _cursor += _cursor < _text.size() ? 1 : 0; break;
    case EditKey::Home: _cursor = 0; break;
    case EditKey::End: _cursor = _text.size(); break;
    case EditKey::Enter: blur(); return;
    }
    refresh();
}

float InputField::placeOf(std::u32string_view before) const {
    // The label's layout knows the size after shrinking, so its text must be set before anything
    // is measured.
    return _label->textBounds().x + TextLayout::widthOf(before, _label->layout().style());
}

void InputField::refresh() {
    const std::u32string before = _text.substr(0, _cursor);
    std::u32string shown = before + _unfinished + _text.substr(_cursor);
    // Spaces that cannot break keep the text on one line, and count at its end.
    std::replace(shown.begin(), shown.end(), U' ', U'\u00A0');
    _label->setText(toUtf8(shown));

    // Starting the blinking afresh keeps the caret visible for the first half second after each
    // edit.
    _blinking.clear();
    _caret->setVisible(focused());
    _underline->setVisible(focused());
    if (!focused())
        return;
    // With "ab", the cursor at 1 and "xy" unfinished, "axyb" is shown: the caret stands after 3
    // characters and the underline starts after 1.
    _caret->setX(placeOf(shown.substr(0, before.size() + _unfinished.size())));
    _underline->setX(placeOf(shown.substr(0, before.size())));
    _underline->setSize({_caret->x() - _underline->x(), STROKE});
    _blinking.every(0.5s, [this] { _caret->setVisible(!_caret->visible()); });
}

} // namespace engine
