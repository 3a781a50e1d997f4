#pragma once
// The bottom bar's highlights: one image per tab, in menu order; only the selected one shows.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Image;
}

namespace game {

class UIBottomTab : public engine::Component {
public:
    // Shows the highlight at `index` and hides the others (nothing without highlights).
    void SetBottomTab(int index);

    std::vector<engine::Handle<engine::Image>> _listTab;
};

} // namespace game
