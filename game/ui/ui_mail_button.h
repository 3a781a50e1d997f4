#pragma once
// The mail button: the character's letters, four lists of String-table texts (tutorial hints
// and one list per mood), filled when the button starts. A tap opens the next letter: the
// tutorial hints in order (the count read is a stored preference), then a letter of a mood.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Text;
}

namespace game {

class UIMailButton : public engine::Component {
public:
    enum class MessageState { Smile = 0, Shy = 1, Sad = 2, Max = 3 };
    static constexpr int kMessagesPerList = 10;
    // How many tutorial letters have been read.
    static constexpr const char* kTutorialReadKey = "MailTutorialRead";

    // Opens the letter panel with the next letter.
    void OnClick();
    void Close();
    // The next letter's text (and counts a tutorial letter as read).
    std::string NextLetter();

    const std::vector<std::string>& TutorialMessages() const { return _listTutorialMessage; }
    const std::vector<std::string>& Messages(MessageState mood) const;

    engine::Handle<engine::GameObject> _letter;
    engine::Handle<engine::Text> _letterText;

protected:
    void Start() override;

private:
    std::vector<std::string> _listTutorialMessage;
    std::vector<std::string> _listSmileMessage;
    std::vector<std::string> _listShyMessage;
    std::vector<std::string> _listSadMessage;
};

} // namespace game
