#pragma once
// Keys the game reacts to. Back is the platform back key (Escape on a desktop).

namespace engine {

enum class Key { Back, Enter, Backspace };

} // namespace engine
