# SPDX-FileCopyrightText: 2026 qelvo developers
# SPDX-License-Identifier: MIT
"""What a screen reader is told of the game, the same on the desktop (tests/a11y) and in the
browser (tests/web): the windows' names and the announcements of one turn, in their order."""

BRIEFING = '브리핑'
PORTRAIT = '초상화'
PANEL = '명령 창'
FIRST_SPEAKER = '오르베인:'
SECOND_SPEAKER = '베사린:'
# The briefing's line, in its text box.
LINE_BOX = '대사'

AT_START = '미션1:이벨라로 부터의 탈출. 초상화 창은 Enter 키로 닫습니다.'
# The last line of the briefing, said with the panel, comes between these two.
PANEL_CAME = '베사린. 공격 100, 채력 400, 남은 이동 횟수 100, 왼쪽에서 5번째, 위에서 6번째 칸. S 키: 부대 상태, M 키: 지도 설명'
FIRST_BUTTON = '위로 이동'
SECOND_BUTTON = '왼쪽으로 이동'
UNIT_MOVED = '베사린 부대: 왼쪽에서 6번째, 위에서 6번째 칸'
MOVED_RIGHT = '남은 이동 횟수 99, ' + UNIT_MOVED
STATE_AFTER_MOVE = '베사린. 공격 100, 채력 400, 남은 이동 횟수 99, 왼쪽에서 6번째, 위에서 6번째 칸'
MAP_BEGINS = '지도는 가로 12칸'
WAIT_CAPTION = '대기'
WAIT_QUESTION = '대기 하시겠습니까?'
TURN_OVER = '이번 턴은 끝났습니다'


def map_told(text):
    """Whether text is the map's description after the move: the map, the other units, the unit."""
    return text.startswith(MAP_BEGINS) and text.endswith(UNIT_MOVED)
