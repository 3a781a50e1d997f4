// The game executable: parses the command line, opens the stores and runs the frame loop.
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/game_loop.h"
#include "app/options.h"
#include "app/save_transfer.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/world.h"
#include "engine/script/script.h"
#include "engine/store/stores.h"
#include "game/autoplay/autoplayer.h"
#include "game/data/game_data_manager.h"
#include "game/frame/app_settings.h"
#include "game/frame/platform_services.h"
#include "game/save/save_data.h"
#include "game/save/save_recovery.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/main_scene.h"
#include "game/scenes/recovery_scene.h"
#include "game/scenes/startup_art.h"
#include "game/ui/ui_frame_rate.h"
#include "game/ui/ui_quiet_when_minimized.h"

namespace {

// Frames between the store-page request and its reply in a fixed-step run.
constexpr int kReplyFrames = 30;
constexpr int kWindowIconSize = 128;

// With a fixed step a run replays identically whatever the network does: a scripted run makes
// no store-page check unless asked for, and a reply arrives at a frame the game decides.
void MakeReplayable(const AppOptions& options) {
    if (options.script && !options.versionCheck) {
        game::AppSettings settings = game::AppSettings::Instance();
        settings.isTestMode = true;
        game::AppSettings::Install(std::move(settings));
    }
    if (options.step) game::PlatformServices::Instance().Http().SetLockstep(kReplyFrames);
}

// Progress that could not be written by the end of the run is tried once more; what still
// fails is said on stderr and makes the exit code 3.
int ReportUnsaved() {
    game::SaveData* save = game::SaveData::instance();
    if (save == nullptr || !save->UnsavedSince() || save->SaveUnsaved()) return 0;
    std::fprintf(stderr, "idlemerge: progress since %s could not be saved: %s\n",
                 save->UnsavedSince()->ToIsoString().c_str(),
                 save->UnsavedBecause() == game::SaveData::UnsavedCause::DiskFull ? "the disk is full"
                                                                                : "the save file cannot be written");
    return 3;
}

} // namespace

int main(int argc, char** argv) {
    // A file-size limit (a quota) makes a write fail, which the game answers like a full disk,
    // instead of killing the program with the progress in memory.
    std::signal(SIGXFSZ, SIG_IGN);
    const ParsedOptions parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr, "idlemerge: %s (see --help)\n", parsed.error.c_str());
        return 2;
    }
    AppOptions options = *parsed.options;
    if (options.autoplay && !options.step) options.step = game::Autoplayer::kStep;
    if (options.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::puts(VersionText().c_str());
        return 0;
    }
    // A script that cannot be read is a bad value like any other: said before anything starts.
    std::optional<engine::Script> script;
    if (options.script) {
        engine::Result<engine::Script> loaded = engine::Script::Load(*options.script);
        if (!loaded) {
            std::fprintf(stderr, "idlemerge: %s\n", loaded.Message().c_str());
            return 2;
        }
        script = std::move(loaded.Value());
    }
    if (options.dataDir) engine::Paths::SetDataDir(*options.dataDir);
    if (engine::Status made = engine::Paths::EnsureDataDir(); !made) {
        std::fprintf(stderr, "idlemerge: %s\n", made.Message().c_str());
        return 1;
    }
    engine::Log::SetFile(engine::Paths::DataDir() / "idlemerge.log");
    if (options.clock) engine::Clock::SetFixed(*options.clock);
    // The autoplayer's nights away move the wall clock, so it runs on a fixed one.
    else if (options.autoplay) engine::Clock::SetFixed(engine::Clock::Now());
    if (options.restoreBackup) {
        std::string done;
        if (engine::Status restored =
                game::SaveRecovery::RestoreNewest(engine::Paths::DataDir(), engine::Clock::Now(), done);
            !restored) {
            std::fprintf(stderr, "idlemerge: %s\n", restored.Message().c_str());
            return 1;
        }
        engine::Log::Info(done);
        std::fprintf(stderr, "idlemerge: %s\n", done.c_str());
    }
    // A damaged or lost save is never overwritten: the player is told how to get it back, in
    // the window (or a scripted run) with an offer to restore the newest intact backup.
    std::optional<game::SaveRecovery::Offer> recovery;
    if (engine::Status opened = engine::Stores::Open(engine::Paths::DataDir()); !opened) {
        if (!engine::Stores::SaveFileRefused()) {
            std::fprintf(stderr, "idlemerge: %s\n", opened.Message().c_str());
            return 1;
        }
        recovery = game::SaveRecovery::Examine(engine::Paths::DataDir(), opened.Message());
        // Headless without a script nobody could answer, and a transfer has no save to work on.
        const bool answerable = (!options.headless || options.script) && !options.exportSave && !options.importSave;
        if (!answerable) {
            std::fprintf(stderr, "idlemerge: %s\n", game::SaveRecovery::Explain(*recovery).c_str());
            return 1;
        }
    }
    // A broken table stops the start here, naming its file and line, before any scene
    // relies on it (the recovery offer speaks through the String table too).
    if (engine::Status data = game::GameDataManager::Create(); !data) {
        std::fprintf(stderr, "idlemerge: %s\n", data.Message().c_str());
        engine::Stores::Close();
        return 1;
    }
    if (options.exportSave || options.importSave) {
        const int transferred = options.exportSave ? SaveTransfer::Export(*options.exportSave)
                                                   : SaveTransfer::Import(*options.importSave, stdin);
        engine::Stores::Close();
        return transferred;
    }
    MakeReplayable(options);
    if (options.seed) engine::Random::Seed(*options.seed);

    int code = 0;
    {
        engine::World world;
        engine::Log::Info("Idle Merge started");
        engine::Log::Info("assets from " + engine::Paths::AssetDir().string());
        GameLoop loop(world, options);
        std::optional<game::Autoplayer> autoplayer;
        if (options.autoplay) {
            autoplayer.emplace(*game::ParseAutoplayPolicy(*options.autoplay));
            if (options.report) {
                if (engine::Status opened = autoplayer->OpenReport(*options.report); !opened) {
                    std::fprintf(stderr, "idlemerge: %s\n", opened.Message().c_str());
                    engine::Stores::Close();
                    return 2;
                }
            }
            loop.SetAfterFrame([&autoplayer](double step) { return autoplayer->Tick(step); });
            // Nothing is drawn without a screen: the skeletons' frames need no pictures.
            if (options.headless && options.screenshots.empty()) engine::SkeletonAnimation::SetPresenting(false);
        }
        if (script) loop.SetScript(std::move(*script));
        loop.SetWindowIcon(game::StartupArt::Icon(kWindowIconSize));
        // The preference is in the stores, which a recovery offer runs without.
        loop.SetQuietWhenMinimized([] { return engine::Stores::IsOpen() && game::UIQuietWhenMinimized::IsOn(); });
        const auto firstScene = [&options] {
            game::UIFrameRate::Apply();
            if (options.startScene) return game::StartInScene(*options.startScene);
            if (options.autoplay) return game::StartInScene(std::string(game::MainScene::kName));
            engine::SceneManager::LoadScene(game::kFirstScene);
            return engine::Status::Ok();
        };
        loop.SetStartUp([&recovery, firstScene] {
            game::RegisterGameScenes();
            if (!recovery) return firstScene();
            game::RecoveryScene::Show(std::move(*recovery), firstScene);
            return engine::Status::Ok();
        });
        code = loop.Run();
        // Declined, or never answered: the game did not start and the save is as it was.
        if (!engine::Stores::IsOpen() && code == 0) code = 1;
        if (autoplayer && options.report && code == 0) {
            if (engine::Status written = autoplayer->Finish(); !written) {
                std::fprintf(stderr, "idlemerge: %s\n", written.Message().c_str());
                code = 1;
            }
        }
        if (const int unsaved = ReportUnsaved(); unsaved != 0 && code == 0) code = unsaved;
    }
    engine::Stores::Close();
    return code;
}
