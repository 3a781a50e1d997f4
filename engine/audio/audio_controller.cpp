/*
 * Turns sound names into device voices and keeps a record of each started voice so that later
 * volume changes reach it. A start goes from the library, which supplies the rendered buffer, to
 * the device, and the returned id is stored with the category and the sound's own volume. Category
 * and mute changes recompute these volumes for the voices still playing. Ended voices are dropped
 * lazily, through ForgetEnded.
 */
#include "engine/audio/audio_controller.h"

#include <algorithm>

namespace engine {
namespace {
AudioController* gInstance = nullptr;
} // namespace

// Remembers the controller it replaces, and the destructor puts that one back. Nested controllers
// must therefore be destroyed in reverse order of creation.
AudioController::AudioController(std::unique_ptr<AudioDevice> device) : _device(std::move(device)), _previous(gInstance) {
    gInstance = this;
}

AudioController::~AudioController() {
    if (gInstance == this) gInstance = _previous;
}

AudioController* AudioController::Instance() { return gInstance; }

void AudioController::Play(std::string_view name) {
    if (gInstance) gInstance->PlaySound(name);
}

void AudioController::AddCategory(std::string name, float volume) {
    if (GetCategory(name)) return;
    _categories.emplace_back(std::move(name), std::clamp(volume, 0.0f, 1.0f));
}

const AudioCategory* AudioController::GetCategory(std::string_view name) const {
    for (const AudioCategory& c : _categories)
        if (c.Name() == name) return &c;
    return nullptr;
}

// Voices store this index, which stays valid because categories are only appended.
std::size_t AudioController::CategoryIndex(std::string_view name) {
    for (std::size_t i = 0; i < _categories.size(); ++i)
        if (_categories[i].Name() == name) return i;
    AddCategory(std::string(name));
    return _categories.size() - 1;
}

void AudioController::SetCategoryVolume(std::string_view name, float volume) {
    for (AudioCategory& c : _categories)
        if (c.Name() == name) c._volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolumes();
}

void AudioController::RegisterSound(std::string name, SoundRecipe recipe, std::string category) {
    // Must run before `category` is moved into the library.
    CategoryIndex(category);
    _library.Register(std::move(name), std::move(recipe), std::move(category));
}

VoiceId AudioController::Start(std::string_view name, bool loop) {
    const SoundLibrary::Entry* entry = _library.Find(name, _device->SampleRate());
    if (!entry) return 0;
    ForgetEnded();
    // The id is filled in after the device answers, because Effective needs only the category and
    // volume.
    Voice voice{0, CategoryIndex(entry->category), entry->recipe.volume};
    voice.id = _device->Start(entry->rendered, Effective(voice), loop);
    if (voice.id != 0) _voices.push_back(voice);
    return voice.id;
}

VoiceId AudioController::PlaySound(std::string_view name) { return Start(name, false); }

void AudioController::PlayMusic(std::string_view name) {
    // A paused voice still counts as playing, so asking for the same music again leaves it paused.
    if (_music != 0 && _musicName == name && _device->IsPlaying(_music)) return;
    StopMusic();
    // The old music has already stopped, so an unknown name leaves silence and an empty
    // CurrentMusic.
    _music = Start(name, true);
    if (_music != 0) _musicName = std::string(name);
}

void AudioController::StopMusic() {
    if (_music != 0) _device->Stop(_music);
    _music = 0;
    _musicName.clear();
    ForgetEnded();
}

void AudioController::PauseMusic() {
    if (_music != 0) _device->SetPaused(_music, true);
}

void AudioController::ResumeMusic() {
    if (_music != 0) _device->SetPaused(_music, false);
}

void AudioController::SetMuted(bool muted) {
    _muted = muted;
    ApplyVolumes();
}

float AudioController::Effective(const Voice& voice) const {
    // A sound at 0.5 in a category at 0.8 plays at 0.4. Muting sends 0 but keeps the voice
    // running, so unmuting brings it back further on.
    return _muted ? 0.0f : voice.volume * _categories[voice.category].Volume();
}

void AudioController::ApplyVolumes() {
    ForgetEnded();
    for (const Voice& v : _voices) _device->SetVolume(v.id, Effective(v));
}

void AudioController::ForgetEnded() {
    std::erase_if(_voices, [this](const Voice& v) { return !_device->IsPlaying(v.id); });
}

} // namespace engine
