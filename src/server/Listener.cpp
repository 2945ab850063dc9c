#include "server/Listener.h"

#include "engine/core/Library.h"

#include <microhttpd.h>
#include <netdb.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <stdexcept>
#include <utility>

namespace server {

namespace {

constexpr std::size_t MAX_BODY = 2U << 20U;
/// A client that is cut off while sending never sees our answer, so an oversized body is read on for a while.
constexpr std::size_t MAX_DISCARDED = 8 * MAX_BODY;
/// Longer paths are refused as no game of ours would send them.
constexpr std::size_t MAX_POST_PATH = 256;
/// Enough for the fifty thumbnails that the ranking asks for at once, from each of a few players behind one address.
constexpr unsigned PER_ADDRESS = 128;
constexpr unsigned MOST_CONNECTIONS = 4096;
/// Connections that have been cut at the caps but that the library has yet to close, which it counts still.
constexpr unsigned CUT_NOT_CLOSED = 64;
/// Files kept for the database, the pictures and the library's own.
constexpr rlim_t OTHER_FILES = 64;
/// Threads that read, write and answer. While an answer waits for the database, which answers one at a time, the
/// other connections of its thread wait too, so there are about as many as players who ask at once.
constexpr unsigned THREADS = 32;
constexpr std::size_t POST_BUFFER = 16 * 1024;

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(c | 0x20);
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

/// Decodes %XX in place, but leaves %00 as it stands, since the library then reads the text only up to its end.
std::size_t decodeInPlace(char* text) {
    char* out = text;
    for (const char* in = text; *in != '\0'; ++in) {
        const int high = in[0] == '%' ? hexDigit(in[1]) : -1;
        const int low = high >= 0 ? hexDigit(in[2]) : -1;
        if (low >= 0 && (high | low) != 0) {
            *out++ = static_cast<char>(high << 4 | low);
            in += 2;
        } else {
            *out++ = *in;
        }
    }
    *out = '\0';
    return static_cast<std::size_t>(out - text);
}

std::string decoded(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const int high = text[at] == '%' && at + 2 < text.size() ? hexDigit(text[at + 1]) : -1;
        const int low = high >= 0 ? hexDigit(text[at + 2]) : -1;
        if (low >= 0) {
            result += static_cast<char>(high << 4 | low);
            at += 2;
        } else {
            result += text[at] == '+' ? ' ' : text[at];
        }
    }
    return result;
}

/// The fields of a form such as a=1&b=2; of names given twice, the first counts.
void addFormFields(std::string_view form, std::map<std::string, std::string>& fields) {
    while (!form.empty()) {
        const auto end = std::min(form.find('&'), form.size());
        const auto pair = form.substr(0, end);
        form.remove_prefix(std::min(end + 1, form.size()));
        if (pair.empty())
            continue;
        const auto equals = std::min(pair.find('='), pair.size());
        fields.emplace(decoded(pair.substr(0, equals)), decoded(pair.substr(std::min(equals + 1, pair.size()))));
    }
}

/// One line on the standard error, which is the server's log. It allocates nothing, as it is said where nothing may
/// throw, and what a client sent cannot begin a line of its own.
void say(const char* what, const char* why) noexcept {
    flockfile(stderr);
    std::fputs("server: ", stderr);
    std::fputs(what, stderr);
    std::fputs(": ", stderr);
    for (const char* at = why; *at != '\0'; ++at)
        std::fputc(static_cast<unsigned char>(*at) < ' ' || *at == '\x7F' ? '?' : *at, stderr);
    std::fputc('\n', stderr);
    funlockfile(stderr);
}

/// Runs what the library calls back. An exception must not pass through the library's frames, so what it throws is
/// said in one line and `failed` is returned instead.
template <typename Result, typename Work>
Result guarded(const char* what, Result failed, Work&& work) noexcept {
    try {
        return std::forward<Work>(work)();
    } catch (const std::exception& error) {
        say(what, error.what());
    } catch (...) {
        say(what, "an exception of no known kind");
    }
    return failed;
}

/// The protocol library is opened with the first server, not linked: it brings the cipher libraries, which held the
/// game's first frame back when they were all loaded at its start. It stays open.
struct ProtocolLibrary {
    decltype(&MHD_start_daemon) startDaemon = nullptr;
    decltype(&MHD_stop_daemon) stopDaemon = nullptr;
    decltype(&MHD_get_connection_values) getConnectionValues = nullptr;
    decltype(&MHD_lookup_connection_value) lookupConnectionValue = nullptr;
    decltype(&MHD_get_connection_info) getConnectionInfo = nullptr;
    decltype(&MHD_create_post_processor) createPostProcessor = nullptr;
    decltype(&MHD_post_process) postProcess = nullptr;
    decltype(&MHD_destroy_post_processor) destroyPostProcessor = nullptr;
    decltype(&MHD_create_response_from_buffer) createResponseFromBuffer = nullptr;
    decltype(&MHD_add_response_header) addResponseHeader = nullptr;
    decltype(&MHD_queue_response) queueResponse = nullptr;
    decltype(&MHD_destroy_response) destroyResponse = nullptr;
};

/// Throws `std::runtime_error` when the library or one of its functions is missing, and tries again on the next call.
const ProtocolLibrary& mhd() {
    static const ProtocolLibrary library = [] {
        const engine::Library handle{"libmicrohttpd.so.12", "the server"};
        ProtocolLibrary found;
        handle.find(found.startDaemon, "MHD_start_daemon");
        handle.find(found.stopDaemon, "MHD_stop_daemon");
        handle.find(found.getConnectionValues, "MHD_get_connection_values");
        handle.find(found.lookupConnectionValue, "MHD_lookup_connection_value");
        handle.find(found.getConnectionInfo, "MHD_get_connection_info");
        handle.find(found.createPostProcessor, "MHD_create_post_processor");
        handle.find(found.postProcess, "MHD_post_process");
        handle.find(found.destroyPostProcessor, "MHD_destroy_post_processor");
        handle.find(found.createResponseFromBuffer, "MHD_create_response_from_buffer");
        handle.find(found.addResponseHeader, "MHD_add_response_header");
        handle.find(found.queueResponse, "MHD_queue_response");
        handle.find(found.destroyResponse, "MHD_destroy_response");
        return found;
    }();
    return library;
}

void stopDaemon(MHD_Daemon* daemon) {
    mhd().stopDaemon(daemon);
}

std::string headerOf(MHD_Connection* connection, const char* name) {
    const char* value = mhd().lookupConnectionValue(connection, MHD_HEADER_KIND, name);
    return value == nullptr ? "" : value;
}

int socketOf(MHD_Connection* connection) {
    const auto* info = mhd().getConnectionInfo(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
    return info == nullptr ? -1 : info->connect_fd;
}

/// A listening socket of our own: the library's options would let a second server share a port that is in use.
int listeningSocket(const std::string& host, int port, int& family) {
    addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    const auto service = std::to_string(port);
    if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0)
        return -1;
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses{found, freeaddrinfo};
    for (const auto* address = found; address != nullptr; address = address->ai_next) {
        const int socket = ::socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, address->ai_protocol);
        if (socket < 0)
            continue;
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (::bind(socket, address->ai_addr, address->ai_addrlen) == 0 && ::listen(socket, SOMAXCONN) == 0) {
            family = address->ai_family;
            return socket;
        }
        ::close(socket);
    }
    return -1;
}

int portOf(int socket) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(address).sin6_port
                                               : reinterpret_cast<sockaddr_in&>(address).sin_port);
}

/// As many as the files that the process may open allow.
unsigned connectionLimit() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    const auto room = files.rlim_cur > OTHER_FILES + CUT_NOT_CLOSED ? files.rlim_cur - OTHER_FILES - CUT_NOT_CLOSED : 1;
    return static_cast<unsigned>(std::min<rlim_t>(MOST_CONNECTIONS, room));
}

} // namespace

/// One request in the making, from its head to its last byte.
struct Listener::Callbacks {
    struct Exchange {
        Request request;
        std::size_t received = 0;
        std::string form;
        MHD_PostProcessor* parts = nullptr;
        bool partsFailed = false;
        std::string* part = nullptr;
    };

    static MHD_Result answer(void* self, MHD_Connection* connection, const char* url, const char* method,
                             const char* version, const char* upload, std::size_t* uploadSize, void** state) {
        // Refusing closes the connection, and the library then calls `completed`.
        return guarded("a request was cut off", MHD_NO, [&] {
            return answerOrThrow(self, connection, url, method, version, upload, uploadSize, state);
        });
    }

    static MHD_Result answerOrThrow(void* self, MHD_Connection* connection, const char* url, const char* method,
                                    const char* /*version*/, const char* upload, std::size_t* uploadSize,
                                    void** state) {
        auto& listener = *static_cast<Listener*>(self);
        if (*state == nullptr) {
            const bool get = std::strcmp(method, "GET") == 0;
            const bool post = std::strcmp(method, "POST") == 0;
            Request request{.post = post, .path = url, .origin = "http://" + headerOf(connection, "Host")};
            listener._caps.headRead(socketOf(connection));
            if (get) {
                mhd().getConnectionValues(connection, MHD_GET_ARGUMENT_KIND, addArgument, &request.fields);
                return send(listener, connection, listener.handle(request));
            }
            if (!post || request.path.size() > MAX_POST_PATH)
                return send(listener, connection, {.status = 405});
            auto* exchange = new Exchange{.request = std::move(request)};
            *state = exchange;
            if (headerOf(connection, "Content-Type").starts_with("multipart/form-data")) {
                exchange->parts = mhd().createPostProcessor(connection, POST_BUFFER, addPart, exchange);
                exchange->partsFailed = exchange->parts == nullptr;
            }
            return MHD_YES;
        }
        auto& exchange = *static_cast<Exchange*>(*state);
        if (*uploadSize > 0) {
            receive(exchange, {upload, *uploadSize});
            *uploadSize = 0;
            return exchange.received <= MAX_DISCARDED ? MHD_YES : MHD_NO;
        }
        listener._caps.whole(socketOf(connection));
        return send(listener, connection, finish(listener, exchange));
    }

    static void receive(Exchange& exchange, std::string_view bytes) {
        exchange.received += bytes.size();
        if (exchange.received > MAX_BODY || exchange.partsFailed)
            return;
        if (exchange.parts == nullptr)
            exchange.form.append(bytes);
        else if (mhd().postProcess(exchange.parts, bytes.data(), bytes.size()) != MHD_YES)
            exchange.partsFailed = true;
    }

    static Reply finish(const Listener& listener, Exchange& exchange) {
        if (exchange.received > MAX_BODY)
            return {.status = 413};
        if (exchange.parts != nullptr) {
            exchange.partsFailed |= mhd().destroyPostProcessor(std::exchange(exchange.parts, nullptr)) != MHD_YES;
        }
        if (exchange.partsFailed)
            return {.status = 400};
        addFormFields(exchange.form, exchange.request.fields);
        return listener.handle(exchange.request);
    }

    static MHD_Result addArgument(void* fields, MHD_ValueKind /*kind*/, const char* name, const char* value) {
        return guarded("a query was not read", MHD_NO, [&] {
            static_cast<std::map<std::string, std::string>*>(fields)->emplace(name == nullptr ? "" : name,
                                                                              value == nullptr ? "" : value);
            return MHD_YES;
        });
    }

    /// Refusing a part stops the form, which is then answered with status 400.
    static MHD_Result addPart(void* state, MHD_ValueKind /*kind*/, const char* name, const char* /*filename*/,
                              const char* /*type*/, const char* /*encoding*/, const char* data, std::uint64_t offset,
                              std::size_t size) {
        return guarded("a form was not read", MHD_NO, [&] {
            auto& exchange = *static_cast<Exchange*>(state);
            if (offset == 0) {
                // No game of ours sends a part without a name, and there would be no field to put it in.
                if (name == nullptr || *name == '\0')
                    return MHD_NO;
                exchange.part = &exchange.request.fields[name];
                exchange.part->clear();
            }
            if (exchange.part == nullptr)
                return MHD_NO;
            exchange.part->append(data, size);
            return MHD_YES;
        });
    }

    static MHD_Result send(Listener& listener, MHD_Connection* connection, const Reply& reply) {
        const int socket = socketOf(connection);
        listener._caps.whole(socket);
        listener._cutoffs.answering(socket);
        auto* response = mhd().createResponseFromBuffer(reply.body.size(), const_cast<char*>(reply.body.data()),
                                                        MHD_RESPMEM_MUST_COPY);
        if (response == nullptr)
            return MHD_NO;
        mhd().addResponseHeader(response, MHD_HTTP_HEADER_CONTENT_TYPE, reply.type.c_str());
        mhd().addResponseHeader(response, "X-Content-Type-Options", "nosniff");
        // The unread rest of a refused body must not be taken for the next request.
        mhd().addResponseHeader(response, MHD_HTTP_HEADER_CONNECTION, "close");
        const auto queued = mhd().queueResponse(connection, static_cast<unsigned>(reply.status), response);
        mhd().destroyResponse(response);
        return queued;
    }

    static void completed(void* /*self*/, MHD_Connection* /*connection*/, void** state,
                          MHD_RequestTerminationCode /*why*/) noexcept {
        auto* exchange = static_cast<Exchange*>(*state);
        if (exchange == nullptr)
            return;
        if (exchange->parts != nullptr)
            mhd().destroyPostProcessor(exchange->parts);
        delete exchange;
        *state = nullptr;
    }

    static void connected(void* self, MHD_Connection* connection, void** /*context*/,
                          MHD_ConnectionNotificationCode change) {
        auto& listener = *static_cast<Listener*>(self);
        const int socket = socketOf(connection);
        const bool started = change == MHD_CONNECTION_NOTIFY_STARTED;
        const bool kept = guarded("a connection was cut off", false, [&] {
            if (started) {
                listener._cutoffs.opened(socket);
                listener._caps.opened(socket);
            } else {
                listener._caps.closed(socket);
                listener._cutoffs.closed(socket);
            }
            return true;
        });
        // A connection without its deadline could be held open for ever.
        if (started && !kept)
            ::shutdown(socket, SHUT_RDWR);
    }

    static std::size_t unescape(void* /*self*/, MHD_Connection* /*connection*/, char* text) noexcept {
        return decodeInPlace(text);
    }
};

Listener::Listener(const std::string& host, int port, Handler handler, Deadlines deadlines)
    : _handler(std::move(handler)), _cutoffs(deadlines), _caps(connectionLimit(), PER_ADDRESS),
      _daemon(nullptr, stopDaemon) {
    mhd(); // Before the socket, which a missing library would leave open.
    int family = AF_INET;
    const int socket = listeningSocket(host, port, family);
    if (socket < 0)
        throw std::runtime_error{"cannot listen on " + host + ":" + std::to_string(port)};
    _port = portOf(socket);

    const auto idle = static_cast<unsigned>(std::max<long>(1, (deadlines.idle.count() + 999) / 1000));
    unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_USE_ITC;
    if (family == AF_INET6)
        flags |= MHD_USE_IPv6;
    _daemon.reset(mhd().startDaemon(flags, 0, nullptr, nullptr, &Callbacks::answer, this, MHD_OPTION_LISTEN_SOCKET,
                                    socket, MHD_OPTION_THREAD_POOL_SIZE, THREADS, MHD_OPTION_CONNECTION_LIMIT,
                                    connectionLimit() + CUT_NOT_CLOSED, MHD_OPTION_CONNECTION_TIMEOUT, idle,
                                    MHD_OPTION_NOTIFY_COMPLETED, &Callbacks::completed, this,
                                    MHD_OPTION_NOTIFY_CONNECTION, &Callbacks::connected, this,
                                    MHD_OPTION_UNESCAPE_CALLBACK, &Callbacks::unescape, this, MHD_OPTION_END));
    if (!_daemon) {
        ::close(socket);
        throw std::runtime_error{"cannot serve on " + host + ":" + std::to_string(port)};
    }
}

Listener::~Listener() = default;

Reply Listener::handle(const Request& request) const {
    try {
        return _handler(request);
    } catch (const std::exception& error) {
        say("a request was answered with status 500", error.what());
    } catch (...) {
        say("a request was answered with status 500", "an exception of no known kind");
    }
    return {.status = 500};
}

} // namespace server
