#pragma once
// Keys the game and the text field react to. Back is the platform back key (Escape on a
// desktop); Unknown stands for every other key.

namespace engine {

enum class Key { Unknown, Back, Enter, Backspace, Delete, Tab, Left, Right, Up, Down, Home, End, Space };

} // namespace engine
