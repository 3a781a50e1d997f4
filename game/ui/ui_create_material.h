#pragma once
// The work room's production: one material at a time fills in over its work time; a finished
// product goes into the first free work slot and the next one starts while a slot is free, so
// production stops once every slot holds a product. Nothing at the maximum level.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Image;
}

namespace game {

class UIPipeBingo;
class UIWorkItem;

class UICreateMaterial : public engine::Component {
public:
    static UICreateMaterial* instance() { return _instance.Get(); }

    void MakeMaterial();
    void StartWorking(int index);
    // The first slot that is not filled, or null (also while production runs).
    UIWorkItem* GetBlankInventory() const;
    bool IsBlankInventory() const;
    void RefreshPipe();
    // Advances the production by damage x 0.01 / total work time seconds.
    void Attack(int damage);
    bool IsWorking() const { return _isWorking; }
    float CurrentTime() const { return _currentTime; }
    float TotalWorkTime() const { return _totalWorkTime; }

    std::vector<engine::Handle<UIWorkItem>> _listInventory;
    std::vector<engine::Handle<UIPipeBingo>> _listPipe;
    engine::Handle<engine::Image> _icon;
    engine::Handle<engine::Image> _progress;
    engine::Handle<engine::Image> _back;

protected:
    void Awake() override { _instance = this; }
    void Update() override;

private:
    UIWorkItem* FirstBlank() const;
    void Finish();

    static inline engine::Handle<UICreateMaterial> _instance;
    bool _isWorking = false;
    float _totalWorkTime = 1;
    float _currentTime = 0;
    int _curMaterialIndex = 0;
};

} // namespace game
