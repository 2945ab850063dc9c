#include "support/RecordingMixer.h"

#include "engine/core/Scheduler.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace test {

using namespace engine;

SoundId RecordingMixer::load(const std::string& file) {
    constexpr int BYTE_RATE_AT = 28;
    constexpr int HEADER_BYTES = 44;
    std::ifstream wave{file, std::ios::binary};
    std::uint32_t bytesPerSecond = 0;
    if (!wave.seekg(BYTE_RATE_AT).read(reinterpret_cast<char*>(&bytesPerSecond), sizeof bytesPerSecond))
        throw std::runtime_error{"cannot read the sound " + file};
    const auto bytes = static_cast<double>(std::filesystem::file_size(file) - HEADER_BYTES);
    _sounds.push_back({std::filesystem::path{file}.stem(), Seconds{bytes / bytesPerSecond}});
    return static_cast<SoundId>(_sounds.size() - 1);
}

VoiceId RecordingMixer::start(SoundId sound, const Playback& playback) {
    const auto& [name, length] = _sounds.at(static_cast<std::size_t>(sound));
    _played.push_back({name, playback, Scheduler::current().now() + (length - playback.start) * playback.loops});
    _ends.push(_played.back().endsAt);
    return static_cast<VoiceId>(_played.size() - 1);
}

void RecordingMixer::stop(VoiceId voice) {
    _played.at(static_cast<std::size_t>(voice)).stopped = true;
}

void RecordingMixer::setVolume(VoiceId voice, float volume) {
    _played.at(static_cast<std::size_t>(voice)).playback.volume = volume;
}

bool RecordingMixer::ended(VoiceId voice) const {
    return Scheduler::current().now() >= _played.at(static_cast<std::size_t>(voice)).endsAt;
}

std::uint64_t RecordingMixer::endings() const {
    for (const Seconds now = Scheduler::current().now(); !_ends.empty() && _ends.top() <= now; _ends.pop())
        ++_endings;
    return _endings;
}

int RecordingMixer::timesPlayed(std::string_view name) const {
    return static_cast<int>(
        std::count_if(_played.begin(), _played.end(), [&](const Played& one) { return one.name == name; }));
}

std::vector<std::string> RecordingMixer::loaded() const {
    std::vector<std::string> names;
    for (const auto& sound : _sounds)
        names.push_back(sound.name);
    return names;
}

std::vector<std::string> RecordingMixer::audible() const {
    std::vector<std::string> names;
    for (const auto& one : _played)
        if (!one.stopped && one.playback.volume > 0)
            names.push_back(one.name);
    return names;
}

} // namespace test
