#pragma once

#include "desktop/system/Modal.h"

namespace desktop {

/// The share sheet. A desktop has nobody to hand a picture to, so the sheet shows it and says where its file lies.
class ShareSheet : public Modal {
public:
    ShareSheet(const std::string& title, const std::string& file);

private:
    void addPhoto(engine::Sprite& sheet, const std::string& file);
};

} // namespace desktop
