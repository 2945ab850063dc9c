#pragma once

#include "engine/core/Scope.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct FormField {
    std::string name;
    std::string value;
};

/// The file part of a multipart form.
struct FormFile {
    std::string name;
    std::string fileName;
    std::string contentType;
    std::string bytes;
};

struct HttpLimits {
    std::chrono::milliseconds silence = 15s; ///< A request fails after this long, in real time, without progress.
    std::chrono::milliseconds whole = 30s;   ///< And after this long in all, however it trickles.
    std::size_t replyBytes = 16U << 20U;
};

/// The HTTP client. Every request is an exchange of its own and belongs to a scope, which abandons it when cleared.
/// Replies are handed over in a tick's arrivals phase. Only http and https are spoken, in redirects too.
class Http {
public:
    /// Gets the reply's body, or none when the exchange failed or its status was not a success. May be empty.
    using OnReply = std::function<void(std::optional<std::string> body)>;

    explicit Http(HttpLimits limits = {});
    ~Http();

    /// Loads the transfer library ahead of the first request, which would otherwise spend a frame's time on it, on the
    /// thread that calls it. A library that cannot be had is told by the first request, as without this.
    static void prepare() noexcept;

    void get(Scope& owner, const std::string& url, OnReply onReply);
    void postForm(Scope& owner, const std::string& url, const std::vector<FormField>& fields, OnReply onReply);
    void postMultipart(Scope& owner, const std::string& url, const std::vector<FormField>& fields, const FormFile& file,
                       OnReply onReply);

    /// True while a request has not been answered to its owner.
    [[nodiscard]] bool busy() const { return !_transfers.empty(); }

    /// Blocks until all but `stalled` exchanges have ended or the time is up, and tells which. The next tick hands the
    /// replies over in the order of their requests, so a run that calls this before each tick does not depend on the
    /// network's pace.
    bool awaitReplies(std::chrono::milliseconds patience, int stalled = 0);

private:
    class Transfer;

    /// Opens the transfer library and the connections with the first request. Throws `std::runtime_error` without it.
    void open();
    void start(Scope& owner, std::shared_ptr<Transfer> transfer);
    void pump();
    void deliver();

    HttpLimits _limits;
    std::shared_ptr<void> _multi;
    std::vector<std::shared_ptr<Transfer>> _transfers;
    Scope _scope;
};

} // namespace engine
