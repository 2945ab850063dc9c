#pragma once

#include <map>
#include <stdexcept>
#include <string>

namespace server {

/// Thrown for a request that no game of ours would send. It is answered with status 400 and stores nothing.
struct BadRequest : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Request {
    bool post = false;
    std::string path;                          ///< Percent-decoded, without the query.
    std::string origin;                        ///< Scheme and host by which the client reached us.
    std::map<std::string, std::string> fields; ///< The form of a POST, files included, or the query of a GET.

    [[nodiscard]] const std::string& field(const std::string& name) const {
        const auto found = fields.find(name);
        if (found == fields.end())
            throw BadRequest{"no " + name};
        return found->second;
    }
};

struct Reply {
    int status = 200;
    std::string type = "text/plain";
    std::string body;
};

} // namespace server
