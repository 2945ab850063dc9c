#include "support/Shots.h"

namespace {

std::string languageOf(const std::string& locale) {
    return locale.substr(0, locale.find('-'));
}

} // namespace

void Shots::shoot(const std::string& name) {
    // The assets lie in build/PRESET.
    saveScreenshot(assetDir() + "/../../shots/" + languageOf(GetParam()) + '/' + name + ".png");
}

INSTANTIATE_TEST_SUITE_P(In, Shots, testing::Values("ko-KR", "en-US", "ja-JP"),
                         [](const auto& locale) { return languageOf(locale.param); });
