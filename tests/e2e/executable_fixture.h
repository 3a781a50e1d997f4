#pragma once
// Runs the game executable itself as a child process on a scratch data folder, with the
// shipped assets and the update check switched off; scripted runs are headless with a fixed
// step, seed and clock. Taps are aimed with the scene data of a session in this process.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "tests/e2e/e2e_fixture.h"

namespace e2e {

struct Outcome {
    int exitCode = -1;
    std::string output; // stdout and stderr
};

inline std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

class ExecutableTest : public E2eTest {
protected:
    void SetUp() override {
        E2eTest::SetUp();
        MakeOfflineAssets();
    }

    // The shipped assets with the update check switched off, so no run asks the network.
    void MakeOfflineAssets() {
        const std::filesystem::path shipped = IDLEMERGE_ASSET_DIR;
        std::filesystem::create_directories(assets / "Settings");
        for (const auto& entry : std::filesystem::directory_iterator(shipped))
            if (entry.path().filename() != "Settings") std::filesystem::create_directory_symlink(entry.path(), assets / entry.path().filename());
        std::ofstream(assets / "Settings" / "app_settings.json") << R"({"isTestMode": true})";
    }

    Outcome Run(const std::string& environment, const std::string& arguments) {
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER IDLEMERGE_ASSETS=" + Quoted(assets) +
                                    " " + environment + " " + Quoted(IDLEMERGE_EXECUTABLE) + " --data-dir " +
                                    Quoted(data) + " " + arguments + " 2>&1";
        Outcome outcome;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return outcome;
        char buffer[4096];
        while (std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) outcome.output.append(buffer, read);
        const int status = ::pclose(pipe);
        outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return outcome;
    }
    // A headless scripted run with a fixed step, seed and clock.
    Outcome RunScript(const std::string& name, const std::string& script, const std::string& clock = "2026-12-23T09:00:00") {
        const std::filesystem::path file = folder / (name + ".txt");
        std::ofstream(file) << script;
        return Run("", "--headless --step 0.0166667 --seed 7 --clock " + clock + " --script " + Quoted(file));
    }

    // "tap X Y" on the middle of the named object of the scene in this process.
    std::string TapOn(std::string_view path) {
        const engine::GameObject* object = Game().Find(path);
        if (!object) {
            ADD_FAILURE() << path;
            return "";
        }
        const engine::Vec2 centre =
            engine::Screen::ToTarget(object->GetComponent<engine::RectTransform>()->ScreenRect().Center());
        return "tap " + std::to_string(static_cast<int>(centre.x)) + " " + std::to_string(static_cast<int>(centre.y)) + "\n";
    }

    std::string Log() const {
        std::ifstream in(data / "idlemerge.log");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path assets = folder / "assets";
    std::filesystem::path data = folder / "data";
};

} // namespace e2e
