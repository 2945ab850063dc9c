/*
 * Reports the sample as ready and, when asked to show it, opens the video and turns its two
 * callbacks into status events.
 */
#include "desktop/samples/SampleVideoNetwork.h"

#include "desktop/samples/SampleVideo.h"

namespace desktop {

engine::ExtensionValue SampleVideoNetwork::call(std::string_view name, const Arguments& /*arguments*/) {
    constexpr game::Text TITLE{.ko = "샘플 동영상 B", .en = "Sample video B", .ja = "サンプル動画 B"};
    if (name == "isReady")
        return true;
    // A video watched to its end posts "completed" first, as the reward is reported 0.9 seconds
    // before the page closes itself.
    if (name == "show")
        Modal::open<SampleVideo>(
            TITLE, [this] { postStatus("completed"); }, [this] { postStatus("closed"); });
    return {};
}

} // namespace desktop
