#pragma once

#include "desktop/samples/FullScreen.h"

namespace desktop {

/// What an offer pays: gold or hearts.
struct OfferReward {
    int gold = 0;
    int hearts = 0;
};

/// An offerwall with one sample offer, which a tap completes.
class OfferPage : public FullScreen {
public:
    /// `onComplete` is empty where nobody is there to pay; the page then says so.
    OfferPage(OfferReward reward, std::function<void()> onComplete);
};

} // namespace desktop
