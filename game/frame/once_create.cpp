/*
 * Pairs tags with templates by index; a tag beyond the end of `_templates` only logs an error, and
 * the remaining tags are still handled.
 */
#include "game/frame/once_create.h"

#include "engine/core/log.h"
#include "engine/core/templates.h"

namespace game {

void OnceCreate::Awake() {
    for (std::size_t i = 0; i < _name.size(); ++i) {
        if (engine::GameObject::FindWithTag(_name[i])) continue;
        if (i >= _templates.size()) {
            engine::Log::Error("OnceCreate: no template for tag \"" + _name[i] + "\"");
            continue;
        }
        engine::Templates::Instantiate(_templates[i]);
    }
}

} // namespace game
