#pragma once
// Colour wrapping of texts through the localised format strings "StringColor_Black" and
// "StringColor_Grey" (each holds a {0} placeholder inside its colour markup), and moving a
// subtree to a named layer.
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class RectTransform;
}

namespace game {

class StringExtension {
public:
    static std::string SetBlack(std::string_view s);
    static std::string SetGray(std::string_view s);
    // The node and every descendant, depth first in child order; an unknown layer name changes
    // nothing (and is logged).
    static void ChangeLayersRecursively(engine::GameObject* node, std::string_view layerName);
    // Keeps the rectangle's upper-right offset's x and sets its y to -top.
    static void SetTop(engine::RectTransform* rect, float top);
};

} // namespace game
