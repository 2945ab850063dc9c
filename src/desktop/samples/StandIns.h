#pragma once

#include "desktop/samples/DeviceUtilities.h"
#include "desktop/samples/SampleAds.h"
#include "desktop/samples/SampleOfferwall.h"
#include "desktop/samples/SampleVideoNetwork.h"

namespace server {
class Server;
}

namespace desktop {

/// Everything that a phone has beside the game: its native extensions and its store, as samples that use no network.
/// The desktop's device owns one, and a test may give one to its fake device.
class StandIns {
public:
    /// Only the built-in server can be made to hold an offer's reward; none for any other.
    explicit StandIns(server::Server* builtIn);

    [[nodiscard]] engine::Extension* extension(std::string_view id);
    /// Opens a store link. Tells whether it was one.
    bool openStore(std::string_view url);
    /// Tells whether anything was open to take the key.
    static bool takeBackKey();

private:
    server::Server* _builtIn;
    SampleAds _ads;
    SampleVideoNetwork _videoNetwork;
    SampleOfferwall _tnk;
    SampleOfferwall _adpop;
    SampleOfferwall _nas;
    DeviceUtilities _utilities;
};

} // namespace desktop
