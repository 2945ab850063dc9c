#include "desktop/BuiltInServer.h"

#include "game/base/Text.h"
#include "game/extensions/ContactMgr.h"
#include "server/Database.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace desktop {

namespace fs = std::filesystem;

namespace {

constexpr game::Text STARTED_OVER{.ko = "콘테스트와 친구 기록을 읽을 수 없어요.\n기록을 처음부터 다시 시작해요.",
                                  .en = "Your contest and friend records\ncannot be read, so they start over.",
                                  .ja = "コンテストと友達の記録を読み込めません。\n記録は最初からやり直しになります。"};

/// The database and the files of its log, which belong together.
constexpr std::array PARTS{"", "-wal", "-shm"};

bool taken(const std::string& name) {
    std::error_code unknown;
    return fs::symlink_status(name, unknown).type() != fs::file_type::not_found;
}

/// Under the first name that is free for all of its parts, so that the kept database still opens with its log. The
/// log goes only where its database went.
bool keepAside(const std::string& database) {
    const auto free = [](const std::string& name) {
        return std::none_of(PARTS.begin(), PARTS.end(), [&](const char* part) { return taken(name + part); });
    };
    auto kept = database + ".damaged";
    for (int copy = 2; !free(kept); ++copy)
        kept = database + ".damaged" + std::to_string(copy);
    for (const char* part : PARTS)
        if (taken(database + part) && std::rename((database + part).c_str(), (kept + part).c_str()) != 0) {
            std::fprintf(stderr, "Cannot move %s%s: %s\n", database.c_str(), part, std::strerror(errno));
            return false;
        }
    std::fprintf(stderr, "The server's records start over, and the old ones are kept as %s\n", kept.c_str());
    return true;
}

} // namespace

BuiltInServer::BuiltInServer(server::Settings settings) {
    try {
        _server = std::make_unique<server::Server>(settings);
    } catch (const server::UnusableDatabase& damage) {
        std::fprintf(stderr, "%s\n", damage.what());
        if (!keepAside(damage.file))
            throw std::runtime_error{std::string{damage.what()} + ", and it cannot be moved aside"};
        _server = std::make_unique<server::Server>(std::move(settings));
        _untold = true;
    }
}

void BuiltInServer::tellPlayer() {
    if (std::exchange(_untold, false))
        game::ContactMgr::getInstance().toastMsg(STARTED_OVER.str());
}

} // namespace desktop
