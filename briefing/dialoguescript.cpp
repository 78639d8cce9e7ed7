// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "briefing/dialoguescript.h"

namespace {
// Shown as they stand in the portrait window's label. The prefix inside each line's text is typed
// out separately, so a renamed speaker must be changed there too.
constexpr const char16_t *Vessarin = u"베사린";
constexpr const char16_t *Orvane = u"오르베인";
constexpr const char16_t *Tavrion = u"타브리온";
constexpr const char16_t *Morvath = u"모르바스";

// Backslashes are escaped, so the path holds one; the floor benchmark turns it into a slash before
// opening the file.
constexpr const char16_t *VessarinPortrait = u"picture\\vessarin.bmp";
constexpr const char16_t *OrvanePortrait = u"picture\\orvane.bmp";
constexpr const char16_t *TavrionPortrait = u"picture\\tavrion.bmp";
constexpr const char16_t *MorvathPortrait = u"picture\\morvath.bmp";
} // namespace

// The index is the briefing's step: loading shows row 0, then ten clicks show rows 1 to 10, and
// row 10 also opens the command panel. Too many rows fail to compile, but too few leave null
// pointers at the end, so ScriptRows must change with the list. Adjacent literals join with
// nothing between them, hence the space ending each piece. Form1 recognises a line by comparing
// the whole text, so the first and last must stay unique.
const std::array<ScriptRow, ScriptRows> DialogueScript = {{
    {OrvanePortrait, Orvane,
     u"오르베인:주군, 이벨라의 마지막 방패였던 위대한 영웅께서 끝내 전장에서 쓰러지셨습니다. "
     u"그분의 고귀한 희생에도 불구하고 적들은 여전히 우리의 들판을 불태우고 마을을 짓밟으며 "
     u"이 땅을 무참히 유린하고 있습니다. 이제 우리를 지켜 줄 이는 이 세상 어디에도 남지 "
     u"않았습니다. 영웅을 애도할 겨를조차 없이, 지금부터는 오직 우리 자신의 힘만으로 "
     u"살아남아야 합니다."},
    {VessarinPortrait, Vessarin,
     u"베사린:오르베인 공의 말씀이 옳습니다. 적들은 이 땅을 남김없이 빼앗기 전에는 결코 "
     u"공격을 멈추지 않을 것입니다. 아직 적의 손이 닿지 않은 마지막 관문이 남아 있을 때, "
     u"서둘러 그 문을 지나 이곳에서 물러나야 합니다."},
    {OrvanePortrait, Orvane,
     u"오르베인:그럴 수는 없소! 우리 이벨라의 백성은 지금껏 단 한 번도 적에게 등을 보인 "
     u"적이 없소. 이 땅은 반드시 지켜 내야 하오."},
    {VessarinPortrait, Vessarin,
     u"베사린:자존심만 앞세우던 원로회가 어떻게 되었는지 벌써 잊으셨습니까? 물러설 줄 "
     u"몰랐던 원로들은 모두 무너진 성벽 아래에서 목숨을 잃었습니다. 우리는 그 뼈아픈 "
     u"일에서 교훈을 얻어야 합니다. 제가 적의 눈이 닿지 않는 숨겨진 피난처를 알고 "
     u"있습니다. 그곳이라면 남은 백성들을 안전하게 지킬 수 있습니다."},
    {OrvanePortrait, Orvane,
     u"오르베인:우리를 폭군이라 부르며 미워해 온 그곳 사람들이 과연 우리를 선뜻 도와주겠소?"},
    {VessarinPortrait, Vessarin,
     u"베사린:예전에 제가 공의 보증을 서 드렸던 일을 기억하십시오. 모두가 원로회처럼 "
     u"원한을 품고 있지는 않습니다."},
    {OrvanePortrait, Orvane,
     u"오르베인:좋소, 이번만은 그대의 뜻을 따르겠소. 베사린 경은 주군을 마지막 관문까지 "
     u"모시시오. 그 뒤로는 타브리온 경과 또 한 명의 장수가 살아남은 백성들을 이끌고 "
     u"피난처로 향할 것이오."},
    {TavrionPortrait, Tavrion,
     u"타브리온:주군, 이번에 새로 기사단장에 임명된 타브리온이라고 합니다. 선대 단장들께 "
     u"누가 되지 않도록 우리 기사단의 명예와 오랜 전통을 목숨을 걸고 지켜 나가겠습니다."},
    {OrvanePortrait, Orvane, u"오르베인:똑똑히 지켜보겠소."},
    {MorvathPortrait, Morvath,
     u"모르바스:적들 틈에 홀로 남아 최후를 기다리느니 차라리 함께 떠나겠습니다. 부디 저희 "
     u"군대도 이 먼 길에 데려가 주십시오."},
    {VessarinPortrait, Vessarin,
     u"베사린:언제나처럼 모르바스 공께서 힘을 보태 주시니 참으로 든든합니다. 함께 싸울 수 "
     u"있다면 큰 영광입니다."},
}};
