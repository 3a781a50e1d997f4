#include <gtest/gtest.h>

#include <string>

#include "game/frame/korean_particle.h"
#include "game/frame/util_string.h"

namespace game {
namespace {

// Each word with the five particles as a Korean reader says them after it.
TEST(KoreanParticle, ChoosesTheFormFromTheLastSound) {
    struct Case { const char* word; const char* topic; const char* subject; const char* object; const char* with; const char* toward; };
    const Case cases[] = {
        // Hangul: vowel, ㄹ, other final consonants
        {"철수", "는", "가", "를", "와", "로"},
        {"하늘", "은", "이", "을", "과", "로"}, // ㄹ: 로, not 으로
        {"민준", "은", "이", "을", "과", "으로"},
        {"용사님", "은", "이", "을", "과", "으로"},
        {"ㅋ", "은", "이", "을", "과", "으로"},
        // Latin names as they are transliterated, capitals by letter names
        {"Alice", "는", "가", "를", "와", "로"},
        {"Tom", "은", "이", "을", "과", "으로"},
        {"Young", "은", "이", "을", "과", "으로"},
        {"Jack", "은", "이", "을", "과", "으로"},
        {"Bill", "은", "이", "을", "과", "로"},
        {"Peter", "는", "가", "를", "와", "로"},
        {"HP", "는", "가", "를", "와", "로"},
        {"XL", "은", "이", "을", "과", "로"},
        // Digits as Korean numbers, with the currency short forms
        {"1", "은", "이", "을", "과", "로"},      // 일
        {"2", "는", "가", "를", "와", "로"},      // 이
        {"3", "은", "이", "을", "과", "으로"},    // 삼
        {"0", "은", "이", "을", "과", "으로"},    // 영
        {"10", "은", "이", "을", "과", "으로"},   // 십
        {"1000", "은", "이", "을", "과", "으로"}, // 천
        {"20000", "은", "이", "을", "과", "으로"}, // 이만
        {"12", "는", "가", "를", "와", "로"},     // 십이
        {"17", "은", "이", "을", "과", "로"},     // 십칠
        {"1.5", "는", "가", "를", "와", "로"},    // 일 점 오
        {"10K", "는", "가", "를", "와", "로"},    // 케이
        {"10M", "은", "이", "을", "과", "으로"},  // 엠
        // Markup, spaces and brackets are not read
        {"<color=#000000>하늘</color>", "은", "이", "을", "과", "로"},
        {"무기(+3) ", "은", "이", "을", "과", "으로"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KoreanParticle::Choose(c.word, "은(는)"), c.topic) << c.word;
        EXPECT_EQ(KoreanParticle::Choose(c.word, "이(가)"), c.subject) << c.word;
        EXPECT_EQ(KoreanParticle::Choose(c.word, "을(를)"), c.object) << c.word;
        EXPECT_EQ(KoreanParticle::Choose(c.word, "와(과)"), c.with) << c.word;
        EXPECT_EQ(KoreanParticle::Choose(c.word, "(으)로"), c.toward) << c.word;
    }
}

TEST(KoreanParticle, UnreadableEndingsKeepTheMarker) {
    for (const char* word : {"😀", "", "...", "漢"}) {
        EXPECT_EQ(KoreanParticle::Choose(word, "을(를)"), "을(를)") << word;
        EXPECT_EQ(KoreanParticle::Choose(word, "(으)로"), "(으)로") << word;
    }
    // Either order of a pair is a marker; a lone particle is not.
    EXPECT_EQ(KoreanParticle::Choose("철수", "는(은) 간다"), "는");
    EXPECT_EQ(KoreanParticle::MarkerLength("를 샀다"), 0u);
    EXPECT_EQ(KoreanParticle::MarkerLength("을(를) 샀다"), std::string("을(를)").size());
}

TEST(KoreanParticle, TheFormatterResolvesMarkersAfterValuesOnly) {
    EXPECT_EQ(Util_String::Format("{0}을(를) 구매할까요?", {"검"}), "검을 구매할까요?");
    EXPECT_EQ(Util_String::Format("젬 {1}개로 {0}을(를) 구매할까요?", {"활", "30"}), "젬 30개로 활을 구매할까요?");
    EXPECT_EQ(Util_String::Format("{0}은(는) {1}(으)로 갔다", {"하늘", "서울"}), "하늘은 서울로 갔다");
    // A marker without a value before it, or after an unfilled placeholder, stays as written.
    EXPECT_EQ(Util_String::Format("이름은(는) {0}", {"철수"}), "이름은(는) 철수");
    EXPECT_EQ(Util_String::Format("{2}을(를)", {"철수"}), "{2}을(를)");
}

} // namespace
} // namespace game
