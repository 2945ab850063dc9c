#include "support/ScriptedServer.h"

#include "engine/net/Http.h"

#include <stdexcept>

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

void ScriptedServer::Call::reply(const std::string& text, int status) {
    sendAndHangUp(std::move(socket), status, text.size(), text);
}

void ScriptedServer::Call::replyCutShort(const std::string& text) {
    sendAndHangUp(std::move(socket), 200, text.size() + 1, text);
}

ScriptedServer::Call ScriptedServer::next() {
    std::optional<Socket> connection;
    std::string request;
    for (const auto deadline = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < deadline;) {
        _client.awaitReplies(0ms);
        if (!connection)
            connection = _socket.accept();
        if (connection)
            request += connection->arrived();
        if (auto body = bodyOf(request))
            return {std::move(*connection), request.substr(0, request.find(" HTTP/")), std::move(*body)};
    }
    throw std::runtime_error{"the client sent no request"};
}

} // namespace test
