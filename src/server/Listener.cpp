#include "server/Listener.h"

#include <httplib.h>

namespace server {

namespace {

constexpr std::size_t MAX_BODY = 2U << 20U;
/// A client that is cut off while sending never sees our answer, so an oversized body is read on for a while.
constexpr std::size_t MAX_DISCARDED = 8 * MAX_BODY;
/// The library matches a POST's path by a regular expression, which takes stack for each character.
constexpr std::size_t MAX_POST_PATH = 256;

Request headOf(const httplib::Request& http) {
    return {.post = http.method == "POST", .path = http.path, .origin = "http://" + http.get_header_value("Host")};
}

/// Fills the request's fields and gives the status of a refusal, or 0. The library's own limit lets chunked and
/// compressed bodies through, so the bytes are counted here.
int readForm(const httplib::Request& http, const httplib::ContentReader& reader, Request& request) {
    std::size_t received = 0;
    std::string form;
    std::string* target = &form;
    const auto receive = [&](const char* data, std::size_t count) {
        received += count;
        if (received <= MAX_BODY)
            target->append(data, count);
        return received <= MAX_DISCARDED;
    };
    const auto beginPart = [&](const httplib::MultipartFormData& part) {
        target = &request.fields[part.name];
        target->clear();
        received += part.name.size() + 1;
        return received <= MAX_BODY;
    };
    const bool whole = http.is_multipart_form_data() ? reader(beginPart, receive) : reader(receive);
    if (received > MAX_BODY || http.get_header_value<std::uint64_t>("Content-Length") > MAX_BODY)
        return 413;

    httplib::Params params;
    httplib::detail::parse_query_text(form, params);
    request.fields.insert(params.begin(), params.end());
    return whole ? 0 : 400;
}

void send(const Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    response.set_content(reply.body, reply.type);
    response.set_header("X-Content-Type-Options", "nosniff");
}

} // namespace

Listener::Listener(const std::string& host, int port, Handler handler, Deadlines deadlines)
    : _handler(std::move(handler)), _http(serverWith(deadlines)) {
    _http->set_tcp_nodelay(true);
    _http->set_payload_max_length(MAX_BODY);
    // The unread rest of a refused body must not be taken for the next request.
    _http->set_keep_alive_max_count(1);
    route();
    bind(host, port);

    _thread = std::jthread{[this] { _http->listen_after_bind(); }};
    // Stopping a server that has not begun to run does nothing.
    while (!_http->is_running())
        std::this_thread::yield();
}

Listener::~Listener() {
    _http->stop();
}

void Listener::route() {
    using Routed = httplib::Server::HandlerResponse;
    _http->set_pre_routing_handler([this](const httplib::Request& http, httplib::Response& response) {
        if (http.method == "POST" && http.path.size() <= MAX_POST_PATH)
            return Routed::Unhandled;
        auto request = headOf(http);
        request.fields.insert(http.params.begin(), http.params.end());
        send(http.method == "GET" ? _handler(request) : Reply{.status = 405}, response);
        return Routed::Handled;
    });
    _http->Post("[^]*", [this](const httplib::Request& http, httplib::Response& response,
                               const httplib::ContentReader& reader) {
        auto request = headOf(http);
        const int refusal = readForm(http, reader, request);
        send(refusal != 0 ? Reply{.status = refusal} : _handler(request), response);
    });
    // Left to itself the library tells the client what was thrown.
    _http->set_exception_handler([](const httplib::Request&, httplib::Response& response, const std::exception_ptr&) {
        send({.status = 500}, response);
    });
}

void Listener::bind(const std::string& host, int port) {
    const auto bound = std::make_shared<int>(-1);
    // The library's own options would let a second server share a port that is in use.
    _http->set_socket_options([bound](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        *bound = socket;
    });
    _port = port == 0 ? _http->bind_to_any_port(host) : _http->bind_to_port(host, port) ? port : -1;
    if (_port < 0)
        throw std::runtime_error{"cannot listen on " + host + ":" + std::to_string(port)};
    // Its backlog is five, and the ranking asks for fifty thumbnails at once.
    ::listen(*bound, SOMAXCONN);
}

} // namespace server
