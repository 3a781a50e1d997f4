#pragma once
// The shop panel (a fresh copy of the template "UIPanel/Canvas_Shop" each time the menu opens):
// four tab pages, one shown with its tab picture lit.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Image;
}

namespace game {

class UIShop : public engine::Component {
public:
    static constexpr int kTabCount = 4;
    static constexpr const char* kTemplatePath = "UIPanel/Canvas_Shop";

    // Shows tab `index` (0 .. 3) only.
    void Init(int index);

    // Scene wiring: the tab pictures (sprite paths) and the four tabs.
    std::string _disableBtn;
    std::string _enableBtn;
    std::array<engine::Handle<engine::Image>, kTabCount> _arrTabImage;
    std::array<engine::Handle<engine::GameObject>, kTabCount> _arrPanel;
};

} // namespace game
