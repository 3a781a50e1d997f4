/*
 * Checks that a text component turns its settings into mesh parts, one per run, and that an
 * outline adds tinted copies in the draw list. Drawn refills the shared mesh and returns the
 * strings of its parts, so vertex checks after it read the latest drawing. The outline test goes
 * further, through BuildDrawList and its commands.
 */
#include <gtest/gtest.h>

#include "../render/render_fixture.h"
#include "engine/render/render_system.h"
#include "engine/ui/outline.h"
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
    // Markup replaces the colour channels, but its alpha is multiplied by the graphic's: 1 * 0.5.
    EXPECT_EQ(mesh.Part(1).vertices[0].color, (Color{0, 0, 0, 0.5f}));
    EXPECT_EQ(mesh.Part(1).texture.text->pixelSize, 20);
    EXPECT_EQ(text->VisibleCharacterCount(), 4);
    EXPECT_EQ(text->PlainText(), "내 무기");

    text->SetSupportRichText(false);
    // With the tags written out the line no longer fits 200 units; overflow keeps it in one run.
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"내 <color=#000000>무기</color>"}));
}

TEST_F(Texts, TheLayoutFollowsTextLimitAndRectChanges) {
    text->SetFontSize(10); // 5 units a character: 40 characters a line in 200 units
    text->SetText("abc def");
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"abc def"}));
    // Drawing after each change shows that the earlier layout is not used again.
    text->SetText("abc");
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"abc"}));
    text->SetText("abc def");
    text->SetMaxVisibleCharacters(2);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"ab"}));
    text->SetMaxVisibleCharacters(-1);
    // "abc def" is 32.5 units and must break at 20, where "abc" with 15 fits.
    text->GetComponent<RectTransform>()->SetSizeDelta({20, 50});
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"abc", "def"})) << "a narrower rect wraps";
    text->SetAlpha(0);
    EXPECT_TRUE(Drawn().empty()) << "an invisible text draws nothing";
}

TEST_F(Texts, AnOutlineDrawsFourTintedCopiesBehindEveryRun) {
    text->SetFontSize(20);
    text->SetText("a <color=#FF0000>b</color>");
    text->SetAlpha(0.5f);
    auto* outline = text->gameObject()->AddComponent<Outline>();
    outline->SetEffectColor({0, 0, 1, 1});
    outline->SetDistance({2, 3});

    DrawList list;
    RenderSystem::BuildDrawList(world, fonts, list);
    const auto& commands = list.Commands();
    ASSERT_EQ(commands.size(), 11u) << "the clear, eight copies, two runs";
    auto firstVertex = [&](std::size_t i) { return list.Vertices()[commands[i].firstVertex]; };
    // Command 0 is the clear, copy k takes commands 1 + 2k and 2 + 2k, and the originals are 9 and
    // 10, so the offsets are measured from command 9.
    const Vec2 original = firstVertex(9).position;
    const Vec2 expected[] = {{2, -3}, {2, 3}, {-2, -3}, {-2, 3}}; // target pixels: y down
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(firstVertex(1 + 2 * k).position, original + expected[k]) << "copy " << k;
        EXPECT_EQ(firstVertex(1 + 2 * k).color, (Color{0, 0, 1, 0.5f})) << "the effect colour at the text's alpha";
        EXPECT_EQ(commands[2 + 2 * k].texture.text->utf8, "b");
    }
    EXPECT_EQ(firstVertex(10).color, (Color{1, 0, 0, 0.5f})) << "the originals come last, untouched";
}

} // namespace
