#pragma once

#include "bake/sound/Score.h"
#include "bake/sound/Track.h"

#include <fluidsynth/types.h>

#include <memory>

namespace bake {

/// The tuned instruments and drums of the General MIDI sound font, played dry, one part at a time.
class Orchestra {
public:
    Orchestra();

    Track play(const std::string& instrument, const std::vector<Note>& notes);

private:
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> _settings;
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> _synth;
    int _font = 0;
};

} // namespace bake
