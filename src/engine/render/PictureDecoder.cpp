/*
 * Decodes pictures in bands of premultiplied rows on at most two worker threads, while the thread
 * that wants them takes the rows a few at a time. Each picture's state sits in one block that its
 * handle, the queue and a worker share, so any of them may let go first. A worker decodes ahead
 * until enough bands wait, and each band that is taken wakes it again. Hurried pictures go to the
 * front of the queue and make workers leave others between bands. Rows that no worker will come
 * for are decoded by the taker itself, on its own thread.
 */
#include "engine/render/PictureDecoder.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <optional>
#include <utility>

namespace engine {

namespace {

/// Two share the hub's atlases at start-up and leave the other cores to the game and the driver.
constexpr unsigned MOST_WORKERS = 2;

std::size_t bytesOf(const Bitmap& pixels) {
    return pixels.pixels().size_bytes();
}

} // namespace

struct PendingPicture::Shared {
    struct Band {
        int top;
        Bitmap pixels;
    };

    // Without `bands` the whole picture comes from `loader` as a single band.
    Shared(TexturePage::Loader loader, TexturePage::BandOpener bands)
        : load(std::move(loader)), open(std::move(bands)) {}

    // Before the picture is opened both numbers are 0 and would match, so `opened` has to be asked
    // as well.
    [[nodiscard]] bool allDecoded() const { return opened && rowsDecoded == height; }
    // True when `take` would hand out rows or throw without waiting or decoding.
    [[nodiscard]] bool readyNow() const {
        return (current && currentTaken < current->pixels.height()) || !ready.empty() || failure;
    }
    Rows take(std::size_t pixels);
    enum class Left { Done, ForAHurriedOne, Stopped };
    /// For the workers: until every band is decoded, nobody wants them or the decoder stops, or, while it waits for
    /// room, until some other picture is hurried.
    Left decodeAhead(const std::stop_token& stop, const std::atomic<std::size_t>& hurried);
    /// With the lock held, which is let go meanwhile; for one at a time.
    void decodeOne(std::unique_lock<std::mutex>& lock);
    void countHeld();

    const TexturePage::Loader load;
    const TexturePage::BandOpener open;
    TexturePage::BandReader reader; ///< Only for whoever decodes.

    // The rest is shared, under the lock.
    mutable std::mutex mutex;
    // The `_any` kind, since workers wait on it with a stop token.
    std::condition_variable_any changed;
    bool opened = false;
    // Both sizes stay 0 until the first band is decoded.
    int width = 0;
    int height = 0;
    // Also the row at which the next band begins.
    int rowsDecoded = 0;
    // Keeps everyone else off `reader` while `decodeOne` works without the lock.
    bool decoding = false;
    /// Queued with a decoder or in a worker's hands, so that a worker comes for the rows that are not ready.
    bool withDecoder = false;
    /// Decoded without pausing for the uploads.
    bool hurried = false;
    // Set when the handle goes. A band being decoded is still finished, then the worker drops the
    // picture.
    bool abandoned = false;
    std::exception_ptr failure;
    std::deque<Band> ready;
    std::optional<Band> current; ///< The band whose rows are being taken.
    int currentTaken = 0;
    std::optional<Bitmap> spare; ///< A band that has gone up, to be filled again.
    // Bytes of the buffer being filled, which is in neither `ready` nor `spare` meanwhile.
    std::size_t inHand = 0;
    std::size_t mostHeld = 0;
};

// The rows point into `current`, which only `take` replaces, so they hold until the next call.
PendingPicture::Rows PendingPicture::Shared::take(std::size_t pixels) {
    std::unique_lock lock{mutex};
    for (;;) {
        if (current && currentTaken < current->pixels.height()) {
            // At least one row goes out, however small the allowance, so the caller always gets
            // on. For a width of 1000, 4500 pixels give 4 rows and 500 give 1.
            const std::size_t fit = pixels / static_cast<std::size_t>(std::max(width, 1));
            const int rows = std::clamp(static_cast<int>(std::min<std::size_t>(fit, INT_MAX)), 1,
                                        current->pixels.height() - currentTaken);
            const Rows taken{&current->pixels, currentTaken, rows, current->top + currentTaken};
            currentTaken += rows;
            return taken;
        }
        if (current) {
            // Only pictures read in bands have a later band to fill the buffer, and one spare is
            // enough.
            if (open && !spare)
                spare = std::move(current->pixels);
            current.reset();
        }
        if (!ready.empty()) {
            current = std::move(ready.front());
            ready.pop_front();
            currentTaken = 0;
            // A worker may be waiting for this place in `ready`.
            changed.notify_all();
        } else if (failure) {
            // Reached only once the bands decoded before the failure are used up. The failure is
            // kept, so later calls throw too.
            std::rethrow_exception(failure);
        } else if (allDecoded()) {
            // A `top` equal to the height marks the end.
            return {.top = height};
        } else if (decoding || withDecoder) {
            changed.wait(lock);
        } else {
            decodeOne(lock);
        }
    }
}

PendingPicture::Shared::Left PendingPicture::Shared::decodeAhead(const std::stop_token& stop,
                                                                 const std::atomic<std::size_t>& othersHurried) {
    std::unique_lock lock{mutex};
    const auto giveWay = [&] { return !hurried && othersHurried.load() > 0; };
    for (;;) {
        changed.wait(lock, stop, [&] {
            // A hurried picture is not held to `BANDS_AHEAD`. The other reasons to wake come
            // first, so that a picture with nothing left to do never keeps its worker.
            return abandoned || failure || allDecoded() ||
                   (!decoding && (hurried || ready.size() < BANDS_AHEAD || giveWay()));
        });
        if (stop.stop_requested()) {
            // Whoever wants the rest decodes it.
            withDecoder = false;
            changed.notify_all();
            return Left::Stopped;
        }
        if (abandoned || failure || allDecoded())
            return Left::Done;
        // Asked before each band, so an unhurried picture is left even when it has room for more.
        if (giveWay())
            return Left::ForAHurriedOne;
        decodeOne(lock);
    }
}

// Takes what it needs out of the shared state, decodes with the lock released so that rows can
// still be taken, then locks again to publish the band.
void PendingPicture::Shared::decodeOne(std::unique_lock<std::mutex>& lock) {
    decoding = true;
    std::optional<Bitmap> buffer = std::exchange(spare, std::nullopt);
    inHand = buffer ? bytesOf(*buffer) : 0;
    const int top = rowsDecoded;
    const bool wasOpened = opened;
    lock.unlock();

    std::optional<Band> band;
    std::exception_ptr failed;
    try {
        if (!open) {
            Bitmap whole = load();
            whole.premultiply();
            band = Band{0, std::move(whole)};
        } else {
            if (!wasOpened)
                reader = open();
            const auto perBand =
                std::max<std::size_t>(BAND_PIXELS / static_cast<std::size_t>(std::max(reader.width, 1)), 1);
            const int rows = std::min(reader.height - top, static_cast<int>(perBand));
            // Bands are equally high except perhaps the last: at 100 rows a band, a height of 250
            // gives 100, 100 and 50, and the last needs a new buffer. The old one is freed first,
            // so both are never held together.
            if (!buffer || buffer->height() != rows) {
                buffer.reset();
                buffer.emplace(reader.width, rows);
                lock.lock();
                inHand = bytesOf(*buffer);
                countHeld();
                lock.unlock();
            }
            reader.read(buffer->pixels());
            buffer->premultiply();
            band = Band{top, std::move(*buffer)};
        }
    } catch (...) {
        // Nothing may escape here, or `decoding` would stay set and those waiting would never
        // wake. The error is passed on to `take`.
        failed = std::current_exception();
    }

    lock.lock();
    decoding = false;
    inHand = 0;
    if (failed) {
        failure = failed;
    } else {
        if (!opened) {
            opened = true;
            // Copied under the lock, as `reader` may be touched only by whoever decodes.
            width = band->pixels.width();
            height = open ? reader.height : band->pixels.height();
        }
        rowsDecoded = top + band->pixels.height();
        ready.push_back(std::move(*band));
        countHeld();
    }
    changed.notify_all();
}

void PendingPicture::Shared::countHeld() {
    std::size_t held = inHand + (current ? bytesOf(current->pixels) : 0) + (spare ? bytesOf(*spare) : 0);
    for (const Band& band : ready)
        held += bytesOf(band.pixels);
    mostHeld = std::max(mostHeld, held);
}

PendingPicture::PendingPicture(TexturePage::Loader loader, TexturePage::BandOpener bands)
    : _shared(std::make_shared<Shared>(std::move(loader), std::move(bands))) {}

PendingPicture::~PendingPicture() {
    {
        const std::scoped_lock lock{_shared->mutex};
        _shared->abandoned = true;
    }
    _shared->changed.notify_all();
}

bool PendingPicture::ready() const {
    const std::scoped_lock lock{_shared->mutex};
    return _shared->readyNow();
}

PendingPicture::Rows PendingPicture::take(std::size_t pixels) {
    return _shared->take(pixels);
}

int PendingPicture::width() const {
    const std::scoped_lock lock{_shared->mutex};
    return _shared->width;
}

int PendingPicture::height() const {
    const std::scoped_lock lock{_shared->mutex};
    return _shared->height;
}

std::size_t PendingPicture::mostHeld() const {
    const std::scoped_lock lock{_shared->mutex};
    return _shared->mostHeld;
}

// The picture is marked as being with the decoder before it is handed out, so an early `take`
// waits for a worker instead of decoding.
std::shared_ptr<PendingPicture> PictureDecoder::decode(const TexturePage::Loader& loader,
                                                       const TexturePage::BandOpener& bands) {
    auto pending = std::make_shared<PendingPicture>(loader, bands);
    pending->_shared->withDecoder = true; // Nobody else has it yet.
    const std::scoped_lock lock{_mutex};
    _queue.push_back(pending->_shared);
    startWorker();
    return pending;
}

// Call with `_mutex` held. Half the cores count, between one and two workers: 2 cores give one, 4
// or more give two, and an unknown number, reported as 0, gives one.
void PictureDecoder::startWorker() {
    if (_workers.size() >= std::clamp(std::thread::hardware_concurrency() / 2, 1U, MOST_WORKERS)) {
        _wake.notify_all();
        return;
    }
    // Each worker has its own slot in `_held`, by its index, where `hurry` finds the picture it is
    // busy with.
    _held.emplace_back();
    _workers.emplace_back([this, worker = _held.size() - 1](const std::stop_token& stop) { work(stop, worker); });
}

// Where both locks are held, `_mutex` is taken before a picture's own. The picture's lock is
// therefore let go here before `_mutex` is taken.
void PictureDecoder::hurry(PendingPicture& picture) {
    const std::shared_ptr<PendingPicture::Shared>& shared = picture._shared;
    {
        const std::scoped_lock lock{shared->mutex};
        if (std::exchange(shared->hurried, true) || !shared->withDecoder)
            return;
    }
    // A worker that has it goes on; one that waits for room in another picture leaves that one for it.
    shared->changed.notify_all();
    const std::scoped_lock lock{_mutex};
    const auto queued = std::ranges::find(_queue, shared);
    // A worker already has it and now sees it as hurried.
    if (queued == _queue.end())
        return;
    _queue.erase(queued);
    // `_hurried` counts the hurried pictures at the front of the queue, so this one goes behind
    // those hurried earlier and ahead of the rest.
    _queue.insert(_queue.begin() + static_cast<std::ptrdiff_t>(_hurried.load()), shared);
    ++_hurried;
    for (const std::shared_ptr<PendingPicture::Shared>& held : _held)
        if (held) {
            // Under its lock, so that a worker about to wait sees the count.
            { const std::scoped_lock heldLock{held->mutex}; }
            held->changed.notify_all();
        }
    startWorker();
}

PictureDecoder::~PictureDecoder() {
    for (std::jthread& worker : _workers)
        worker.request_stop();
    // Joins the workers, after which the queue can be walked without `_mutex`.
    _workers.clear();
    // What is left of a picture, in hand or queued, is decoded by whoever draws it, if anyone does.
    for (const std::shared_ptr<PendingPicture::Shared>& queued : _queue) {
        {
            const std::scoped_lock lock{queued->mutex};
            queued->withDecoder = false;
        }
        queued->changed.notify_all();
    }
}

void PictureDecoder::work(const std::stop_token& stop, std::size_t worker) {
    std::unique_lock lock{_mutex};
    // The wait also returns true on a stop while pictures are queued, so the stop is asked about
    // separately.
    while (_wake.wait(lock, stop, [this] { return !_queue.empty(); }) && !stop.stop_requested()) {
        std::shared_ptr<PendingPicture::Shared> next = std::move(_queue.front());
        _queue.pop_front();
        // Hurried pictures stand first, so while there are any, the one just taken was one of
        // them.
        if (_hurried.load() > 0)
            --_hurried;
        _held[worker] = next;
        lock.unlock();
        const PendingPicture::Shared::Left left = next->decodeAhead(stop, _hurried);
        lock.lock();
        _held[worker].reset();
        if (left == PendingPicture::Shared::Left::ForAHurriedOne)
            _queue.insert(_queue.begin() + static_cast<std::ptrdiff_t>(_hurried.load()), std::move(next));
        next.reset();
    }
}

} // namespace engine
