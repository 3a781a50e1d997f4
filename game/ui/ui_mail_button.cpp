/*
 * Picks a letter for each click and shows it. Start loads the texts into lists; NextLetter first
 * goes through the tutorial letters in order, using a stored counter, and afterwards draws at
 * random.
 */
#include "game/ui/ui_mail_button.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/store/preferences.h"
#include "engine/store/stores.h"
#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"
#include "game/ui/popup_close.h"

namespace game {
namespace {

void Fill(std::vector<std::string>& list, const char* mood) {
    for (int i = 1; i <= UIMailButton::kMessagesPerList; ++i) {
        // Numbers have at least two digits: 7 gives "MAIL_SMILE_MESSAGE_07".
        const std::string number = (i < 10 ? "0" : "") + std::to_string(i);
        list.push_back(GameDataManager::instance()->GetStringData(std::string("MAIL_") + mood + "_MESSAGE_" + number));
    }
}

} // namespace

// Fill appends, so running this twice would double the lists.
void UIMailButton::Start() {
    Fill(_listSmileMessage, "SMILE");
    Fill(_listShyMessage, "SHY");
    Fill(_listSadMessage, "SAD");
    Fill(_listTutorialMessage, "TUTORIAL");
}

const std::vector<std::string>& UIMailButton::Messages(MessageState mood) const {
    switch (mood) {
    case MessageState::Shy: return _listShyMessage;
    case MessageState::Sad: return _listSadMessage;
    // Max is only the number of moods; it shares Smile's list so that every value returns one.
    case MessageState::Smile:
    case MessageState::Max: break;
    }
    return _listSmileMessage;
}

std::string UIMailButton::NextLetter() {
    const int read = engine::Stores::Prefs().GetInt(kTutorialReadKey);
    // A counter of 2 returns the third letter and stores 3. A value outside the list goes on to
    // the random letters.
    if (read >= 0 && read < static_cast<int>(_listTutorialMessage.size())) {
        // A failed write is only logged, and the player still gets the letter.
        if (engine::Status stored = engine::Stores::Prefs().SetInt(kTutorialReadKey, read + 1); !stored)
            engine::Log::Error("mail: the read letter is not stored: " + stored.Message());
        return _listTutorialMessage[static_cast<std::size_t>(read)];
    }
    // The mood is drawn first, then a letter within it.
    const auto& moods = Messages(static_cast<MessageState>(engine::Random::Below(static_cast<int>(MessageState::Max))));
    return moods.empty() ? std::string() : moods[static_cast<std::size_t>(engine::Random::Below(static_cast<int>(moods.size())))];
}

void UIMailButton::OnClick() {
    if (engine::Text* text = _letterText.Get()) text->SetText(NextLetter());
    if (engine::GameObject* letter = _letter.Get()) letter->SetActive(true);
}

void UIMailButton::Close() { PopupClose::Run(*this, _letter.Get()); }

} // namespace game
