#pragma once

#include "desktop/samples/FullScreen.h"

namespace desktop {

/// The store's page of an application. Installing fetches nothing: it notes the package on the phone's shared
/// storage, where the installed-app test finds it in this run and in later ones.
class StorePage : public FullScreen {
public:
    explicit StorePage(const std::string& package);

    /// The package that a store link names; none for any other link.
    [[nodiscard]] static std::optional<std::string> packageOf(std::string_view url);
    [[nodiscard]] static bool installed(const std::string& package);
};

} // namespace desktop
