#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {

/// Makes the storage of empty textures on a thread of its own, in a graphics context of its own, and hands each over as
/// an image that a texture of the context current where the maker was made can take: the driver fills a new texture
/// with zeros at once, which would stall a frame for a large one. The contexts share nothing, as the driver holds what
/// a context shares for as long as it fills a texture. Where the driver cannot give it such images, it makes none, and
/// `works()` says so.
class TextureMaker {
public:
    /// A texture's storage on its way, as an image once it is whole.
    class Order {
    public:
        Order(void* display, int width, int height) : _display(display), _width(width), _height(height) {}
        Order(const Order&) = delete;
        Order& operator=(const Order&) = delete;
        /// Lets go of an image that nobody took.
        ~Order();

        [[nodiscard]] int width() const { return _width; }
        [[nodiscard]] int height() const { return _height; }
        [[nodiscard]] bool ready() const;
        /// Waits until the storage is whole, and has the texture bound to the current unit take it: false where it
        /// could not be made, and the texture is left as it was.
        [[nodiscard]] bool giveTo();

    private:
        friend class TextureMaker;

        void* _display;
        int _width;
        int _height;
        mutable std::mutex _mutex;
        std::condition_variable _done;
        bool _ready = false;
        void* _image = nullptr;
    };

    /// Makes images for the context current on this thread, with a context of its own that shares nothing with it.
    TextureMaker();
    TextureMaker(const TextureMaker&) = delete;
    TextureMaker& operator=(const TextureMaker&) = delete;
    /// Finishes what it has begun, and lets the rest go.
    ~TextureMaker();

    [[nodiscard]] bool works() const { return _context != nullptr; }
    /// Has a texture of this size made, one after another in the order asked.
    [[nodiscard]] std::shared_ptr<Order> make(int width, int height);

private:
    void work();

    void* _display = nullptr;
    void* _context = nullptr;
    std::mutex _mutex;
    std::condition_variable _wanted;
    std::deque<std::shared_ptr<Order>> _orders;
    bool _stopping = false;
    std::thread _worker; ///< Last, so that it starts once the rest is there.
};

} // namespace engine
