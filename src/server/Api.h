#pragma once

#include "server/Exchange.h"

#include <functional>

namespace server {

class Content;
struct World;

/// What is made of a request before it is answered, because it needs no database and may take long.
struct Checked {
    bool pictureTaken = false; ///< Whether the picture of an upload may be stored.
};

/// Decodes the picture of an upload, calling `decoding` first when it is set. Needs nothing but the request.
[[nodiscard]] Checked check(const Request& request, const std::function<void()>& decoding);

/// Answers one request to either server, once it has been checked. Throws `BadRequest` for what is malformed; a request
/// that is well formed but cannot be granted, such as a like for a removed entry, gets a reply whose `errcode` is
/// "FALSE".
Reply answer(const Request& request, const Checked& checked, World& world, const Content& content);

} // namespace server
