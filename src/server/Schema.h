#pragma once

#include "server/Database.h"

namespace server {

/// The server's tables, version by version, and the mark of its files. A step once given out is never changed: a
/// change to the tables, such as a new column, is a step of its own, taken by each file as it is next opened.
extern const Database::Schema SERVER_SCHEMA;

} // namespace server
