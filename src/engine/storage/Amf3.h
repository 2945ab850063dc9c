#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Action Message Format 3, the encoding of the game's small files.
namespace engine::amf3 {

struct Value;
struct Member;
using Array = std::vector<Value>;
using Object = std::vector<Member>;

/// Null, a flag, a number, a text, a dense array or an anonymous object.
struct Value {
    std::variant<std::monostate, bool, double, std::string, Array, Object> data;

    /// The value when it is of that type, else null.
    template <typename T>
    [[nodiscard]] const T* as() const {
        return std::get_if<T>(&data);
    }

    /// An object's member; a null value when there is no such member, or this is no object.
    const Value& operator[](std::string_view name) const;
    /// A number without its fraction; none when this is no number or it does not fit.
    [[nodiscard]] std::optional<int> integer() const;
};

struct Member {
    std::string name;
    Value value;
};

/// The most bytes that `decode` reads: a value that would need more is refused, so a reader need take no more.
inline constexpr std::size_t LONGEST = 4U << 20U;

/// Whole numbers take the integer form where they fit its 29 bits.
[[nodiscard]] std::string encode(const Value& value);

/// Reads the first value of the bytes, with whatever references and sealed members another encoder used, leaving out
/// members without a name. None for input that is cut short, cyclic, nested too deeply or that would grow huge.
[[nodiscard]] std::optional<Value> decode(std::string_view bytes);

} // namespace engine::amf3
