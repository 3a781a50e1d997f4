#pragma once
// Text assets by resource path without extension ("DataTable/Weapon_Data_Tbl"), read from
// files under the asset folder. Tests may place in-memory assets in front of the files.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TextAssets {
public:
    // The asset's whole text, or nothing when no file with a known extension (.txt, .json,
    // .csv, .bytes) exists under the asset folder at that path.
    static std::optional<std::string> Load(std::string_view resourcePath);

    // In-memory assets win over files; for fixtures.
    static void Put(std::string_view resourcePath, std::string text);
    static void ClearPut();
};

} // namespace engine
