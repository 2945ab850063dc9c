#include "support/Switchboard.h"

#include <utility>

namespace test {

namespace {

constexpr std::string_view LENGTH = "Content-Length: ";

void sendAndHangUp(Socket socket, int status, std::size_t promised, const std::string& text) {
    socket.send("HTTP/1.1 " + std::to_string(status) + " X\r\n" + std::string{LENGTH} + std::to_string(promised) +
                "\r\n\r\n" + text);
}

/// None until the whole request is there.
std::optional<std::string> bodyOf(const std::string& request) {
    const auto headEnd = request.find("\r\n\r\n");
    if (headEnd == std::string::npos)
        return std::nullopt;
    const auto length = request.find(LENGTH);
    auto body = request.substr(headEnd + 4);
    if (length < headEnd && body.size() < std::stoul(request.substr(length + LENGTH.size())))
        return std::nullopt;
    return body;
}

} // namespace

void Switchboard::Call::reply(const std::string& text, int status) {
    sendAndHangUp(std::move(socket), status, text.size(), text);
}

void Switchboard::Call::replyCutShort(const std::string& text) {
    sendAndHangUp(std::move(socket), 200, text.size() + 1, text);
}

std::optional<Switchboard::Call> Switchboard::poll() {
    while (!_connection || _connection->abandoned()) {
        _request.clear();
        if (!(_connection = _socket.accept()))
            return std::nullopt;
    }
    _request += _connection->arrived();
    auto body = bodyOf(_request);
    if (!body)
        return std::nullopt;
    return Call{*std::exchange(_connection, std::nullopt), _request.substr(0, _request.find(" HTTP/")),
                std::move(*body), _request};
}

} // namespace test
