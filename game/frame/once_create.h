#pragma once
// Brings up the long-lived managers of a scene: for each tag of `_name` that no object in the
// loaded scenes carries, one copy of the template at the same index of `_templates`. A manager
// that survived an earlier scene is found by its tag and never duplicated.
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace game {

class OnceCreate final : public engine::Component {
public:
    std::vector<std::string> _name;
    // Template paths (engine::Templates), one per tag.
    std::vector<std::string> _templates;

protected:
    void Awake() override;
};

} // namespace game
