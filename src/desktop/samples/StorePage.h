#pragma once

#include "desktop/samples/FullScreen.h"
#include "server/Server.h"

namespace desktop {

/// The store's page of an application, with the name and icon that the family's awards list gives it, or else its
/// package. Installing fetches nothing: it notes the package on the phone's shared storage, where the installed-app
/// test finds it in this run and in later ones.
class StorePage : public FullScreen {
public:
    StorePage(const std::string& package, const std::optional<server::StoreListing>& listing);

    /// The package that a store link names; none for any other link.
    [[nodiscard]] static std::optional<std::string> packageOf(std::string_view url);
    [[nodiscard]] static bool installed(const std::string& package);
};

} // namespace desktop
