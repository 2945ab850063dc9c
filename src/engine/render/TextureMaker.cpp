/*
 * Allocates blank RGBA textures on a worker thread with an EGL context of its own and passes them
 * to the graphics thread as EGL images. `make()` queues an order under the maker's mutex, `work()`
 * takes orders from the front and sets image and readiness under the order's mutex, and `giveTo()`
 * waits for that. Where the constructor gives up early, `_context` stays null and `make()` answers
 * with orders that are ready at once but hold no image. The extension functions sit in file-wide
 * pointers that the constructor fills.
 */
#include "engine/render/TextureMaker.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace engine {

namespace {

bool offers(const char* extensions, std::string_view extension) {
    return extensions && std::string_view{extensions}.find(extension) != std::string_view::npos;
}

PFNEGLCREATEIMAGEKHRPROC createImage = nullptr;
PFNEGLDESTROYIMAGEKHRPROC destroyImage = nullptr;
PFNGLEGLIMAGETARGETTEXTURE2DOESPROC takeImage = nullptr;

} // namespace

TextureMaker::Order::~Order() {
    if (_image)
        destroyImage(_display, _image);
}

bool TextureMaker::Order::ready() const {
    const std::scoped_lock lock{_mutex};
    return _ready;
}

bool TextureMaker::Order::giveTo() {
    std::unique_lock lock{_mutex};
    _done.wait(lock, [this] { return _ready; });
    // Null when the worker failed, when there is no worker, or when an earlier call has taken the
    // image: an order gives its storage once.
    if (!_image)
        return false;
    takeImage(GL_TEXTURE_2D, _image);
    const bool taken = glGetError() == GL_NO_ERROR;
    // The texture keeps the storage.
    destroyImage(_display, std::exchange(_image, nullptr));
    return taken;
}

TextureMaker::TextureMaker() {
    EGLDisplay display = eglGetCurrentDisplay();
    EGLContext current = eglGetCurrentContext();
    if (display == EGL_NO_DISPLAY || current == EGL_NO_CONTEXT)
        return;
    // Drawn into by nobody, so it needs no surface of its own.
    const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
    if (!offers(extensions, "EGL_KHR_surfaceless_context") || !offers(extensions, "EGL_KHR_gl_texture_2D_image") ||
        !offers(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), "GL_OES_EGL_image"))
        return;
    createImage = reinterpret_cast<PFNEGLCREATEIMAGEKHRPROC>(eglGetProcAddress("eglCreateImageKHR"));
    destroyImage = reinterpret_cast<PFNEGLDESTROYIMAGEKHRPROC>(eglGetProcAddress("eglDestroyImageKHR"));
    takeImage =
        reinterpret_cast<PFNGLEGLIMAGETARGETTEXTURE2DOESPROC>(eglGetProcAddress("glEGLImageTargetTexture2DOES"));
    if (!createImage || !destroyImage || !takeImage)
        return;
    EGLint id = 0;
    if (eglQueryContext(display, current, EGL_CONFIG_ID, &id) != EGL_TRUE)
        return;
    const std::array<EGLint, 3> wanted{EGL_CONFIG_ID, id, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    if (eglChooseConfig(display, wanted.data(), &config, 1, &found) != EGL_TRUE || found != 1)
        return;
    const std::array<EGLint, 3> version{EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, version.data());
    if (context == EGL_NO_CONTEXT)
        return;
    _display = display;
    _context = context;
    try {
        _worker = std::thread{[this] { work(); }};
    } catch (...) {
        // Then the textures are made where they are wanted.
        eglDestroyContext(display, context);
        // With this null, `works()` is false, and the destructor neither joins a thread that never
        // started nor destroys the context again.
        _context = nullptr;
    }
}

TextureMaker::~TextureMaker() {
    if (!works())
        return;
    {
        const std::scoped_lock lock{_mutex};
        // Set under the lock, or the worker could test its condition just before and then sleep
        // through the notification.
        _stopping = true;
    }
    _wanted.notify_all();
    // The worker leaves only once the queue is empty, so orders still held elsewhere get their
    // answer, and it has let go of the context before that is destroyed.
    _worker.join();
    eglDestroyContext(_display, _context);
}

std::shared_ptr<TextureMaker::Order> TextureMaker::make(int width, int height) {
    auto order = std::make_shared<Order>(_display, width, height);
    if (!works()) {
        const std::scoped_lock lock{order->_mutex};
        order->_ready = true;
        return order;
    }
    {
        const std::scoped_lock lock{_mutex};
        _orders.push_back(order);
    }
    _wanted.notify_one();
    return order;
}

void TextureMaker::work() {
    // Without a current context the loop still runs, marking each order ready without an image, so
    // that no `giveTo()` waits for ever.
    const bool current = eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context) == EGL_TRUE;
    for (;;) {
        std::shared_ptr<Order> order;
        {
            std::unique_lock lock{_mutex};
            _wanted.wait(lock, [this] { return _stopping || !_orders.empty(); });
            if (_orders.empty())
                break;
            // Moved rather than copied, so the use count tested below is 1 when no caller holds
            // the order any more.
            order = std::move(_orders.front());
            _orders.pop_front();
        }
        EGLImageKHR image = EGL_NO_IMAGE_KHR;
        // One that nobody holds any more is not worth the wait.
        if (current && order.use_count() > 1) {
            unsigned texture = 0;
            glGenTextures(1, &texture);
            glBindTexture(GL_TEXTURE_2D, texture);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, order->width(), order->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         nullptr);
            if (glGetError() == GL_NO_ERROR)
                image = createImage(_display, _context, EGL_GL_TEXTURE_2D_KHR,
                                    reinterpret_cast<EGLClientBuffer>(static_cast<std::uintptr_t>(texture)), nullptr);
            glBindTexture(GL_TEXTURE_2D, 0);
            // The image keeps the storage, whole before the graphics thread may sample it or write into it.
            glDeleteTextures(1, &texture);
            glFinish();
        }
        {
            const std::scoped_lock lock{order->_mutex};
            order->_image = image == EGL_NO_IMAGE_KHR ? nullptr : image;
            order->_ready = true;
        }
        // The local reference keeps the condition variable alive here even if a woken caller drops
        // its own at once.
        order->_done.notify_all();
    }
    if (current)
        eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

} // namespace engine
