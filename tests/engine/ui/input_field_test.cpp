/*
 * Drives a text field with simulated taps, keys and input-method events, then checks its stored
 * text, what it displays, and which callbacks fire. Committed text and the open composition are
 * kept apart: the display joins them, while the value, the change callback and the end callback
 * see only what was committed. Events are sent through the fixture's event system, so a field has
 * to be focused by a tap before typing reaches it. The caret tests build on the same setup and
 * compare the caret's quads with the text's own layout.
 */
#include <gmock/gmock.h>

#include "engine/platform/text_input.h"
#include "engine/ui/input_caret.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

struct InputFields : UiFixture {
    InputField* field = nullptr;
    Text* shown = nullptr;
    Image* placeholder = nullptr;
    // The two lists record each callback's argument in order, so a test can check how often an
    // event fired as well as its text.
    std::vector<std::string> ended;
    std::vector<std::string> changed;

    InputFields() {
        Image* background = Box("NameField", canvas, {100, 600, 400, 80});
        // The child must be called \"Text\": the field is never handed its text component and
        // finds it by that name.
        GameObject* text = GameObject::Create("Text", background->gameObject());
        RectTransform::Ensure(text);
        shown = text->AddComponent<Text>();
        shown->SetRaycastTarget(false);
        placeholder = Box("Placeholder", background->gameObject(), {100, 600, 400, 80});
        // The placeholder covers the whole field, and neither it nor the text accepts raycasts, so
        // a tap lands on the background that carries the InputField.
        placeholder->SetRaycastTarget(false);
        field = background->gameObject()->AddComponent<InputField>();
        field->SetPlaceholder(placeholder);
        field->OnEndEdit().AddListener([this](const std::string& t) { ended.push_back(t); });
        field->OnValueChanged().AddListener([this](const std::string& t) { changed.push_back(t); });
        Box("Elsewhere", canvas, {100, 100, 100, 100});
    }
    // Taps the centre of the field's box: 100 + 400 / 2 and 600 + 80 / 2.
    void Focus() { Tap({300, 640}); }
};

TEST_F(InputFields, ATapFocusesAndTurnsPlatformTextInputOn) {
    EXPECT_EQ(field->TextComponent(), shown) << "found by its conventional child name";
    EXPECT_FALSE(field->IsFocused());
    Focus();
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(events.Selected(), field->gameObject());
    EXPECT_TRUE(TextInput::IsActive());
    Send(InputEvent::KeyDown(Key::Enter));
    EXPECT_FALSE(TextInput::IsActive());
}

TEST_F(InputFields, KoreanCompositionIsShownButOnlyCommittedTextCounts) {
    Focus();
    Send(InputEvent::TextComposition("ㅎ"));
    // Each composition event replaces the previous one rather than adding to it, so only the
    // latest syllable is displayed.
    Send(InputEvent::TextComposition("호"));
    EXPECT_EQ(field->GetText(), "");
    EXPECT_EQ(field->CompositionText(), "호");
    EXPECT_EQ(shown->GetText(), "호");
    EXPECT_FALSE(placeholder->IsEnabled()) << "a composition hides the placeholder";
    EXPECT_TRUE(changed.empty());

    Send(InputEvent::TextInput("홍"));
    Send(InputEvent::TextComposition("ㄱ"));
    EXPECT_EQ(field->GetText(), "홍");
    EXPECT_EQ(shown->GetText(), "홍ㄱ");
    // Committing text also closes the open composition. The pending jamo is replaced by the
    // finished syllable, not kept in front of it.
    Send(InputEvent::TextInput("길"));
    Send(InputEvent::TextInput("동"));
    EXPECT_EQ(field->GetText(), "홍길동");
    EXPECT_EQ(field->CompositionText(), "");
    // One change per commit and none for the compositions in between, which is why three syllables
    // give exactly three entries.
    EXPECT_EQ(changed, (std::vector<std::string>{"홍", "홍길", "홍길동"}));
}

TEST_F(InputFields, BackspaceRemovesAWholeSyllableButNotWhileComposing) {
    Focus();
    Send(InputEvent::TextInput("ab홍"));
    // The last syllable takes three bytes in UTF-8, so deleting a single byte would leave a broken
    // sequence behind.
    Send(InputEvent::KeyDown(Key::Backspace));
    EXPECT_EQ(field->GetText(), "ab");
    Send(InputEvent::TextComposition("기"));
    Send(InputEvent::KeyDown(Key::Backspace)); // the IME takes it back to "ㄱ" itself
    EXPECT_EQ(field->GetText(), "ab");
    // An empty composition closes the open one, and from then on Backspace acts on the committed
    // text again.
    Send(InputEvent::TextComposition(""));
    Send(InputEvent::KeyDown(Key::Backspace));
    Send(InputEvent::KeyDown(Key::Backspace));
    // Two characters are left but Backspace is pressed three times: the last press meets an empty
    // text and must do nothing.
    Send(InputEvent::KeyDown(Key::Backspace));
    EXPECT_EQ(field->GetText(), "");
    EXPECT_TRUE(placeholder->IsEnabled());
}

TEST_F(InputFields, TheCharacterLimitCountsUtf16UnitsAndKeepsWholeCharacters) {
    struct Case {
        int limit;
        const char* typed;
        const char* kept;
    };
    // The first two rows type 13 syllables of one UTF-16 unit each, so a limit of 12 drops just
    // the last, although the text is far longer in bytes. The emoji is a surrogate pair: \"ab\"
    // plus the pair makes 4 units, so a limit of 3 leaves it out whole and a limit of 4 keeps it
    // but has no room for the c.
    const Case cases[] = {
        {0, "가나다라마바사아자차카타파", "가나다라마바사아자차카타파"}, // no limit
        {12, "가나다라마바사아자차카타파", "가나다라마바사아자차카타"},
        {3, "ab😀", "ab"},   // the emoji needs two units
        {4, "ab😀c", "ab😀"},
    };
    Focus();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Emptied before the new limit is set, so that neither the limit nor the typing acts on
        // text left from the previous case.
        field->SetText("");
        field->SetCharacterLimit(c.limit);
        Send(InputEvent::TextInput(c.typed));
        EXPECT_EQ(field->GetText(), c.kept);
    }
    // The last case left \"ab\" and the emoji in the field, 4 units in total, so lowering the
    // limit has something to cut.
    field->SetCharacterLimit(2);
    EXPECT_EQ(field->GetText(), "ab") << "a lower limit cuts the text";
}

TEST_F(InputFields, TypedControlCharactersAndBrokenBytesAreDroppedAndMarkupStaysText) {
    Focus();
    Send(InputEvent::TextInput("a\nb\t\x01"));
    // The length is passed explicitly to keep exactly these three bytes. 0xE3 opens a three-byte
    // sequence but only one continuation byte follows, so the fragment goes and the c before it
    // stays.
    Send(InputEvent::TextInput(std::string("c\xE3\x80", 3))); // a sequence cut short
    Send(InputEvent::TextInput("<color=red>x</color>"));
    EXPECT_EQ(field->GetText(), "abc<color=red>x</color>");
    EXPECT_FALSE(shown->SupportRichText());
}

TEST_F(InputFields, EditingEndsOnceOnEnterOrAPressElsewhere) {
    Focus();
    Send(InputEvent::TextInput("ABCDE"));
    Send(InputEvent::KeyDown(Key::Enter));
    EXPECT_EQ(ended, (std::vector<std::string>{"ABCDE"}));
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(events.Selected(), nullptr);
    // Enter also cleared the selection, so this text has no receiver.
    Send(InputEvent::TextInput("ignored"));
    EXPECT_EQ(field->GetText(), "ABCDE") << "typing reaches only a focused field";

    Focus();
    Send(InputEvent::TextComposition("가"));
    // The press elsewhere ends the edit without committing the composition, and the end callback
    // fires again although the text has not changed since the first edit.
    Tap({150, 150});
    EXPECT_EQ(ended, (std::vector<std::string>{"ABCDE", "ABCDE"})) << "the open composition is dropped";
    EXPECT_EQ(shown->GetText(), "ABCDE");

}

TEST_F(InputFields, AFieldDisabledWhileFocusedDropsFocusWithoutEndingTheEdit) {
    Focus();
    Send(InputEvent::TextInput("A"));
    Send(InputEvent::TextComposition("가"));
    // Deactivation must undo the whole focus state: the selection, platform text input and open
    // composition. Otherwise the keyboard could stay on for a hidden field. Text already committed
    // survives.
    field->gameObject()->SetActive(false);
    EXPECT_TRUE(ended.empty()) << "no callback while its panel closes or its scene unloads";
    EXPECT_EQ(events.Selected(), nullptr);
    EXPECT_FALSE(TextInput::IsActive());
    EXPECT_EQ(field->CompositionText(), "");
    field->gameObject()->SetActive(true);
    // Activating the object again does not restore focus, so typing is ignored until the next tap.
    Send(InputEvent::TextInput("B"));
    EXPECT_EQ(field->GetText(), "A") << "not focused any more";
    Focus();
    EXPECT_TRUE(field->IsFocused());
}

// The caret stands after the text and the composition is underlined, both in the text's own
// layout (fixed-width metrics: each character of the default 14-unit font is 7 wide).
struct InputCarets : InputFields {
    InputCaret* caret = nullptr;
    FixedWidthFontMetrics fonts;
    InputCarets() {
        GameObject* object = GameObject::Create("Caret", shown->gameObject());
        RectTransform* rect = RectTransform::Ensure(object);
        // Anchored to the corners of the text's rect with no extra size, the caret object shares
        // that rect, so its quads can be compared directly with positions from the text's layout.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        caret = object->AddComponent<InputCaret>();
        caret->SetField(field);
    }
    // Builds the caret's mesh afresh and reduces each part to its bounding box. An empty result
    // means nothing is drawn at this moment, either because the field is not edited or because the
    // caret is in the dark half of its blink.
    std::vector<Rect> Quads() {
        UiMesh mesh;
        caret->PopulateMesh(mesh, fonts);
        std::vector<Rect> quads;
        for (std::size_t i = 0; i < mesh.PartCount(); ++i) {
            const std::vector<Vertex>& v = mesh.Part(i).vertices;
            float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
            for (const Vertex& vertex : v) {
                minX = std::min(minX, vertex.position.x), maxX = std::max(maxX, vertex.position.x);
                minY = std::min(minY, vertex.position.y), maxY = std::max(maxY, vertex.position.y);
            }
            quads.push_back({minX, minY, maxX - minX, maxY - minY});
        }
        return quads;
    }
    // The caret quads over one blink period, frame by frame.
    int FramesWithCaret() {
        int visible = 0;
        // Each pass samples before advancing the frame, so the first sample is the current state
        // and 60 samples are taken in all.
        for (int frame = 0; frame < 60; ++frame, Frame()) visible += Quads().empty() ? 0 : 1;
        return visible;
    }
};

TEST_F(InputCarets, CompositionIsUnderlinedAndTheCaretFollowsTheText) {
    EXPECT_TRUE(Quads().empty()) << "nothing while the field is not edited";
    Focus();
    Send(InputEvent::TextInput("ab"));
    Send(InputEvent::TextComposition("한"));
    const LaidOutRun run = shown->Layout(fonts).runs.back();
    // The run holds the composition as well as the committed text, so its right edge lies after
    // three characters. The underline therefore starts one 7-unit character before it.
    const float end = run.rect.x + run.rect.width;
    const std::vector<Rect> composing = Quads();
    ASSERT_EQ(composing.size(), 2u) << "underline and a solid caret while composing";
    EXPECT_FLOAT_EQ(composing[0].x, end - 7);
    EXPECT_FLOAT_EQ(composing[0].width, 7);
    EXPECT_FLOAT_EQ(composing[0].y, run.rect.y) << "under the line";
    EXPECT_FLOAT_EQ(composing[1].x, end);
    EXPECT_GT(composing[1].height, composing[1].width);

    // Commits the same syllable that was being composed. The displayed text keeps its width, so
    // the end measured earlier is still the right place for the caret.
    Send(InputEvent::TextInput("한"));
    const int blinking = FramesWithCaret();
    // The bounds allow for a caret lit for roughly half of the 60 frames, wherever in the blink
    // the count begins.
    EXPECT_GT(blinking, 20);
    EXPECT_LT(blinking, 40) << "the caret blinks once the composition is committed";
    for (const Rect& quad : Quads()) EXPECT_FLOAT_EQ(quad.x, end) << "no underline without a composition";

    Send(InputEvent::KeyDown(Key::Enter));
    EXPECT_TRUE(Quads().empty());
}

TEST_F(InputCarets, AnEmptyFieldShowsTheCaretAtItsStart) {
    Focus();
    // With left alignment the start of an empty text is the left edge of its rect, which gives the
    // caret a known x.
    shown->SetAlignment(TextAnchor::MiddleLeft);
    bool seen = false;
    // The caret may be dark on a given frame, so this looks through up to 60 frames and stops at
    // the first one that shows it.
    for (int frame = 0; frame < 60 && !seen; ++frame, Frame()) {
        for (const Rect& quad : Quads()) {
            seen = true;
            EXPECT_FLOAT_EQ(quad.x, shown->GetRectTransform()->GetRect().x);
        }
    }
    EXPECT_TRUE(seen);
}

} // namespace
