/*
 * Runs a production loop over the work slots. MakeMaterial sets the work time and StartWorking
 * resets the images and the clock; Update then advances the clock each frame until Finish fills a
 * slot and calls MakeMaterial again. `_isWorking` ties these steps together: Update does nothing
 * while it is false, so a loop that has stopped needs a new MakeMaterial call.
 */
#include "game/ui/ui_create_material.h"

#include "engine/audio/audio_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "game/data/game_data_manager.h"
#include "game/save/save_data.h"
#include "game/ui/ui_pipe_bingo.h"
#include "game/ui/ui_work_item.h"

namespace game {
namespace {

// Without a save the level counts as the maximum, so nothing is produced.
bool AtMaxLevel() {
    const SaveData* save = SaveData::instance();
    return !save || save->IsMaxLevel();
}

} // namespace

void UICreateMaterial::MakeMaterial() {
    if (AtMaxLevel()) return;
    const MaterialData* material = GameDataManager::instance()->GetMaterialData(0);
    if (!material) return;
    // Kept above zero because Update and Attack divide by it.
    _totalWorkTime = material->Material_GetNeedTime > 0 ? material->Material_GetNeedTime : 1;
    StartWorking(0);
}

// Leaves `_totalWorkTime` as it is: a direct call runs with the time last set by MakeMaterial, or
// 1 at first.
void UICreateMaterial::StartWorking(int index) {
    const MaterialData* material = GameDataManager::instance()->GetMaterialData(index);
    if (!material) return;
    for (engine::Image* image : {_icon.Get(), _back.Get()})
        if (image) image->SetSprite(material->IconPath);
    _isWorking = true;
    if (engine::Image* icon = _icon.Get()) {
        // The icon is complete but transparent; Update fades it in through its alpha.
        icon->SetFillAmount(1);
        icon->SetColor(engine::Color{1, 1, 1, 0});
    }
    if (engine::Image* progress = _progress.Get()) progress->SetFillAmount(0);
    _currentTime = 0;
    _curMaterialIndex = index;
}

UIWorkItem* UICreateMaterial::FirstBlank() const {
    for (const auto& slot : _listInventory)
        if (UIWorkItem* item = slot.Get(); item && !item->IsFill()) return item;
    return nullptr;
}

UIWorkItem* UICreateMaterial::GetBlankInventory() const { return _isWorking ? nullptr : FirstBlank(); }

// Unlike GetBlankInventory, this looks at the slots even while production runs.
bool UICreateMaterial::IsBlankInventory() const { return FirstBlank() != nullptr; }

void UICreateMaterial::RefreshPipe() {
    for (const auto& handle : _listPipe) {
        UIPipeBingo* pipe = handle.Get();
        engine::GameObject* shown = pipe ? pipe->_this.Get() : nullptr;
        if (!shown) continue;
        // A position outside the list or an empty handle counts as no bingo, so the pipe is
        // hidden.
        const auto bingoBack = [this](int position) {
            if (position < 0 || position >= static_cast<int>(_listInventory.size())) return false;
            const UIWorkItem* item = _listInventory[static_cast<std::size_t>(position)].Get();
            return item && item->IsBingoBack();
        };
        shown->SetActive(bingoBack(pipe->Compare01) && bingoBack(pipe->Compare02));
    }
}

// With a work time of 5, a damage of 100 adds 100 x 0.01 / 5 = 0.2 seconds. Update notices a
// finished product in its next run.
void UICreateMaterial::Attack(int damage) { _currentTime += static_cast<float>(damage) * 0.01f / _totalWorkTime; }

void UICreateMaterial::Update() {
    if (!_isWorking || AtMaxLevel() || !_icon.Get()) return;
    if (_currentTime < _totalWorkTime) {
        _currentTime += engine::Time::DeltaTime();
        // One second into a work time of 4 gives 0.25: the icon's alpha is 0.25 and the progress
        // image is 0.75 full. The cap holds when a frame or an attack overshoots.
        const float done = std::min(_currentTime / _totalWorkTime, 1.0f);
        _icon->SetColor(engine::Color{1, 1, 1, done});
        if (engine::Image* progress = _progress.Get()) progress->SetFillAmount(1 - done);
    }
    if (_currentTime >= _totalWorkTime) Finish();
}

void UICreateMaterial::Finish() {
    // Cleared first, because MakeMaterial may return without starting anything; with the flag
    // still set, Update would finish the same product again every frame.
    _isWorking = false;
    engine::AudioController::Play("GetMaterial2");
    if (UIWorkItem* slot = FirstBlank()) slot->Fill(_curMaterialIndex);
    if (IsBlankInventory()) {
        MakeMaterial();
    } else if (engine::Image* icon = _icon.Get()) {
        icon->SetColor(engine::Color{1, 1, 1, 0});
    }
    // Comes last so that the pipes are judged with the new product in its slot.
    RefreshPipe();
}

} // namespace game
