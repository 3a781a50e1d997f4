#pragma once
// The "new" mark on the dressing-room button until the button was pressed once.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class UIDressRoomNewMark : public engine::Component {
public:
    static constexpr std::string_view kPreference = "UIDressRoomNewMark";

    void OnSelectBtn();

    engine::Handle<engine::GameObject> _newMark;

protected:
    void Start() override;
};

} // namespace game
