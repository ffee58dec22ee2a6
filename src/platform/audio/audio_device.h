#pragma once

#include <memory>

#include "platform/audio/audio_backend.h"
#include "platform/runtime/subsystem.h"

namespace engine {

class World;

// The world's sound output, picked once when first asked for: headless worlds get the recording
// null backend; windowed ones SDL2_mixer (OpenAL in the browser), or the silent recorder when no
// driver opens at all.
class AudioDevice final : public Subsystem {
public:
    explicit AudioDevice(World& world);
    ~AudioDevice() override;

    AudioBackend& output() { return *output_; }
    const AudioBackend& output() const { return *output_; }

    // For a World whose process ends right after it: the device is left open when the World
    // goes, for the system to take back at the exit, since closing it waits on the driver's
    // threads (for up to a tenth of a second).
    void LeaveOpenAtExit() { leaveOpen_ = true; }

private:
    std::unique_ptr<AudioBackend> output_;
    bool leaveOpen_ = false;
};

}  // namespace engine
