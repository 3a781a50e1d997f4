#pragma once
// A label that shows a fixed localised text: the String-table text of `_stringID`, set when the
// object starts.
#include <string>

#include "engine/core/component.h"

namespace game {

class StringHelper final : public engine::Component {
public:
    std::string _stringID;

protected:
    void Start() override;
};

} // namespace game
