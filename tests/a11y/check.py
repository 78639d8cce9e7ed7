# SPDX-FileCopyrightText: 2026 qelvo developers
# SPDX-License-Identifier: MIT
"""Reads the game's accessible tree and events through AT-SPI, as a screen reader does, while
driving it with the mouse (xdotool), and checks what a blind user would be told: the names and
roles of the windows, the map, its sprites and the panel's figures; the line and its speaker
after an advance; the moves left after a move. Needs Debian's python3-pyatspi."""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
import heard  # noqa: E402
from layout import centre_of  # noqa: E402

failures = []
events = []


def check(condition, what):
    print(('ok    ' if condition else 'FAIL  ') + what)
    if not condition:
        failures.append(what)


def pump(seconds, until=lambda: False):
    """Handles AT-SPI events for up to the given time, or until the condition holds."""
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        if until():
            return True
        time.sleep(0.02)
    return until()


def on_event(event):
    try:
        events.append((event.type, event.source.getRoleName(), event.source.name, event.detail1))
    except Exception:
        pass


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        child = desktop.getChildAtIndex(i)
        if child is not None and child.name == 'qelvo':
            return child
    return None


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(root, role, name=None):
    for node in descendants(root):
        if node.getRoleName() == role and (name is None or node.name == name):
            return node
    return None


def window(app, name):
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.name == name:
            return child
    return None


def labelled_by(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def x_window(x_window_title):
    ids = subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', '^%s$' % x_window_title],
                         capture_output=True, text=True).stdout.split()
    if not ids:
        raise RuntimeError('no window %s on the X display' % x_window_title)
    return ids[0]


def press(name):
    """Clicks the middle of a control ("Form3.Command3") in its window."""
    x, y = centre_of(name)
    subprocess.run(['xdotool', 'mousemove', '--window', x_window(name.split('.')[0]), str(x), str(y), 'click', '1'],
                   check=True)


def settle(x_window_title):
    """Returns once the game has handled all that was sent to it (it answers a ping then)."""
    subprocess.run([sys.argv[1], 'ping', x_window(x_window_title)], check=True)


def notified(text):
    return any(kind.startswith('object:state-changed:showing') and role == 'notification'
               and name == text and shown for kind, role, name, shown in events)


def main():
    # What a screen reader listens to; Qt sends some events only when somebody listens.
    pyatspi.Registry.registerEventListener(on_event, 'object:state-changed:showing', 'object:text-changed',
                                           'object:text-caret-moved', 'object:property-change',
                                           'window:activate', 'focus:')
    pump(0.5)
    program, folder, log = sys.argv[2:5]
    with open(log, 'w') as output:
        game = subprocess.Popen([program], cwd=folder, stdout=output, stderr=output,
                                env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1'))
    try:
        return walk()
    finally:
        game.terminate()
        game.wait(10)


def walk():
    app = None
    deadline = time.monotonic() + 20
    while app is None and time.monotonic() < deadline:
        app = application()
        time.sleep(0.2)
    if app is None:
        print('FAIL  no application named qelvo on the AT-SPI bus')
        return 1
    pump(20, lambda: window(app, heard.PORTRAIT) is not None and find(app, 'text', heard.LINE_BOX) is not None)

    # Short names, said on every return to a window; the speaker is named by the line.
    briefing = window(app, heard.BRIEFING)
    check(briefing is not None and briefing.getRoleName() == 'frame', 'the briefing window is a frame named 브리핑')
    portrait = window(app, heard.PORTRAIT)
    check(portrait is not None and portrait.getRoleName() == 'frame', 'the portrait window is a frame named 초상화')
    if briefing is None or portrait is None:
        return 1
    the_map = find(briefing, 'image', '지도')
    check(the_map is not None, 'the map is an image named 지도')
    check(the_map is not None and the_map.description == '베사린 부대: 왼쪽에서 5번째, 위에서 6번째 칸',
          "the map tells the unit's place in grid cells")
    sprites = [node.name for node in descendants(briefing) if node.getRoleName() == 'image' and node is not the_map]
    check(sprites == ['이벨라 지도', '이벨라 병사 1', '이벨라 병사 2', '이벨라 병사 3', '이벨라 병사 4', '베사린 부대'],
          'the background and the five sprites are images, each with its own name: %s' % sprites)
    check(find(portrait, 'image', '오르베인의 초상화') is not None, 'the portrait is an image named for the speaker')
    text = find(briefing, 'text', heard.LINE_BOX)
    first = text.queryText().getText(0, -1)
    check(portrait.description == first, 'the portrait window holds its line, said as it comes to the front and again there')
    check(pump(5, lambda: notified(heard.AT_START)),
          'the mission and the Enter key were announced at start')

    # A reader that has walked the line leaves the caret at its end, past the next line's end.
    text.queryText().setCaretOffset(text.queryText().characterCount)
    events.clear()
    press('Form1.Command1')  # "다음.."
    settle('Form1')
    line = text.queryText().getText(0, -1)
    check(line.startswith(heard.SECOND_SPEAKER), 'the advance showed the second line')
    check(pump(10, lambda: any(kind == 'window:activate' and name == heard.PORTRAIT for kind, _, name, _ in events)),
          'the portrait window came to the front with the second line')
    check(portrait.description == line, "the portrait window holds the new line, with its speaker")
    check(not any(role == 'notification' for _, role, _, _ in events), 'the line was not announced a second time')
    check(find(portrait, 'image', '베사린의 초상화') is not None, 'the portrait is named for the new speaker')

    for _ in range(9):
        press('Form1.Command1')
        settle('Form1')
    last = text.queryText().getText(0, -1)
    check(pump(10, lambda: notified(last)), 'the last line, which comes with the command panel, was announced')
    panel = None
    pump(10, lambda: window(app, heard.PANEL) is not None)
    panel = window(app, heard.PANEL)
    check(panel is not None and panel.getRoleName() == 'frame', 'the command panel is a frame named 명령 창')
    if panel is None:
        return 1
    check(pump(10, lambda: notified(heard.PANEL_CAME)),
          "the panel, as it came to the front, announced the unit's state and the keys")
    focus_at = next((i for i, e in enumerate(events) if e[0].startswith('focus:') and e[2] == heard.FIRST_BUTTON), None)
    state_at = next((i for i, e in enumerate(events) if e[1] == 'notification' and e[2] == heard.PANEL_CAME), None)
    check(focus_at is not None and state_at is not None and focus_at < state_at,
          'the state came after the focus went to the first button, so that the reader does not cut it off')
    attack = find(panel, 'label', '공격: 100')
    health = find(panel, 'label', '채력: 400')
    check(attack is not None and labelled_by(attack) == ['공격:'], 'the attack figure is read with its caption')
    check(health is not None and labelled_by(health) == ['채력:'], 'the health figure is read with its caption')
    check(find(panel, 'label', '남은 이동 횟수: 100') is not None, 'the moves left are read with their meaning')
    captions = [node for node in descendants(panel) if node.getRoleName() == 'label' and node.name in ('공격:', '채력:')]
    check(len(captions) == 2 and not any(node.getState().contains(pyatspi.STATE_SHOWING) for node in captions),
          'the captions, read with their figures, are not read again by themselves')
    check(find(panel, 'push button', '공격').description != '', 'the attack button says that it does nothing yet')

    events.clear()
    press('Form3.Command3')  # "▷"
    settle('Form3')
    check(pump(10, lambda: notified(heard.MOVED_RIGHT)),
          "a move announced the moves left and the unit's place in one")
    check(find(panel, 'label', '남은 이동 횟수: 99') is not None, 'the moves-left label reads 99')
    check(the_map.description == heard.UNIT_MOVED, "the unit's place moved one cell right")

    events.clear()
    subprocess.run(['xdotool', 'key', '--window', x_window('Form3'), 's'], check=True)
    settle('Form3')
    check(pump(10, lambda: notified(heard.STATE_AFTER_MOVE)),
          "S in the panel said the unit's state")
    subprocess.run(['xdotool', 'key', '--window', x_window('Form3'), 'm'], check=True)
    settle('Form3')
    check(pump(10, lambda: any(role == 'notification' and heard.map_told(name) for _, role, name, _ in events)),
          'M in the panel described the map, the other units and the unit')

    events.clear()
    press('Form3.Command6')  # "대기"
    pump(10, lambda: subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', '^%s$' % heard.WAIT_CAPTION],
                                    capture_output=True).returncode == 0)
    subprocess.run(['xdotool', 'windowfocus', '--sync', x_window(heard.WAIT_CAPTION), 'key', 'Return'], check=True)
    settle('Form3')
    # Said once: by the panel, which the closing box brings back to the front.
    check(pump(10, lambda: any(kind == 'window:activate' and name == heard.PANEL for kind, _, name, _ in events)),
          'the panel came back to the front after the wait')
    check(panel.description == heard.TURN_OVER, 'the panel says, then and when reached again, that the turn has ended')
    check(not any(role == 'notification' for _, role, _, _ in events), 'nothing else said it a second time')
    return 1 if failures else 0


sys.exit(main())
