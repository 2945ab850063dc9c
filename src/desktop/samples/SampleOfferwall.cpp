/*
 * Answers the offerwall calls by name, remembering the user id between them so that a later call
 * can open the page for that user. An unknown name does nothing and returns an empty value.
 */
#include "desktop/samples/SampleOfferwall.h"

#include "game/util/EncDec.h"

namespace desktop {

engine::ExtensionValue SampleOfferwall::call(std::string_view name, const Arguments& arguments) {
    const std::string text = arguments.empty() ? "" : arguments.front().as<std::string>();
    if (name == "is_wifi")
        return std::string{"TRUE"};
    if (name == "tnk_setCustno" || name == "setUserId")
        _userId = game::EncDec::decrypt0(text);
    else if (name == "tnk_showAdList")
        open(_userId);
    else if (name == "open")
        open(arguments.empty() ? _userId : text);
    return {};
}

void SampleOfferwall::open(const std::string& userId) const {
    // Without a holder, pay stays empty and the page gets no way to grant a reward. Otherwise it
    // keeps its own copy of the user id, so a later change of user doesn't redirect a page already
    // open.
    std::function<void()> pay;
    if (_hold)
        pay = [this, userId] { _hold(userId, _reward); };
    Modal::open<OfferPage>(_reward, std::move(pay));
}

} // namespace desktop
