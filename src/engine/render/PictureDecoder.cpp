#include "engine/render/PictureDecoder.h"

#include <algorithm>

namespace engine {

namespace {

/// Two share the hub's atlases at start-up and leave the other cores to the game and the driver.
constexpr unsigned MOST_WORKERS = 2;

} // namespace

PendingPicture::PendingPicture(TexturePage::Loader loader)
    : _decode([load = std::move(loader)] {
          Bitmap picture = load();
          picture.premultiply();
          return picture;
      }),
      _result(_decode.get_future()) {}

bool PendingPicture::done() const {
    return _result.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
}

Bitmap PendingPicture::take() {
    decodeUnclaimed();
    return _result.get();
}

void PendingPicture::decodeUnclaimed() {
    if (!_claimed.exchange(true))
        _decode();
}

std::shared_ptr<PendingPicture> PictureDecoder::decode(const TexturePage::Loader& loader) {
    auto pending = std::make_shared<PendingPicture>(loader);
    {
        const std::scoped_lock lock{_mutex};
        _queue.push_back(pending);
    }
    if (_workers.size() < std::clamp(std::thread::hardware_concurrency() / 2, 1U, MOST_WORKERS))
        _workers.emplace_back([this](const std::stop_token& stop) { work(stop); });
    else
        _wake.notify_one();
    return pending;
}

PictureDecoder::~PictureDecoder() {
    // What is still queued is decoded by whoever draws it, if anyone does.
    for (std::jthread& worker : _workers)
        worker.request_stop();
}

void PictureDecoder::work(const std::stop_token& stop) {
    std::unique_lock lock{_mutex};
    while (_wake.wait(lock, stop, [this] { return !_queue.empty(); }) && !stop.stop_requested()) {
        std::shared_ptr<PendingPicture> next = std::move(_queue.front());
        _queue.pop_front();
        lock.unlock();
        // Once the queue holds the only share, nobody can ask for the picture any more.
        if (next.use_count() > 1)
            next->decodeUnclaimed();
        next.reset();
        lock.lock();
    }
}

} // namespace engine
