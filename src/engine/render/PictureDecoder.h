#pragma once

#include "engine/render/TexturePage.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {

/// One page's pixels on their way, premultiplied, a band of rows at a time: decoded by a worker a band ahead of the
/// uploads, or with no pause where a frame waits for them. A page that is read in bands is never held whole; one from
/// a plain loader comes as a single band. Only a picture that no decoder has, or whose decoder has stopped, is
/// decoded by whoever takes it.
class PendingPicture {
public:
    /// Rows of the picture, which stay as they are until the next are taken.
    struct Rows {
        const Bitmap* band = nullptr;
        int first = 0; ///< In the band.
        int count = 0;
        int top = 0; ///< In the picture.
    };

    /// So many of a band reader's pixels make a band, or at least a row.
    static constexpr std::size_t BAND_PIXELS = std::size_t{1} << 19;
    /// A worker decodes no further ahead of the uploads.
    static constexpr std::size_t BANDS_AHEAD = 1;

    PendingPicture(TexturePage::Loader loader, TexturePage::BandOpener bands);
    PendingPicture(const PendingPicture&) = delete;
    PendingPicture& operator=(const PendingPicture&) = delete;
    /// Lets the worker that decodes it go on to another picture.
    ~PendingPicture();

    /// Whether `take` would return at once, without decoding or waiting.
    [[nodiscard]] bool ready() const;
    /// Up to about so many pixels of the next rows, and at least a row: those ready, else those that a worker decodes
    /// next once it has them, else, with no decoder left, rows decoded here. None after the last. A loader's failure is
    /// thrown here.
    [[nodiscard]] Rows take(std::size_t pixels);
    /// Known once rows have been taken.
    [[nodiscard]] int width() const;
    [[nodiscard]] int height() const;
    /// The most decoded bytes that the picture held at once, in bands ready, in hand and being decoded.
    [[nodiscard]] std::size_t mostHeld() const;

private:
    friend class PictureDecoder;
    struct Shared;

    std::shared_ptr<Shared> _shared;
};

/// Reads pictures on threads of its own, so that frames keep coming while pages load. Only pixels cross: a worker runs
/// its own copy of the page's loader, which reads nothing but its file or the pixels it holds, and hands bands of them
/// over through the pending picture; the texture is made on the graphics thread. The threads start with the first
/// picture and end with the decoder, each after the band in its hands.
class PictureDecoder {
public:
    PictureDecoder() = default;
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;
    ~PictureDecoder();

    [[nodiscard]] std::shared_ptr<PendingPicture> decode(const TexturePage::Loader& loader,
                                                         const TexturePage::BandOpener& bands = {});
    /// For a picture that a frame waits for: it is decoded to the end without pausing for the uploads, before any
    /// picture that is not hurried, and a worker that waits for room in another picture leaves it for this one.
    void hurry(PendingPicture& picture);

private:
    void work(const std::stop_token& stop, std::size_t worker);
    void startWorker();

    std::mutex _mutex;
    std::condition_variable_any _wake;
    /// The hurried first.
    std::deque<std::shared_ptr<PendingPicture::Shared>> _queue;
    /// How many of the queue's first are hurried; read by workers that wait for room, without the lock.
    std::atomic<std::size_t> _hurried = 0;
    /// What each worker has in hand.
    std::vector<std::shared_ptr<PendingPicture::Shared>> _held;
    std::vector<std::jthread> _workers; ///< Last, so that they stop before what they use goes.
};

} // namespace engine
