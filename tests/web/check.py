# SPDX-FileCopyrightText: 2026 qelvo developers
# SPDX-License-Identifier: MIT
"""The game for the browser, played in a real one: the site that tools/web builds, served from
127.0.0.1, in headless Chromium driven with real mouse and key events at page coordinates. What
the page shows is read from its pixels and compared with the game's own pictures at the places
tests/layout.txt gives; what it tells a screen reader is read from Chromium's accessibility tree.

usage: check.py SITE-FOLDER
Needs Debian's chromium, chromium-driver, python3-selenium and python3-pil."""

import contextlib
import io
import os
import random
import shutil
import sys
import tempfile
import threading
import time
import urllib.request

from PIL import Image, ImageChops, ImageStat
from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'dist', 'web'))
import heard  # noqa: E402
from layout import in_window, on_screen  # noqa: E402
from serve import Site, serve  # noqa: E402

# Qt draws each window's frame in the page: its close box stands this far from the client area's
# top right corner.
CLOSE_BOX_FROM_TOP_RIGHT = (-11, -14)
# The height of the title bar above each window's client area.
TITLE_BAR = 24
# How long anything may take to show: the first start compiles the program.
PATIENCE = 60

failures = []


def check(condition, what):
    print(('ok    ' if condition else 'FAIL  ') + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


def browser(*more):
    options = Options()
    for argument in ('--headless=new', '--no-sandbox', '--enable-unsafe-swiftshader', '--window-size=1024,768',
                     '--disable-gpu-driver-bug-workarounds', '--force-device-scale-factor=1', '--lang=ko') + more:
        options.add_argument(argument)
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    return webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)


class Page:
    def __init__(self, driver, address):
        self.driver = driver
        self.started = time.monotonic()
        driver.get(address)

    def shot(self):
        return Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert('RGB')

    def wait(self, condition, seconds=PATIENCE):
        """Re-checks the condition on fresh state until it holds or the time is up."""
        deadline = time.monotonic() + seconds
        while True:
            if condition():
                return True
            if time.monotonic() > deadline:
                return False
            time.sleep(0.1)

    def click(self, x, y):
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(x, y).click()
        actions.perform()

    def press_control(self, name):
        left, top, width, height = on_screen(name)
        self.click(left + width // 2, top + height // 2)

    def press_close_box(self, window):
        left, top, width, _ = on_screen(window)
        self.click(left + width + CLOSE_BOX_FROM_TOP_RIGHT[0], top + CLOSE_BOX_FROM_TOP_RIGHT[1])

    def key(self, key):
        ActionChains(self.driver).send_keys(key).perform()

    def text(self, element):
        return self.driver.execute_script("const e = document.getElementById(arguments[0]);"
                                          "if (!e) return null;"
                                          "return e.hidden || e.closest('[hidden]') ? '' : e.textContent;", element)

    def errors(self):
        return [entry['message'] for entry in self.driver.get_log('browser') if entry['level'] == 'SEVERE']


@contextlib.contextmanager
def served(site, without=None, handler=Site):
    """A copy of the site (less one of its files) served from 127.0.0.1, and a browser for it:
    (driver, address, folder, server)."""
    folder = tempfile.mkdtemp(prefix='qelvo-web-')
    shutil.copytree(site, folder, dirs_exist_ok=True)
    if without:
        os.remove(os.path.join(folder, without))
    server, address = serve(folder, handler)
    driver = browser()
    try:
        yield driver, address, folder, server
    finally:
        driver.quit()
        server.shutdown()
        shutil.rmtree(folder)


def picture(folder, name):
    return Image.open(os.path.join(folder, name)).convert('RGB')


def region(image, left, top, width, height):
    return image.crop((left, top, left + width, top + height))


def same(a, b, tolerance=2):
    """Whether two images match, pixel for pixel, within a small tolerance per channel (the page
    is drawn through WebGL)."""
    if a.size != b.size:
        return False
    low, high = ImageChops.difference(a, b).convert('L').getextrema()
    return high <= tolerance


def map_area():
    left, top, _, _ = on_screen('Form1.Picture2.Image1')
    return left, top


def map_matches(shot, background, box):
    """Whether the part box (left, top, width, height) of the map shows the map picture itself."""
    left, top = map_area()
    x, y, w, h = box
    return same(region(shot, left + x, top + y, w, h), region(background, x, y, w, h))


def portrait_shown(shot, background):
    """Whether the portrait window stands in front of the map where it belongs."""
    left, top, width, height = on_screen('Form2')
    map_left, map_top = map_area()
    box = (left - map_left + 4, top - map_top + height - 6, 6, 4)
    return not map_matches(shot, background, box)


# The unit's sprite, whose width is also one step of a move.
SPRITE = in_window('Form1.Picture2.Image6')[2]

# A part of the map that no sprite and no window covers.
CLEAR_PART_OF_MAP = (200, 10, 80, 40)


def briefing_shown(shot, background):
    """Whether the briefing window shows its map at its place."""
    return map_matches(shot, background, CLEAR_PART_OF_MAP)


def only_at(shot, background, sprite_place, elsewhere):
    """Whether the unit's sprite stands at one place and not at another."""
    return sprite_at(shot, background, sprite_place) and not sprite_at(shot, background, elsewhere)


def sprite_at(shot, background, sprite_place):
    """The unit's sprite drawn at a place on the map: its opaque pixels differ from the map there."""
    x, y = sprite_place
    left, top = map_area()
    return not same(region(shot, left + x, top + y, SPRITE, SPRITE), region(background, x, y, SPRITE, SPRITE), 40)


def box_area(with_box, without_box):
    """Where a box stands over the panel: what it changed of the panel's client area, below its
    own title bar, whose colour says whether it is active."""
    left, top, width, height = on_screen('Form3')
    changed = ImageChops.difference(with_box, without_box).crop((left, top, left + width, top + height)).getbbox()
    if not changed:
        return (left, top, 1, 1)
    x0, y0, x1, y1 = changed
    return (left + x0, top + y0 + TITLE_BAR, x1 - x0, max(1, y1 - y0 - TITLE_BAR))


def play(site):
    with served(site) as (driver, address, folder, _):
        page = Page(driver, address)
        background = picture(os.path.join(folder, 'picture'), 'back1.bmp')
        map_left, map_top = map_area()
        check(page.wait(lambda: page.text('notice') == '' and briefing_shown(page.shot(), background)),
              'the page shows the map of the briefing window at its place')
        painted = time.monotonic() - page.started
        print('      both windows painted %.2f s after navigation' % painted)
        shot = page.shot()
        check(portrait_shown(shot, background), 'the portrait window stands in front of the map')
        unit = in_window('Form1.Picture2.Image6')[:2]
        unit = (unit[0] - in_window('Form1.Picture2.Image1')[0], unit[1] - in_window('Form1.Picture2.Image1')[1])
        check(sprite_at(shot, background, unit), "the unit's sprite stands at its place")

        page.key(Keys.ENTER)
        check(page.wait(lambda: not portrait_shown(page.shot(), background), 10), 'Enter closed the portrait window')
        page.press_control('Form1.Command1')
        check(page.wait(lambda: portrait_shown(page.shot(), background), 10), '"다음.." brought the portrait back')

        for _ in range(9):
            page.press_control('Form1.Command1')
        # The panel's client area has the colour of every window's, where the page showed its
        # own background before.
        panel_left, panel_top, _, panel_height = on_screen('Form3')
        window_colour = shot.getpixel(on_screen('Form1')[:2])
        check(shot.getpixel((panel_left + 2, panel_top + panel_height - 4)) != window_colour
              and page.wait(lambda: page.shot().getpixel((panel_left + 2, panel_top + panel_height - 4)) == window_colour, 10),
              'ten advances opened the command panel')

        before = page.shot()
        page.press_control('Form3.Command3')  # "▷"
        moved = (unit[0] + SPRITE, unit[1])

        def moved_right():
            shot = page.shot()
            return sprite_at(shot, background, moved) and map_matches(shot, background, (unit[0], unit[1], SPRITE, SPRITE))

        check(page.wait(moved_right, 10),
              'a move took the sprite one step (%d pixels) to the right' % SPRITE)
        after = page.shot()
        check(same(region(before, map_left + unit[0], map_top + unit[1], SPRITE, SPRITE),
                   region(after, map_left + moved[0], map_top + moved[1], SPRITE, SPRITE), 2),
              'the sprite looks the same at its new place')

        # The wait's box is modal: a move pressed on the panel behind it does nothing, and after
        # clicks there the keys stay in the box: Tab and space answer No. The panel then has the keys back.
        page.press_control('Form3.Command6')  # "대기"
        box_up = page.wait(lambda: not same(region(page.shot(), 0, 0, 1024, 600), region(after, 0, 0, 1024, 600), 0), 10)
        check(box_up, 'the wait asked')
        asked = page.shot()
        area = box_area(asked, after)

        def box_shown_over(shot, asked):
            return same(region(shot, *area), region(asked, *area), 2)

        page.press_control('Form3.Command3')
        panel_left, panel_top, _, panel_height = on_screen('Form3')
        page.click(panel_left + 4, panel_top + panel_height - 4)  # where the panel has no control
        page.key(Keys.TAB)
        page.key(Keys.SPACE)
        check(page.wait(lambda: not box_shown_over(page.shot(), asked), 10),
              'after a click on the panel behind the box, Tab and space answered it')
        check(only_at(page.shot(), background, moved, (moved[0] + SPRITE, moved[1])),
              'the move pressed while the box was up did nothing')
        page.key(Keys.SPACE)  # "대기", which has the focus, once more
        check(page.wait(lambda: box_shown_over(page.shot(), asked), 10), 'the panel had the keys back: space asked again')
        # No and Yes differ now: after Escape a move still moves.
        page.key(Keys.ESCAPE)
        page.press_control('Form3.Command3')
        moved_again = (moved[0] + SPRITE, moved[1])
        check(page.wait(lambda: only_at(page.shot(), background, moved_again, moved), 10),
              'Escape answered No: the unit could still move')
        page.press_control('Form3.Command6')
        check(page.wait(lambda: box_shown_over(page.shot(), asked), 10), 'the wait asked again')
        page.key(Keys.ENTER)
        check(page.wait(lambda: not box_shown_over(page.shot(), asked), 10), 'Enter answered the box')
        page.press_control('Form3.Command2')  # "◁", towards a part of the map no window covers
        # Something that shows, pressed after the move, so that the move has been handled when it does.
        page.press_control('Form3.Command6')
        check(page.wait(lambda: box_shown_over(page.shot(), asked), 10), 'the wait asked after Yes')
        page.key(Keys.ESCAPE)
        check(page.wait(lambda: not box_shown_over(page.shot(), asked), 10), 'Escape answered the box')
        check(only_at(page.shot(), background, moved_again, moved),
              'after Yes the turn was over: a move did nothing')

        # Every window closed by its close box: the program ends, and the page says so.
        for window in ('Form3', 'Form2', 'Form1'):
            page.press_close_box(window)
            time.sleep(0.3)
        check(page.wait(lambda: page.text('message') == '게임이 끝났습니다.', 10),
              'closing every window ended the game, and the page said so')
        check(page.text('again') == '다시 시작', 'the page offers to start again')
        page.driver.find_element('id', 'again').click()
        check(page.wait(lambda: page.text('notice') == '' and briefing_shown(page.shot(), background)),
              'starting again showed the briefing anew')
        errors = page.errors()
        check(not errors, 'no errors on the console: %s' % errors)
    return painted


def told(driver):
    """What the page tells a screen reader now, read from Chromium's accessibility tree: the
    entries of its log (None before the log is in the tree), the window that the focus is in
    and the focused element, each as (role, name, description, value), and whether the canvas
    is in the tree."""
    nodes = {node['nodeId']: node for node in driver.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']}
    shown = [node for node in nodes.values() if not node.get('ignored')]

    def value(node, key):
        return str(node.get(key, {}).get('value', ''))

    def text(node):
        if value(node, 'role') == 'StaticText':
            return value(node, 'name')
        return ''.join(text(nodes[child]) for child in node.get('childIds', []) if child in nodes)

    def seen(node):
        if node is None:
            return None
        return (value(node, 'role'), value(node, 'name'), value(node, 'description'), text(node))

    log = next((node for node in shown if value(node, 'role') == 'log'), None)
    said = None if log is None else [text(nodes[child]) for child in log.get('childIds', []) if child in nodes]
    focused = next((node for node in shown if value(node, 'role') != 'RootWebArea' and
                    any(p['name'] == 'focused' and p['value'].get('value') for p in node.get('properties', []))), None)
    window = focused
    while window is not None and value(window, 'role') not in ('dialog', 'alertdialog'):
        window = nodes.get(window.get('parentId'))
    canvas = any(value(node, 'role') == 'Canvas' for node in shown)
    return said, seen(window), seen(focused), canvas


def screen_reader(site):
    """What a screen reader in the browser is told: the same words as on the desktop, in the same
    order, through a log that is in the page before the program starts, and a mirror of the
    window in front and its focused control in the canvas's place."""
    released = threading.Event()

    class Held(Site):
        """Serves the program only once the test has seen the page without it."""
        def send_head(self):
            if self.path.split('?')[0].endswith('.wasm'):
                released.wait(PATIENCE)
            return super().send_head()

    with served(site, handler=Held) as (driver, address, folder, _):
        driver.execute_cdp_cmd('Accessibility.enable', {})
        page = Page(driver, address)
        state = None

        def settles(condition, seconds=10):
            """Whether what the page tells comes to meet the condition; state holds it then."""
            def now():
                nonlocal state
                state = told(driver)
                return condition(*state)
            return page.wait(now, seconds)

        settles(lambda said, window, focused, canvas: said is not None)
        released.set()
        check(state[0] == [], 'the log is in the tree, empty, before the program runs: %r' % (state[0],))

        check(settles(lambda said, window, focused, canvas: said == [heard.AT_START]
                      and window and window[1] == heard.PORTRAIT, PATIENCE),
              'the mission and the Enter key were announced at start, with the portrait window in front: %r, %r'
              % (state[0], state[1] and state[1][1]))
        said, window, focused, canvas = state
        check(not canvas, 'the canvas is hidden from the tree')
        check(window and window[0] == 'dialog' and window[2].startswith(heard.FIRST_SPEAKER) and focused == window,
              'the portrait window has the focus and holds its line: %r' % (window and window[2][:20],))

        page.press_control('Form1.Command1')  # "다음.."
        check(settles(lambda said, window, focused, canvas: window and window[1] == heard.PORTRAIT
                      and window[2].startswith(heard.SECOND_SPEAKER)),
              'the advance brought the portrait window to the front with the second line: %r'
              % (state[1] and state[1][2][:20],))
        check(state[0] == [heard.AT_START], 'the line was not announced a second time: %r' % (state[0],))

        for _ in range(9):
            page.press_control('Form1.Command1')
        check(settles(lambda said, window, focused, canvas: len(said) == 3 and window and window[1] == heard.PANEL),
              'the last line and the panel were announced as the panel came to the front: %r' % (state[0],))
        said, window, focused, canvas = state
        last_line = said[1]
        check(said[2] == heard.PANEL_CAME, "the panel announced the unit's state and the keys: %r" % said[2])
        check(focused and focused[:2] == ('button', heard.FIRST_BUTTON),
              'the focus is on the first button, by name and role: %r' % (focused,))

        page.key(Keys.TAB)
        check(settles(lambda said, window, focused, canvas: focused and focused[:2] == ('button', heard.SECOND_BUTTON)),
              'Tab took the focus to the next button: %r' % (state[2],))
        page.press_control('Form3.Command3')  # "▷"
        check(settles(lambda said, window, focused, canvas: len(said) == 4), 'the move was announced')
        check(state[0][3] == heard.MOVED_RIGHT, 'a move announced the moves left and the place in one: %r' % state[0][3])
        page.key('s')
        check(settles(lambda said, window, focused, canvas: len(said) == 5) and state[0][4] == heard.STATE_AFTER_MOVE,
              "S said the unit's state: %r" % (state[0][4:],))
        page.key('m')
        check(settles(lambda said, window, focused, canvas: len(said) == 6) and heard.map_told(state[0][5]),
              'M described the map, the other units and the unit: %r' % (state[0][5:],))

        page.press_control('Form3.Command6')  # "대기"
        check(settles(lambda said, window, focused, canvas: window
                      and window[:3] == ('alertdialog', heard.WAIT_CAPTION, heard.WAIT_QUESTION)
                      and focused and focused[0] == 'button'),
              'the wait asks in a box, its question said with it, the focus on a button: %r' % (state[1:3],))
        page.key(Keys.ENTER)
        check(settles(lambda said, window, focused, canvas: window and window[1:3] == (heard.PANEL, heard.TURN_OVER)),
              'after Yes the panel, back in front, says that the turn is over: %r' % (state[1],))
        said = state[0]
        check(said[:5] == [heard.AT_START, last_line, heard.PANEL_CAME, heard.MOVED_RIGHT, heard.STATE_AFTER_MOVE]
              and len(said) == 6 and heard.map_told(said[5]),
              'every announcement of the turn is in the log once, in the order the desktop says them: %d of 6'
              % len(said))

        page.press_control('Form1.Text1')
        check(settles(lambda said, window, focused, canvas: focused and focused[:2] == ('textbox', heard.LINE_BOX)),
              'the line box, clicked, is a text box by name: %r' % (state[2],))
        check(state[2][3] == last_line, 'the line box holds the last line, which was announced: %r' % (state[2][3],))
        errors = page.errors()
        check(not errors, 'no errors on the console: %s' % errors)


def missing_picture(site):
    with served(site, without=os.path.join('picture', 'back1.bmp')) as (driver, address, _, _):
        page = Page(driver, address)
        # The report is a modal box of the program's; Enter is its only button.
        time.sleep(1)
        shown = page.wait(lambda: page.text('notice') == '' and page.shot().getpixel((512, 300)) != (51, 51, 51))
        check(shown, 'the program started without back1.bmp and showed its report')
        page.key(Keys.ENTER)
        check(page.wait(lambda: page.text('message') == '오류가 있어 게임을 끝냈습니다.', 10),
              'after the report the page said the game ended with an error')
        report = page.text('detail')
        check('실행 중 오류가 발생하여 프로그램을 끝냅니다.' in report and 'picture\\back1.bmp' in report,
              'the page shows what the report said: %r' % report)


def without_webassembly(site):
    with served(site) as (driver, address, _, _):
        # A browser without WebAssembly, as far as the page can tell.
        driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': 'delete globalThis.WebAssembly;'})
        page = Page(driver, address)
        check(page.wait(lambda: page.text('message').startswith('이 브라우저는 WebAssembly를 지원하지 않아'), 10),
              'a browser without WebAssembly is told so in Korean: %r' % page.text('message'))
        check(driver.execute_script('return document.documentElement.lang') == 'ko' and 'qelvo' in driver.title,
              'the page is Korean and has a title: %r' % driver.title)


def started(page, background):
    return page.wait(lambda: page.text('notice') == '' and briefing_shown(page.shot(), background))


def bare_page():
    """A point of the page beside the game's windows."""
    left, top, width, _ = on_screen('Form3')
    return left + width + 60, on_screen('Form1')[1]


def closes_after_a_click_on_the_page(site):
    """A click on the page beside the windows, then the close boxes of the portrait and the
    briefing window: the game ends as it does without the click."""
    with served(site) as (driver, address, folder, _):
        page = Page(driver, address)
        background = picture(os.path.join(folder, 'picture'), 'back1.bmp')
        check(started(page, background), 'the game started')
        page.click(*bare_page())
        page.press_close_box('Form2')
        check(page.wait(lambda: not portrait_shown(page.shot(), background), 10), 'the portrait window closed')
        page.press_close_box('Form1')
        check(page.wait(lambda: page.text('message') == '게임이 끝났습니다.', 10),
              'after a click on the page, closing both windows ended the game')
        errors = page.errors()
        check(not errors, 'no errors on the console: %s' % errors)


KEYS = [Keys.ENTER, Keys.ESCAPE, Keys.TAB, Keys.SPACE, Keys.UP, Keys.DOWN, Keys.LEFT, Keys.RIGHT, 'y', 'n', 's', 'm']
CONTROLS = ['Form1.Command1', 'Form1.Command2', 'Form1.Text1', 'Form1.Picture2', 'Form3.Command1', 'Form3.Command2',
            'Form3.Command3', 'Form3.Command4', 'Form3.Command6']


def soak(site, seconds, seed):
    """Random clicks, drags, keys and close boxes on the page for a while, starting the game again
    whenever it ends: the page must never report an uncaught error or stop the program."""
    rnd = random.Random(seed)
    recent = []
    failed_before = len(failures)
    with served(site) as (driver, address, folder, _):
        try:
            soak_page(Page(driver, address), folder, rnd, seconds, seed, recent)
        finally:
            if len(failures) > failed_before:
                print('      the last actions:\n        ' + '\n        '.join(recent))
                print('      replay with: QELVO_WEB_SOAK_SEED=%d QELVO_WEB_SOAK_SECONDS=%d %s %s'
                      % (seed, seconds, sys.argv[0], site))


def soak_page(page, folder, rnd, seconds, seed, recent):
    """The soak's actions on a page, each noted in recent as it is done."""
    driver = page.driver
    actions = starts = 0
    background = picture(os.path.join(folder, 'picture'), 'back1.bmp')
    if not check(started(page, background), 'the game started for the soak'):
        return
    width, height = driver.execute_script('return [innerWidth, innerHeight]')
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if page.text('again') == '다시 시작':
            if '멈췄습니다' in page.text('message'):
                break
            recent.append('start again')
            driver.find_element('id', 'again').click()
            starts += 1
            if not started(page, background):
                recent.append('the game did not start again')
                break
            continue
        kind = rnd.randrange(100)
        if kind < 40:
            left, top, w, h = on_screen(rnd.choice(CONTROLS))
            x, y = left + w // 2 + rnd.randint(-3, 3), top + h // 2 + rnd.randint(-3, 3)
            what = 'click a control at %d,%d' % (x, y)
            page.click(x, y)
        elif kind < 55:
            x, y = rnd.randrange(width), rnd.randrange(height)
            what = 'click at %d,%d' % (x, y)
            page.click(x, y)
        elif kind < 62:
            x, y = bare_page()
            what = 'click on the page beside the windows'
            page.click(x, y)
        elif kind < 70:
            x, y = rnd.randrange(width), rnd.randrange(height)
            tx, ty = max(0, min(width - 1, x + rnd.randint(-80, 80))), max(0, min(height - 1, y + rnd.randint(-60, 60)))
            what = 'drag from %d,%d to %d,%d' % (x, y, tx, ty)
            actions_builder = ActionBuilder(driver)
            actions_builder.pointer_action.move_to_location(x, y).pointer_down().move_to_location(tx, ty).pointer_up()
            actions_builder.perform()
        elif kind < 88:
            key = rnd.choice(KEYS)
            what = 'key %r' % key
            page.key(key)
        else:
            window = rnd.choice(['Form1', 'Form2', 'Form3'])
            what = 'close box of %s' % window
            page.press_close_box(window)
        actions += 1
        recent.append(what)
        del recent[:-12]
        errors = page.errors()
        if errors:
            check(False, 'an uncaught error after %d actions of the soak (seed %d): %s' % (actions, seed, errors))
            break
    check('멈췄습니다' not in page.text('message'), 'the program never stopped: %r' % page.text('message'))
    print('      soak: seed %d, %d actions, %d new starts in %d s' % (seed, actions, starts, seconds))


def like(a, b, tolerance=12):
    """Whether two images look alike where one was scaled: on average, within a tolerance."""
    return a.size == b.size and max(ImageStat.Stat(ImageChops.difference(a, b)).mean) <= tolerance


def phone(site):
    """A phone's screen, 390 x 844 at three device pixels to one, with touch: the whole of the
    game's screen is shown, scaled to fit, and taps act as clicks where they land."""
    with served(site) as (driver, address, folder, _):
        driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                               {'width': 390, 'height': 844, 'deviceScaleFactor': 3, 'mobile': True})
        driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 1})
        page = Page(driver, address)
        background = picture(os.path.join(folder, 'picture'), 'back1.bmp')
        map_left, map_top = map_area()

        def view():
            return driver.execute_script('return [visualViewport.width, visualViewport.height, visualViewport.scale]')

        def shot():
            """The screen as the page lays it out, one pixel to a pixel of the game."""
            width, height, _ = view()
            return page.shot().resize((round(width), round(height)), Image.BILINEAR)

        def map_part(image, box):
            x, y, w, h = box
            return region(image, map_left + x, map_top + y, w, h)

        def tap_at(x, y):
            """A finger on the page, at page coordinates (which the browser maps from the scaled view)."""
            driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchStart', 'touchPoints': [{'x': x, 'y': y}]})
            driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchEnd', 'touchPoints': []})

        def tap(name):
            left, top, width, height = on_screen(name)
            tap_at(left + width / 2, top + height / 2)

        check(page.wait(lambda: page.text('notice') == ''
                        and like(map_part(shot(), CLEAR_PART_OF_MAP), region(background, *CLEAR_PART_OF_MAP))),
              'on a phone the page shows the map of the briefing window')
        width, height, scale = view()
        right = max(on_screen(name)[0] + on_screen(name)[2] for name in ('Form1', 'Form2', 'Form3'))
        bottom = max(on_screen(name)[1] + on_screen(name)[3] for name in ('Form1', 'Form2', 'Form3'))
        check(width >= right and height >= bottom and scale < 1,
              'the whole screen (%d x %d) is in view, scaled by %.2f to %.0f x %.0f' % (right, bottom, scale, width, height))

        for _ in range(10):
            tap('Form1.Command1')
        panel_left, panel_top, _, panel_height = on_screen('Form3')
        colour = region(shot(), *on_screen('Form1')[:2], 6, 6)
        check(page.wait(lambda: like(region(shot(), panel_left + 2, panel_top + panel_height - 10, 6, 6), colour, 4), 10),
              'ten taps on "다음.." opened the command panel')

        unit = in_window('Form1.Picture2.Image6')[:2]
        unit = (unit[0] - in_window('Form1.Picture2.Image1')[0], unit[1] - in_window('Form1.Picture2.Image1')[1])
        moved = (unit[0] + SPRITE, unit[1])
        sprite = map_part(shot(), (*unit, SPRITE, SPRITE))
        tap('Form3.Command3')  # "▷"
        check(page.wait(lambda: like(map_part(shot(), (*moved, SPRITE, SPRITE)), sprite)
                        and like(map_part(shot(), (*unit, SPRITE, SPRITE)), region(background, *unit, SPRITE, SPRITE)), 10),
              'a tap on the right arrow moved the sprite exactly one step')

        before = shot()
        tap('Form3.Command6')  # "대기"
        check(page.wait(lambda: not like(region(shot(), *on_screen('Form3')), region(before, *on_screen('Form3')), 1), 10),
              'a tap on "대기" asked')
        # The box is what changed, less the title bars that went grey as it came to the front,
        # down to its bottom edge, the lowest line that changed across its width; its buttons
        # stand in its bottom row, "예" on the left.
        changed = ImageChops.difference(shot(), before).convert('L').point(lambda level: 255 if level > 8 else 0)
        for name in ('Form1', 'Form2', 'Form3'):
            left, top, width, _ = on_screen(name)
            changed.paste(0, (left, max(0, top - TITLE_BAR), left + width, top))
        left, top, right, lowest = changed.getbbox()
        bottom = max(y for y in range(top, lowest)
                     if sum(1 for x in range(left, right) if changed.getpixel((x, y))) > 0.9 * (right - left))
        tap_at(left + 0.28 * (right - left), top + 0.76 * (bottom - top))
        check(page.wait(lambda: (told(driver)[1] or ('', '', ''))[1:3] == (heard.PANEL, heard.TURN_OVER), 10),
              'a tap on "예" answered the box: the turn is over')
        errors = page.errors()
        check(not errors, 'no errors on the console: %s' % errors)


def small_window(site):
    """A desktop browser's window smaller than the game's screen: the whole of it in view,
    scaled to fit, and a click lands where it is shown."""
    with served(site) as (driver, address, _, _):
        driver.set_window_size(540, 405)
        page = Page(driver, address)
        check(page.wait(lambda: (told(driver)[1] or ('', ''))[1] == heard.PORTRAIT),
              'in a small window the game started with the portrait window in front')
        # The canvas as shown, and as laid out, which is what the program is told.
        width, height, shown, laid_out = driver.execute_script(
            'const canvas = document.getElementById("screen");'
            'return [innerWidth, innerHeight, HTMLElement.prototype.getBoundingClientRect.call(canvas).width,'
            '        canvas.offsetWidth]')
        scale = shown / laid_out
        right = max(on_screen(name)[0] + on_screen(name)[2] for name in ('Form1', 'Form2', 'Form3'))
        bottom = max(on_screen(name)[1] + on_screen(name)[3] for name in ('Form1', 'Form2', 'Form3'))
        check(right * scale <= width and bottom * scale <= height,
              'the whole screen (%d x %d) is in the %d x %d window, scaled by %.2f' % (right, bottom, width, height, scale))
        left, top, w, h = on_screen('Form1.Command1')  # "다음.."
        page.click(int((left + w / 2) * scale), int((top + h / 2) * scale))
        check(page.wait(lambda: (told(driver)[1] or ('', '', ''))[2].startswith(heard.SECOND_SPEAKER), 10),
              'a click on "다음.." where it is shown advanced the briefing')
        errors = page.errors()
        check(not errors, 'no errors on the console: %s' % errors)


def offline(site):
    """After one visit, the game starts and plays with the server gone."""
    with served(site) as (driver, address, folder, server):
        page = Page(driver, address)
        background = picture(os.path.join(folder, 'picture'), 'back1.bmp')
        check(started(page, background), 'the first visit started the game')
        # The service worker takes charge of the page once it has kept every file.
        kept = page.wait(lambda: driver.execute_script('return !!navigator.serviceWorker.controller'))
        check(kept, 'the first visit left a service worker in charge')
        server.shutdown()
        server.server_close()
        try:
            urllib.request.urlopen(address, timeout=5)
            check(False, 'the server is gone')
        except OSError:
            pass
        driver.refresh()
        page.started = time.monotonic()
        check(started(page, background), 'with the server gone, a reload started the game again')
        page.key(Keys.ENTER)
        check(page.wait(lambda: not portrait_shown(page.shot(), background), 10), 'offline, Enter closed the portrait window')
        page.press_control('Form1.Command1')
        check(page.wait(lambda: portrait_shown(page.shot(), background), 10), 'offline, "다음.." brought the portrait back')
        errors = page.errors()
        check(not errors, 'no error on the console offline: %s' % errors)


def main():
    site = sys.argv[1]
    play(site)
    screen_reader(site)
    phone(site)
    small_window(site)
    offline(site)
    closes_after_a_click_on_the_page(site)
    missing_picture(site)
    without_webassembly(site)
    seed = int(os.environ.get('QELVO_WEB_SOAK_SEED', time.time_ns() % 1000000))
    soak(site, int(os.environ.get('QELVO_WEB_SOAK_SECONDS', 60)), seed)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
