/*
 * Opens an SDL output stream and feeds it from a mixer that two threads share. Open builds the
 * object before the stream, because SDL needs its address for the callback, and then unpauses;
 * from there SDL pulls samples through Callback. The voice methods run on the caller's thread and
 * hold a Lock for the length of one mixer call.
 */
#include "engine/backend/sdl/sdl_audio_device.h"

#include <SDL.h>

#include <string>

#include "engine/core/log.h"

namespace engine {

// While a Lock exists SDL keeps the device's callback from running; the destructor gives it back
// on every return path.
class SdlAudioDevice::Lock {
public:
    explicit Lock(std::uint32_t device) : _device(device) { SDL_LockAudioDevice(_device); }
    ~Lock() { SDL_UnlockAudioDevice(_device); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    std::uint32_t _device;
};

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(int sampleRate) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio unavailable: ") + SDL_GetError());
        return nullptr;
    }
    // Id 0 means not opened, so after a failed open the destructor skips the close.
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(0, sampleRate));
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    // 1024 samples at 44100 Hz are about 23 ms of sound per callback.
    want.samples = 1024;
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = device.get();
    // No changes allowed: SDL converts to the hardware's format itself.
    device->_device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device->_device == 0) {
        Log::Warning(std::string("audio device not opened: ") + SDL_GetError());
        return nullptr; // the destructor quits the subsystem
    }
    SDL_PauseAudioDevice(device->_device, 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    // Closing ends the callbacks, so the mixer is out of use when the members are destroyed after
    // this body.
    if (_device != 0) SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Callback(void* self, std::uint8_t* stream, int bytes) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    // SDL counts bytes: 4096 of them are 1024 floats. No Lock here, since SDL already holds it
    // around the callback.
    device->_mixer.Mix(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
}

VoiceId SdlAudioDevice::Start(SoundPtr sound, float volume, bool loop) {
    Lock lock(_device);
    return _mixer.Start(std::move(sound), volume, loop);
}

void SdlAudioDevice::SetVolume(VoiceId voice, float volume) {
    Lock lock(_device);
    _mixer.SetVolume(voice, volume);
}

void SdlAudioDevice::SetPaused(VoiceId voice, bool paused) {
    Lock lock(_device);
    _mixer.SetPaused(voice, paused);
}

void SdlAudioDevice::Stop(VoiceId voice) {
    Lock lock(_device);
    _mixer.Stop(voice);
}

bool SdlAudioDevice::IsPlaying(VoiceId voice) const {
    Lock lock(_device);
    return _mixer.IsPlaying(voice);
}

} // namespace engine
