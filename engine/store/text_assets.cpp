#include "engine/store/text_assets.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/paths.h"

namespace engine {
namespace {

std::map<std::string, std::string, std::less<>>& InMemory() {
    static std::map<std::string, std::string, std::less<>> assets;
    return assets;
}

} // namespace

std::optional<std::string> TextAssets::Load(std::string_view resourcePath) {
    if (auto it = InMemory().find(resourcePath); it != InMemory().end()) return it->second;
    // A resource path never leaves the asset folder: no "..", and no absolute path, which
    // would replace the folder when joined to it.
    if (resourcePath.find("..") != std::string_view::npos || std::filesystem::path(resourcePath).has_root_path())
        return std::nullopt;
    for (const char* extension : {".txt", ".json", ".csv", ".bytes"}) {
        std::ifstream in(Paths::AssetDir() / (std::string(resourcePath) + extension), std::ios::binary);
        if (!in) continue;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    return std::nullopt;
}

void TextAssets::Put(std::string_view resourcePath, std::string text) {
    InMemory().insert_or_assign(std::string(resourcePath), std::move(text));
}

void TextAssets::ClearPut() { InMemory().clear(); }

} // namespace engine
