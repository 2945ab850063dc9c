/*
 * Runs HTTP requests through libcurl's multi interface, without a thread of its own. A request
 * opens the library if need be, builds a transfer with its options and body, and adds it to the
 * shared multi handle and to the list. While requests are listed, each arrivals phase calls
 * `pump`, which moves bytes and ends the transfers that are done or silent, and then `deliver`,
 * which unlists those and calls their handlers. A cancelled transfer is hung up at once but stays
 * listed until `deliver` drops it unanswered.
 */
#include "engine/net/Http.h"

#include "engine/core/Library.h"
#include "engine/core/Scheduler.h"
#include "engine/net/Url.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <new>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

/// The transfer library is opened with the first request, not linked: it brings the libraries of every protocol and
/// cipher that it can speak, and loading them all before the first frame held the window back. It stays open.
struct TransferLibrary {
    // `decltype` takes each signature from the header without needing the symbol at link time. A
    // direct call to a curl function would need it again, so calls go through `curl()`.
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_global_cleanup) globalCleanup = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;
    decltype(&curl_mime_init) mimeInit = nullptr;
    decltype(&curl_mime_free) mimeFree = nullptr;
    decltype(&curl_mime_addpart) mimeAddpart = nullptr;
    decltype(&curl_mime_name) mimeName = nullptr;
    decltype(&curl_mime_data) mimeData = nullptr;
    decltype(&curl_mime_filename) mimeFilename = nullptr;
    decltype(&curl_mime_type) mimeType = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_wait) multiWait = nullptr;
    decltype(&curl_multi_poll) multiPoll = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
};

/// Throws `std::runtime_error` when the library or one of its functions is missing, and tries again on the next call.
const TransferLibrary& curl() {
    // Threads that arrive while this runs wait for it. If it throws, the static stays
    // uninitialized, which is what lets a later call try again.
    static const TransferLibrary library = [] {
        const Library handle{"libcurl.so.4", "the network"};
        TransferLibrary found;
        handle.find(found.globalInit, "curl_global_init");
        handle.find(found.globalCleanup, "curl_global_cleanup");
        handle.find(found.easyInit, "curl_easy_init");
        handle.find(found.easyCleanup, "curl_easy_cleanup");
        handle.find(found.easySetopt, "curl_easy_setopt");
        handle.find(found.easyGetinfo, "curl_easy_getinfo");
        handle.find(found.slistAppend, "curl_slist_append");
        handle.find(found.slistFreeAll, "curl_slist_free_all");
        handle.find(found.mimeInit, "curl_mime_init");
        handle.find(found.mimeFree, "curl_mime_free");
        handle.find(found.mimeAddpart, "curl_mime_addpart");
        handle.find(found.mimeName, "curl_mime_name");
        handle.find(found.mimeData, "curl_mime_data");
        handle.find(found.mimeFilename, "curl_mime_filename");
        handle.find(found.mimeType, "curl_mime_type");
        handle.find(found.multiInit, "curl_multi_init");
        handle.find(found.multiCleanup, "curl_multi_cleanup");
        handle.find(found.multiAddHandle, "curl_multi_add_handle");
        handle.find(found.multiRemoveHandle, "curl_multi_remove_handle");
        handle.find(found.multiPerform, "curl_multi_perform");
        handle.find(found.multiWait, "curl_multi_wait");
        handle.find(found.multiPoll, "curl_multi_poll");
        handle.find(found.multiInfoRead, "curl_multi_info_read");
        return found;
    }();
    return library;
}

template <typename T, auto release>
struct Release {
    // The address is known only after loading, so the deleter names a member of the table and
    // looks it up when it is called.
    void operator()(T* handle) const { (curl().*release)(handle); }
};

template <typename T, auto release>
using Handle = std::unique_ptr<T, Release<T, release>>;

/// A busy connection may not hold up the frame for longer than this.
constexpr auto PUMP_BUDGET = 3ms;

} // namespace

/// One exchange, from the request to the moment its owner hears of it.
class Http::Transfer : public Pending {
public:
    // curl itself fails the exchange on a status of 400 or more, on a sixth redirect and at the
    // whole limit; `endIfSilent` watches the silence. curl keeps this object's address as the
    // write target, so a transfer must stay where it was made.
    Transfer(const std::string& url, HttpLimits limits, OnReply onReply)
        : _limits(limits), _onReply(std::move(onReply)) {
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, 5L);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.whole.count()));
        set(CURLOPT_FAILONERROR, 1L);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        // On a reused connection that dies, curl would send the request again, and a like or a reward would count
        // twice.
        set(CURLOPT_FORBID_REUSE, 1L);
        set(CURLOPT_HTTPHEADER, _headers.get());
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
    }

    ~Transfer() override { hangUp(); }

    // Fields a = "b c" and d = "1" become `a=b%20c&d=1`. Encoding leaves no null byte, so curl can
    // measure the body as a C string, and this option copies it.
    void setForm(const std::vector<FormField>& fields) {
        std::string body;
        for (const auto& [name, value] : fields)
            body += (body.empty() ? "" : "&") + percentEncoded(name) + "=" + percentEncoded(value);
        set(CURLOPT_COPYPOSTFIELDS, body.c_str());
    }

    void setMultipart(const std::vector<FormField>& fields, const FormFile& file) {
        _mime.reset(curl().mimeInit(_easy.get()));
        for (const auto& [name, value] : fields)
            addPart(name, value);
        auto* part = addPart(file.name, file.bytes);
        curl().mimeFilename(part, file.fileName.c_str());
        curl().mimeType(part, file.contentType.c_str());
        set(CURLOPT_MIMEPOST, _mime.get());
    }

    void begin(CURLM* multi) {
        // If curl refuses the handle, `_multi` stays null, so the transfer counts as ended and
        // `deliver` answers it with none.
        if (curl().multiAddHandle(multi, _easy.get()) == CURLM_OK)
            _multi = multi;
    }

    void end(bool succeeded) {
        // The division keeps the hundreds: 204 gives 2 and succeeds, while 304 gives 3 and fails
        // even though curl reports no error.
        _succeeded = succeeded && info<long>(CURLINFO_RESPONSE_CODE) / 100 == 2;
        hangUp();
    }

    void endIfSilent(Clock::time_point now) {
        const auto moved = info<curl_off_t>(CURLINFO_SIZE_UPLOAD_T) + info<curl_off_t>(CURLINFO_SIZE_DOWNLOAD_T);
        // `_moved` starts at -1, which no byte count equals, so the first check sets
        // `_lastProgress` and silence is measured from there.
        if (std::exchange(_moved, moved) != moved)
            _lastProgress = now;
        else if (now - _lastProgress > _limits.silence)
            end(false);
    }

    void answer() {
        // A cancelled owner hears nothing, even if the exchange had already succeeded.
        if (!live())
            return;
        finish();
        // Taken out before the call, so the handler runs at most once and its captures go when
        // this returns.
        if (const auto onReply = std::exchange(_onReply, {}))
            onReply(_succeeded ? std::optional{std::move(_body)} : std::nullopt);
    }

    [[nodiscard]] bool running() const { return _multi != nullptr; }
    [[nodiscard]] bool uses(const CURL* easy) const { return _easy.get() == easy; }

private:
    /// Called by the library, so nothing may be thrown from here: a reply that cannot be kept fails its transfer.
    static std::size_t receive(char* data, std::size_t /*one*/, std::size_t count, void* target) noexcept {
        auto& self = *static_cast<Transfer*>(target);
        // Returning anything but `count` makes curl abort, so an oversized reply ends as none and
        // not as a cut body. Exactly `replyBytes` is still accepted.
        if (self._body.size() + count > self._limits.replyBytes)
            return 0;
        try {
            self._body.append(data, count);
        } catch (const std::bad_alloc&) {
            std::fputs("A reply was dropped: there was no memory left to keep it.\n", stderr);
            return 0;
        }
        return count;
    }

    template <typename T>
    void set(CURLoption option, T value) {
        // A variadic call does not convert to the type curl expects, hence `1L` and the cast to
        // `long` in the constructor.
        curl().easySetopt(_easy.get(), option, value);
    }

    template <typename T>
    [[nodiscard]] T info(CURLINFO what) const {
        // `T` must be the type curl writes for `what`: `long` for the status, `curl_off_t` for the
        // sizes. It stays zero if curl has no answer.
        T value{};
        curl().easyGetinfo(_easy.get(), what, &value);
        return value;
    }

    curl_mimepart* addPart(const std::string& name, const std::string& bytes) {
        auto* part = curl().mimeAddpart(_mime.get());
        curl().mimeName(part, name.c_str());
        // Passed with its length, so null bytes in a file survive.
        curl().mimeData(part, bytes.data(), bytes.size());
        return part;
    }

    void hangUp() {
        // Ending, cancelling and destruction all lead here; the null left behind makes every call
        // after the first do nothing.
        if (_multi)
            curl().multiRemoveHandle(std::exchange(_multi, nullptr), _easy.get());
    }

    void onCancel() override { hangUp(); }

    HttpLimits _limits;
    OnReply _onReply;
    // Without this header curl waits up to a second for leave to send a large form.
    Handle<curl_slist, &TransferLibrary::slistFreeAll> _headers{curl().slistAppend(nullptr, "Expect:")};
    Handle<curl_mime, &TransferLibrary::mimeFree> _mime;
    // Members are destroyed in reverse order, so this handle goes before the form and the headers
    // it refers to.
    Handle<CURL, &TransferLibrary::easyCleanup> _easy{curl().easyInit()};
    CURLM* _multi = nullptr;
    std::string _body;
    bool _succeeded = false;
    curl_off_t _moved = -1;
    Clock::time_point _lastProgress;
};

Http::Http(HttpLimits limits) : _limits(limits) {
    _scope.on(Scheduler::current().arrivals, [this] {
        if (!busy())
            return;
        pump();
        deliver();
    });
}

Http::~Http() {
    // Hangs the transfers up while the multi handle still exists. One that is kept alive elsewhere
    // then has a null `_multi`, and its destructor leaves the closed handle alone.
    for (const auto& transfer : _transfers)
        transfer->cancel();
}

void Http::prepare() noexcept {
    try {
        curl();
    } catch (const std::exception&) {
        return; // Without the library: the first request says why.
    }
}

// Comes before a transfer is made, whose members already call curl. If loading throws, `_multi`
// stays null and the next request tries again.
void Http::open() {
    if (_multi)
        return;
    curl().globalInit(CURL_GLOBAL_DEFAULT);
    _multi = {curl().multiInit(), [](CURLM* multi) {
                  curl().multiCleanup(multi);
                  curl().globalCleanup();
              }};
}

void Http::get(Scope& owner, const std::string& url, OnReply onReply) {
    open();
    start(owner, std::make_shared<Transfer>(url, _limits, std::move(onReply)));
}

void Http::postForm(Scope& owner, const std::string& url, const std::vector<FormField>& fields, OnReply onReply) {
    open();
    auto transfer = std::make_shared<Transfer>(url, _limits, std::move(onReply));
    transfer->setForm(fields);
    start(owner, std::move(transfer));
}

void Http::postMultipart(Scope& owner, const std::string& url, const std::vector<FormField>& fields,
                         const FormFile& file, OnReply onReply) {
    open();
    auto transfer = std::make_shared<Transfer>(url, _limits, std::move(onReply));
    transfer->setMultipart(fields, file);
    start(owner, std::move(transfer));
}

// Calls no handlers. With three requests running and `stalled` at 1, it returns true once two have
// ended. It pumps before it looks at the time, so even a patience of zero gets one round.
bool Http::awaitReplies(std::chrono::milliseconds patience, int stalled) {
    const auto deadline = Clock::now() + patience;
    while (true) {
        pump();
        if (std::count_if(_transfers.begin(), _transfers.end(), std::mem_fn(&Transfer::running)) <= stalled)
            return true;
        if (Clock::now() >= deadline)
            return false;
        curl().multiPoll(_multi.get(), nullptr, 0, 10, nullptr);
    }
}

void Http::start(Scope& owner, std::shared_ptr<Transfer> transfer) {
    transfer->begin(_multi.get());
    owner.adopt(transfer);
    // Moved last, since `adopt` still needs the pointer. Adding at the end keeps the order of the
    // requests.
    _transfers.push_back(std::move(transfer));
}

void Http::pump() {
    if (!_multi)
        return;
    const auto deadline = Clock::now() + PUMP_BUDGET;
    int running = 0;
    int ready = 0;
    do {
        curl().multiPerform(_multi.get(), &running);
        // A timeout of zero does not block; it only tells whether a socket has more to do now. If
        // none has, the rest waits for the next pump.
        curl().multiWait(_multi.get(), nullptr, 0, 0, &ready);
    } while (running > 0 && ready > 0 && Clock::now() < deadline);

    int queued = 0;
    while (const auto* message = curl().multiInfoRead(_multi.get(), &queued)) {
        const CURLMsg ended = *message; // Hanging up frees the message.
        for (const auto& transfer : _transfers)
            if (transfer->uses(ended.easy_handle))
                transfer->end(ended.data.result == CURLE_OK);
    }
    // After the messages, so that an exchange which has just ended is no longer running and its
    // result is not overwritten as silence.
    for (const auto& transfer : _transfers)
        if (transfer->running())
            transfer->endIfSilent(Clock::now());
}

void Http::deliver() {
    // A handler may start and cancel requests, so the ended ones leave the list first.
    const auto firstEnded =
        std::stable_partition(_transfers.begin(), _transfers.end(), std::mem_fn(&Transfer::running));
    // If B and D of A, B, C, D have ended, the list becomes A, C, B, D; A and C stay, and B is
    // answered before D. This copy keeps the ended ones alive while handlers add to `_transfers`.
    const std::vector ended(firstEnded, _transfers.end());
    _transfers.erase(firstEnded, _transfers.end());
    for (const auto& transfer : ended)
        transfer->answer();
}

} // namespace engine
