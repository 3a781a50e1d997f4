#pragma once
// Korean particles after a name or a value. The String table writes a particle that follows a
// placeholder as a marker with both forms, "{0}을(를)", and the form is chosen from how the
// word's last syllable ends: with a vowel, with ㄹ (which takes 로, not 으로) or with another
// final consonant. Markers: 은(는), 이(가), 을(를), 와(과) (either order) and (으)로.
#include <cstddef>
#include <string>
#include <string_view>

namespace game {

class KoreanParticle {
public:
    enum class Ending { Vowel, Rieul, Consonant, Unknown };

    // How the word is read at its end. Hangul by its final consonant; digits as Korean numbers
    // (1 일, 10 십, 10000 만); Latin words by common transliteration (-l ㄹ, -m -n -ng -ck a
    // consonant, else a vowel) and capitals or single letters by their names (L 엘, M 엠, K 케이).
    // Trailing rich-text tags, spaces and punctuation are skipped. Unknown for anything else.
    static Ending LastSound(std::string_view word);

    // Byte length of the marker that starts `text`, 0 when there is none.
    static std::size_t MarkerLength(std::string_view text);

    // The form of the marker at the start of `marker` for `word`; the marker as written when the
    // word's ending is unknown. `marker` must start with a marker (MarkerLength > 0).
    static std::string_view Choose(std::string_view word, std::string_view marker);

    // The word followed by the chosen form ("하늘" + "을(를)" gives "하늘을").
    static std::string Attach(std::string_view word, std::string_view marker);
};

} // namespace game
