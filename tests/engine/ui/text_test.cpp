#include <gtest/gtest.h>

#include "../render/render_fixture.h"
#include "engine/ui/text.h"

using namespace engine;
using namespace engine::testing;

namespace {

struct Texts : RenderFixture {
    GameObject* canvas = MakeCanvas("Canvas");
    Text* text = Ui("Label", canvas, Layout().Size({200, 50}))->AddComponent<Text>();
    UiMesh mesh;

    std::vector<std::string> Drawn() {
        mesh.Clear();
        text->PopulateMesh(mesh, fonts);
        std::vector<std::string> runs;
        for (std::size_t i = 0; i < mesh.PartCount(); ++i) runs.push_back(mesh.Part(i).texture.text->utf8);
        return runs;
    }
};

TEST_F(Texts, MarkupColoursReplaceTheTintAndFadeWithTheGraphic) {
    text->SetFontSize(20);
    text->SetText("내 <color=#000000>무기</color>");
    text->SetColor({1, 1, 1, 0.5f});
    ASSERT_EQ(Drawn(), (std::vector<std::string>{"내 ", "무기"}));
    EXPECT_EQ(mesh.Part(0).vertices[0].color, (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(mesh.Part(1).vertices[0].color, (Color{0, 0, 0, 0.5f}));
    EXPECT_EQ(mesh.Part(1).texture.text->pixelSize, 20);
    EXPECT_EQ(text->VisibleCharacterCount(), 4);
    EXPECT_EQ(text->PlainText(), "내 무기");

    text->SetSupportRichText(false);
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"내 <color=#000000>무기</color>"}));
}

TEST_F(Texts, TheLayoutFollowsTextLimitAndRectChanges) {
    text->SetFontSize(10); // 5 units a character: 40 characters a line in 200 units
    text->SetText("abc def");
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"abc def"}));
    text->SetText("abc");
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"abc"}));
    text->SetText("abc def");
    text->SetMaxVisibleCharacters(2);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"ab"}));
    text->SetMaxVisibleCharacters(-1);
    text->GetComponent<RectTransform>()->SetSizeDelta({20, 50});
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"abc", "def"})) << "a narrower rect wraps";
    text->SetAlpha(0);
    EXPECT_TRUE(Drawn().empty()) << "an invisible text draws nothing";
}

} // namespace
