/*
 * Small helpers for text colour, object layers and rectangle offsets. The colours come from the
 * String table, so the markup can change there without touching code.
 */
#include "game/frame/string_extension.h"

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "game/data/game_data_manager.h"
#include "game/frame/util_string.h"

namespace game {
namespace {

// Without loaded game data there is no colour template; the text stays as it is.
std::string WrapIn(std::string_view templateKey, std::string_view s) {
    const GameDataManager* data = GameDataManager::instance();
    if (data == nullptr) return std::string(s);
    // `s` takes the place of {0} in the template.
    return Util_String::Format(data->GetStringData(templateKey), {s});
}

} // namespace

std::string StringExtension::SetBlack(std::string_view s) { return WrapIn("StringColor_Black", s); }
// The table key is spelled "Grey", unlike the method.
std::string StringExtension::SetGray(std::string_view s) { return WrapIn("StringColor_Grey", s); }

void StringExtension::ChangeLayersRecursively(engine::GameObject* node, std::string_view layerName) {
    const int layer = engine::Layers::NameToLayer(layerName);
    // Checked before the walk, so a bad name never leaves a subtree half changed.
    if (layer < 0) {
        engine::Log::Error("no layer named \"" + std::string(layerName) + "\"");
        return;
    }
    node->VisitSubtree([layer](engine::GameObject& o) { o.SetLayer(layer); });
}

} // namespace game

namespace game {

// With an upper-right offset of (-5, 0), a `top` of 20 gives (-5, -20).
void StringExtension::SetTop(engine::RectTransform* rect, float top) {
    rect->SetOffsetMax({rect->OffsetMax().x, -top});
}

} // namespace game
