#pragma once
// Layer names of scene objects. The built-in names follow the common engine convention; games
// may name further layers.
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;
    // -1 when no layer has the name.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static void SetName(int layer, std::string name);
};

} // namespace engine
