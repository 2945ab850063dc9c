#pragma once

#include "engine/render/TexturePage.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace engine {

/// One page's pixels on their way: read, decoded and premultiplied by whoever claims them first, which is a worker in
/// its turn or the graphics thread that cannot wait for it.
class PendingPicture {
public:
    explicit PendingPicture(TexturePage::Loader loader);

    /// Whether `take` would return at once.
    [[nodiscard]] bool done() const;
    /// The pixels, decoded here if no worker has begun them, else once the worker has finished. A loader's failure is
    /// thrown here. Once only.
    [[nodiscard]] Bitmap take();
    /// Decodes unless someone else has. For the workers.
    void decodeUnclaimed();

private:
    std::packaged_task<Bitmap()> _decode;
    std::future<Bitmap> _result;
    std::atomic<bool> _claimed = false;
};

/// Reads pictures on threads of its own, so that frames keep coming while pages load. Only pixels cross: a worker runs
/// its own copy of the page's loader, which reads nothing but its file or the pixels it holds, and hands the result
/// back through the pending picture; the texture is made on the graphics thread. The threads start with the first
/// picture and end with the decoder, each after the picture in its hands.
class PictureDecoder {
public:
    PictureDecoder() = default;
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;
    ~PictureDecoder();

    [[nodiscard]] std::shared_ptr<PendingPicture> decode(const TexturePage::Loader& loader);

private:
    void work(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<std::shared_ptr<PendingPicture>> _queue;
    std::vector<std::jthread> _workers; ///< Last, so that they stop before what they use goes.
};

} // namespace engine
