#pragma once

namespace engine {

class InputField;

/// The keys, other than letters, that edit a text.
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

/// Knows which input field is being typed into. The host offers the keyboard for as long as there is one.
class Keyboard {
public:
    /// None while nothing is being typed.
    [[nodiscard]] InputField* focus() const { return _focus; }

private:
    friend class InputField;

    InputField* _focus = nullptr;
};

} // namespace engine
