#pragma once

#include "server/Exchange.h"

namespace server {

class Content;
struct World;

/// Answers one request to either server. Throws `BadRequest` for what is malformed; a request that is well formed but
/// cannot be granted, such as a like for a removed entry, gets a reply whose `errcode` is "FALSE".
Reply answer(const Request& request, World& world, const Content& content);

} // namespace server
