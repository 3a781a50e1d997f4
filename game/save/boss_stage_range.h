#pragma once
// The range of the saved boss stage b (the boss fights won). The next fight's boss has the
// health of stage 100 x b + 100, which must stay within 32 bits. The save's field ranges use it.
namespace game {

class BossStageRange {
public:
    // 100 x 21,474,835 + 100 = 2,147,483,600, the last multiple of 100 below 2^31.
    static constexpr int kMax = 21'474'835;
};

} // namespace game
