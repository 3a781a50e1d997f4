/*
 * Carries a save in and out as text. Show displays the current code and Copy puts it on the
 * clipboard; Load reads the code in the field and asks for confirmation, and only a yes reaches
 * Import. The parsed contents travel from Load to Import inside the question's callback. Progress
 * that is only in memory is checked in both, since it may change while the question is open. A
 * finished import reloads the "Main" scene.
 */
#include "game/ui/ui_save_code_popup.h"

#include <functional>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/clipboard.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"
#include "game/frame/util_string.h"
#include "game/save/save_data.h"
#include "game/ui/ui_common_popup.h"
#include "game/ui/ui_common_popup2.h"
#include "game/ui/ui_unsaved_notice.h"

namespace game {
namespace {

void Tell(const std::string& text, std::function<void()> then = nullptr) {
    // `then` is handed to the popup along with the text, so without a popup neither takes effect.
    if (UICommonPopup2* popup = UICommonPopup2::instance()) popup->ShowOKPopup(text, "", std::move(then), false);
}

// Broken into lines so it fits the window; the reader skips the line feeds.
std::string InLines(const std::string& code, std::size_t width) {
    std::string lines;
    // Ten characters at width 4 become lines of 4, 4 and 2, with no feed at either end. The width
    // must be above 0 or the loop would not advance; an empty code gives an empty text.
    for (std::size_t at = 0; at < code.size(); at += width) {
        if (at > 0) lines.push_back('\n');
        lines.append(code, at, width);
    }
    return lines;
}

} // namespace

void UISaveCodePopup::Awake() {
    _instance = this;
    if (engine::GameObject* root = _thisObj.Get()) root->SetActive(false);
}

void UISaveCodePopup::Show() {
    const SaveData* save = SaveData::instance();
    _shownCode = save ? save->GetSaveCode() : std::string();
    if (engine::Text* code = _code.Get()) code->SetText(InLines(_shownCode, kCharactersPerLine));
    if (engine::InputField* field = _field.Get()) field->SetText("");
    if (engine::GameObject* root = _thisObj.Get()) root->SetActive(true);
}

void UISaveCodePopup::Close() {
    if (engine::GameObject* root = _thisObj.Get()) root->SetActive(false);
}

void UISaveCodePopup::Copy() {
    // Copies the code as kept by Show, without the line feeds put in for display.
    engine::Clipboard::SetText(_shownCode);
    Tell(GameDataManager::Localized("SaveCode_Copied"));
}

void UISaveCodePopup::Paste() {
    if (engine::InputField* field = _field.Get()) field->SetText(engine::Clipboard::Text());
}

void UISaveCodePopup::Load() {
    const engine::InputField* field = _field.Get();
    // Shared ownership keeps the contents alive for the answer, which can come after Load has
    // returned.
    auto contents = std::make_shared<SaveCode::Contents>();
    // The code is parsed before anything else happens, so a refused one leaves the save untouched.
    // A missing field reads as empty text.
    if (engine::Status read = SaveData::ReadSaveCode(field ? field->GetText() : "", *contents); !read) {
        Tell(Util_String::Format(GameDataManager::Localized("SaveCode_Refused"), {read.Message()}));
        return;
    }
    UICommonPopup* ask = UICommonPopup::instance();
    SaveData* save = SaveData::instance();
    if (!ask || !save) return;
    // The backup made before the import holds what is stored, so progress kept only in memory
    // would be gone: saved now if it can be, else the question says so.
    if (save->UnsavedSince()) (void)save->SaveUnsaved();
    // Asked again after the attempt above: a successful save clears it and the plain question is
    // used. Its presence is also passed on as `warned`.
    const std::optional<engine::DateTime> unsaved = save->UnsavedSince();
    const std::string stage = std::to_string(contents->save.state.Stage);
    const std::string gold = std::to_string(contents->save.state.GoldCount());
    const std::string question =
        unsaved ? Util_String::Format(GameDataManager::Localized("SaveCode_ConfirmUnsaved"),
                                      {contents->name, stage, gold, UIUnsavedNotice::ClockText(*unsaved)})
                : Util_String::Format(GameDataManager::Localized("SaveCode_Confirm"), {contents->name, stage, gold});
    ask->ShowYesOrNoPopup(question, "", "", [contents, warned = unsaved.has_value()] { Import(*contents, warned); }, false);
}

// Saving is tried once more only if the player was not warned and something is unsaved; only a
// failure of that attempt stops the import.
void UISaveCodePopup::Import(const SaveCode::Contents& contents, bool warnedOfUnsaved) {
    SaveData* save = SaveData::instance();
    if (!save) return;
    // Progress that stopped being saved while the question was open was not in it: ask again.
    if (!warnedOfUnsaved && save->UnsavedSince() && !save->SaveUnsaved()) {
        Tell(Util_String::Format(GameDataManager::Localized("SaveCode_UnsavedMeanwhile"), {UIUnsavedNotice::ClockText(*save->UnsavedSince())}));
        // Nothing is imported here; pressing Load again asks the question anew, this time with the
        // unsaved progress in it.
        return;
    }
    if (engine::Status imported = save->ImportSaveCode(contents); !imported) {
        Tell(Util_String::Format(GameDataManager::Localized("SaveCode_Refused"), {imported.Message()}));
        return;
    }
    // Every screen starts again from the loaded state.
    Tell(GameDataManager::Localized("SaveCode_Imported"), [] { engine::SceneManager::LoadScene("Main"); });
}

} // namespace game
