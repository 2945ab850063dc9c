/*
 * Shows a start error as an alert in a small engine of its own, with nothing of the game running.
 * `showStartFailure` builds a `FailureWindow`, whose loop ticks and draws until the alert is
 * closed or the device quits. `openStartFailure` picks the title and message from the error's type
 * and can also be used on an engine that already runs. The words are chosen through the global
 * runtime, so an engine must exist before it is called.
 */
#include "desktop/StartFailure.h"

#include "desktop/AssetFolder.h"
#include "desktop/DataFolder.h"
#include "desktop/DesktopDevice.h"
#include "desktop/Pacer.h"
#include "desktop/WindowEvents.h"
#include "desktop/system/AlertDialog.h"
#include "engine/Compositor.h"
#include "engine/HostPort.h"
#include "engine/Runtime.h"
#include "engine/audio/Mixer.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"
#include "game/base/Text.h"

#include <algorithm>
#include <cerrno>
#include <thread>
#include <vector>

namespace desktop {

namespace {

using namespace engine;

constexpr game::Text CANNOT_START{
    .ko = "게임을 시작할 수 없어요.", .en = "The game cannot start.", .ja = "ゲームを起動できません。"};
constexpr game::Text ALREADY_RUNNING{
    .ko = "게임이 이미 실행 중이에요.", .en = "The game is already running.", .ja = "ゲームはすでに起動しています。"};
constexpr game::Text ONE_AT_A_TIME{.ko = "한 데이터 폴더에서는 게임을 하나만 실행할 수 있어요.\n{}",
                                   .en = "Only one game at a time can play on a data folder.\n{}",
                                   .ja = "一つのデータフォルダーで起動できるゲームは一つだけです。\n{}"};
constexpr game::Text OK{.ko = "확인", .en = "OK", .ja = "OK"};

/// Why the data folder cannot be written, for each `errno` that usually says so, and for any other.
struct Cause {
    // An error number belongs in one entry only, as `causeOf` takes the first entry that lists it.
    std::vector<int> errors;
    game::Text words;
};
const std::vector<Cause> CAUSES{
    {{EROFS},
     {.ko = "데이터 폴더가 읽기 전용이라 저장할 수 없어요:",
      .en = "The data folder is read-only, so nothing can be saved in it:",
      .ja = "データフォルダーが読み取り専用のため、保存できません："}},
    {{EACCES, EPERM},
     {.ko = "데이터 폴더에 쓸 권한이 없어요:",
      .en = "You have no permission to write to the data folder:",
      .ja = "データフォルダーに書き込む権限がありません："}},
    {{ENOSPC, EDQUOT},
     {.ko = "데이터 폴더가 있는 디스크가 가득 찼어요:",
      .en = "The disk that holds the data folder is full:",
      .ja = "データフォルダーのあるディスクがいっぱいです："}},
    {{ENOTDIR, EEXIST},
     {.ko = "데이터 폴더 자리에 폴더가 아닌 파일이 있어요:",
      .en = "The data folder's place is taken by a file that is not a folder:",
      .ja = "データフォルダーの場所に、フォルダーではないファイルがあります："}},
};
// Like the words in the table, this ends in a colon, because the folder's path is put on the line
// below.
constexpr game::Text ANY_CAUSE{
    .ko = "데이터 폴더에 쓸 수 없어요. 읽기 전용이거나, 쓸 권한이 없거나, 디스크가 가득 찼거나, 폴더가 아닐 수 있어요:",
    .en = "The data folder cannot be written. It may be read-only, not yours to write to, full, or not a folder:",
    .ja = "データフォルダーに書き込めません。読み取り専用か、書き込む権限がないか、ディスクがいっぱいか、"
          "フォルダーではない可能性があります："};

/// The game has not chosen its language yet, so the words follow the locale as the game will.
std::string inLocale(const game::Text& text, const std::string& value = "") {
    // Looks for the letters anywhere in the locale, so `ko_KR.UTF-8` gives Korean and `ja_JP`
    // Japanese; whatever has neither gives English.
    const std::string locale = runtime().device().locale();
    std::string words{locale.find("ko") != std::string::npos   ? text.ko
                      : locale.find("ja") != std::string::npos ? text.ja
                                                               : text.en};
    // Only the first `{}` is filled in. Words without one ignore `value`, which is why most
    // callers leave it out.
    if (const auto place = words.find("{}"); place != std::string::npos)
        words.replace(place, 2, value);
    return words;
}

const game::Text& causeOf(int error) {
    for (const Cause& cause : CAUSES)
        if (std::ranges::find(cause.errors, error) != cause.errors.end())
            return cause.words;
    return ANY_CAUSE;
}

/// The alert makes no sound.
class Silence final : public Mixer {
public:
    // No sound gets a real id, and `ended` is true for every voice, so that nothing waits for a
    // sound that will not play.
    SoundId load(const std::string& /*file*/) override { return {}; }
    void unload(SoundId /*sound*/) override {}
    VoiceId start(SoundId /*sound*/, const Playback& /*playback*/) override { return {}; }
    void stop(VoiceId /*voice*/) override {}
    void setVolume(VoiceId /*voice*/, float /*volume*/) override {}
    [[nodiscard]] bool ended(VoiceId /*voice*/) const override { return true; }
    [[nodiscard]] std::uint64_t endings() const override { return 0; }
};

/// A window with the engine and nothing of the game in it.
class FailureWindow {
public:
    // The renderer is handed over as a function that reads `_window` through `this`, so the object
    // must stay where it was built. `_events` comes last because its constructor already places
    // the layers of a finished `_runtime`.
    FailureWindow()
        : _window("Dorva's Kitchen", STAGE_SIZE, GlWindow::Kind::Shown),
          _runtime({
              .device = _device,
              .mixer = _mixer,
              .renderer = [this]() -> Renderer& { return _window.renderer(); },
              .assetDir = _assets.path(),
          }),
          _events(_window, _runtime) {}

    /// Until the player closes the message or the window.
    void show(const std::exception& error) {
        // Opened before the loop, whose condition would otherwise find no modal and end at once.
        openStartFailure(error);
        // This loop never calls `rest`, so `takeTicks` gives four ticks at most: after a stall of
        // one second four are run and the remaining time is dropped.
        Pacer pacer{Pacer::Clock::now()};
        // Its button and the back key close it.
        while (Modal::topmost() && !_device.quitting()) {
            _events.poll();
            for (int ticks = pacer.takeTicks(Pacer::Clock::now()); ticks > 0; --ticks)
                _runtime.host().tick();
            if (_runtime.host().compositor().show(_window.pixelSize()))
                _window.present();
            std::this_thread::sleep_until(pacer.due());
        }
    }

private:
    // The order matters, since members are built from first to last: `_runtime` takes the assets'
    // path, the mixer and the device, and `_events` takes the window and the runtime. They are
    // destroyed the other way round.
    AssetFolder _assets{AssetFolder::standardPath()};
    GlWindow _window;
    Silence _mixer;
    DesktopDevice _device;
    Runtime _runtime;
    WindowEvents _events;
};

} // namespace

void showStartFailure(const std::exception& error) {
    // Declared outside the `try` so that it lives on after it; only the building of the window is
    // guarded, not the showing.
    std::unique_ptr<FailureWindow> window;
    try {
        window = std::make_unique<FailureWindow>();
    } catch (const std::exception&) {
        return; // No display, or no assets to draw with: the line on standard error is all there can be.
    }
    window->show(error);
}

void openStartFailure(const std::exception& error) {
    // The cast gives null for every other kind of error. It needs the object that was thrown, by
    // reference, as a copy made as `std::exception` would lose its type.
    const auto* inUse = dynamic_cast<const DataFolder::InUse*>(&error);
    Alert alert{
        .title = inLocale(inUse ? ALREADY_RUNNING : CANNOT_START),
        .message = inUse ? inLocale(ONE_AT_A_TIME, pathLines(inUse->folder)) : error.what(),
        .choices = {{inLocale(OK), {}, true}},
    };
    // Replaces the `what()` text set above. With `ENOSPC`, the message is the sentence about the
    // full disk and, on the next line, the folder.
    if (const auto* unwritable = dynamic_cast<const DataFolder::Unwritable*>(&error))
        alert.message = inLocale(causeOf(unwritable->error)) + '\n' + pathLines(unwritable->folder);
    Modal::open<AlertDialog>(alert);
}

} // namespace desktop
