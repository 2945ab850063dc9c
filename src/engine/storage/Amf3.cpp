#include "engine/storage/Amf3.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace engine::amf3 {

namespace {

enum class Marker : char { Undefined, Null, False, True, Integer, Double, String, Array = 9, Object };

constexpr int INTEGER_LIMIT = 1 << 28;
/// The low bit of a header tells a value that follows from a reference to an earlier one.
constexpr std::uint32_t INLINE = 1;
constexpr std::uint32_t INLINE_TRAITS = 2;
constexpr std::uint32_t EXTERNALISED = 4;
constexpr std::uint32_t DYNAMIC = 8;

class Writer {
public:
    std::string bytes;

    void write(const Value& value) {
        std::visit([this](const auto& data) { put(data); }, value.data);
    }

private:
    void put(std::monostate) { mark(Marker::Null); }
    void put(bool flag) { mark(flag ? Marker::True : Marker::False); }

    void put(double number) {
        if (number >= -INTEGER_LIMIT && number < INTEGER_LIMIT && number == std::trunc(number)) {
            mark(Marker::Integer);
            return u29(static_cast<int>(number) & (2 * INTEGER_LIMIT - 1));
        }
        mark(Marker::Double);
        for (int shift = 56; shift >= 0; shift -= 8)
            bytes += static_cast<char>(std::bit_cast<std::uint64_t>(number) >> shift);
    }

    void put(const std::string& text) {
        mark(Marker::String);
        string(text);
    }

    void put(const Array& array) {
        mark(Marker::Array);
        u29(array.size() << 1 | INLINE);
        string("");
        for (const auto& item : array)
            write(item);
    }

    void put(const Object& object) {
        mark(Marker::Object);
        u29(INLINE | INLINE_TRAITS | DYNAMIC);
        string("");
        for (const auto& [name, value] : object) {
            string(name);
            write(value);
        }
        string("");
    }

    void mark(Marker marker) { bytes += static_cast<char>(marker); }

    void string(std::string_view text) {
        u29(text.size() << 1 | INLINE);
        bytes += text;
    }

    /// Up to three bytes of seven bits, each saying whether another follows; a fourth has eight.
    void u29(std::uint32_t number) {
        const bool four = number >= 1U << 21;
        for (int shift = four ? 22 : 14; shift >= 7; shift -= 7)
            if (four || number >> shift != 0)
                bytes += static_cast<char>(number >> shift | 0x80);
        bytes += static_cast<char>(four ? number : number & 0x7F);
    }
};

class Reader {
public:
    struct Malformed {};

    explicit Reader(std::string_view bytes) : _rest(bytes) {}

    Value read() {
        spend(sizeof(Value));
        switch (const auto marker = static_cast<Marker>(byte())) {
        case Marker::Undefined:
        case Marker::Null: return {};
        case Marker::False:
        case Marker::True: return {marker == Marker::True};
        case Marker::Integer: return {static_cast<double>(static_cast<std::int32_t>(u29() << 3) >> 3)};
        case Marker::Double: return {real()};
        case Marker::String: return {string()};
        case Marker::Array:
        case Marker::Object: return container(marker);
        }
        throw Malformed{};
    }

private:
    static constexpr int DEEPEST = 32;
    /// References are read as copies, so a few bytes could otherwise fill the memory. Every byte read is spent at
    /// least once, so this also bounds how far the bytes are read.
    static constexpr std::size_t LARGEST = LONGEST;

    struct Traits {
        bool dynamic = false;
        std::vector<std::string> sealed;
    };

    struct Container {
        std::optional<Value> value; ///< None while it is being read: a reference to it then is a cycle.
        std::size_t size = 0;
        int height = 0; ///< How many levels deep it goes, itself included.
    };

    static void require(bool sound) {
        if (!sound)
            throw Malformed{};
    }

    template <typename T>
    static const T& earlier(const std::vector<T>& table, std::size_t index) {
        require(index < table.size());
        return table[index];
    }

    void spend(std::size_t size) { require((_spent += size) <= LARGEST); }

    /// Refuses what could not be read again once written back.
    void reach(int depth) {
        require(depth <= DEEPEST);
        _reached = std::max(_reached, depth);
    }

    std::string_view take(std::size_t count) {
        require(count <= _rest.size());
        const auto taken = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return taken;
    }

    std::uint8_t byte() { return take(1)[0]; }

    std::uint32_t u29() {
        std::uint32_t number = 0;
        for (int i = 0; i < 3; ++i) {
            const auto next = byte();
            number = number << 7 | (next & 0x7F);
            if (next < 0x80)
                return number;
        }
        return number << 8 | byte();
    }

    double real() {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits = bits << 8 | byte();
        return std::bit_cast<double>(bits);
    }

    std::string string() {
        const auto header = u29();
        const auto text = header & INLINE ? take(header >> 1) : earlier(_strings, header >> 1);
        if (header & INLINE && !text.empty())
            _strings.push_back(text);
        spend(text.size());
        return std::string{text};
    }

    Value container(Marker marker) {
        const auto header = u29();
        if (!(header & INLINE)) {
            const auto& known = earlier(_containers, header >> 1);
            require(known.value.has_value());
            spend(known.size);
            // The copy is written back in full where the reference stood, so it is as deep there.
            reach(_depth + known.height);
            return *known.value;
        }
        reach(++_depth);
        const auto index = _containers.size();
        const auto spentBefore = _spent;
        const auto reachedBefore = std::exchange(_reached, _depth);
        _containers.emplace_back();
        auto value = marker == Marker::Array ? Value{array(header >> 1)} : Value{object(traits(header))};
        _containers[index] = {value, _spent - spentBefore, _reached - _depth + 1};
        _reached = std::max(_reached, reachedBefore);
        --_depth;
        return value;
    }

    Array array(std::uint32_t count) {
        Object named; // No file of ours gives them a meaning.
        readNamed(named);
        Array items;
        while (items.size() < count)
            items.push_back(read());
        return items;
    }

    Traits traits(std::uint32_t header) {
        if (!(header & INLINE_TRAITS))
            return earlier(_traits, header >> 2);
        require(!(header & EXTERNALISED));
        string(); // The class name.
        Traits shape{.dynamic = (header & DYNAMIC) != 0};
        while (shape.sealed.size() < header >> 4)
            shape.sealed.push_back(string());
        return _traits.emplace_back(std::move(shape));
    }

    Object object(const Traits& shape) {
        Object members;
        for (const auto& name : shape.sealed) {
            spend(name.size());
            auto value = read();
            // No reader can ask for it, and written back it would end the members before those that follow it.
            if (!name.empty())
                members.push_back({name, std::move(value)});
        }
        if (shape.dynamic)
            readNamed(members);
        return members;
    }

    void readNamed(Object& members) {
        for (auto name = string(); !name.empty(); name = string())
            members.push_back({name, read()});
    }

    std::string_view _rest;
    std::vector<std::string_view> _strings;
    std::vector<Traits> _traits;
    std::vector<Container> _containers;
    std::size_t _spent = 0;
    int _depth = 0;
    int _reached = 0; ///< The deepest level that the container being read has reached so far.
};

} // namespace

const Value& Value::operator[](std::string_view name) const {
    static const Value NOTHING;
    if (const auto* object = as<Object>())
        for (const auto& member : *object)
            if (member.name == name)
                return member.value;
    return NOTHING;
}

std::optional<int> Value::integer() const {
    const auto* number = as<double>();
    if (number && *number >= std::numeric_limits<int>::min() && *number <= std::numeric_limits<int>::max())
        return static_cast<int>(*number);
    return std::nullopt;
}

std::string encode(const Value& value) {
    Writer writer;
    writer.write(value);
    return std::move(writer.bytes);
}

std::optional<Value> decode(std::string_view bytes) {
    try {
        return Reader{bytes.substr(0, LONGEST)}.read();
    } catch (const Reader::Malformed&) {
        return std::nullopt;
    }
}

} // namespace engine::amf3
