// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "app/program.h"
#include "app/windowregistry.h"
#include "briefing/dialoguescript.h"
#include "briefing/form1.h"
#include "briefing/form2.h"
#include "panel/form3.h"
#include "support/gamefixture.h"
#include "support/testmain.h"
#include "toolkit/imagecontrol.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <functional>

using namespace Qt::Literals::StringLiterals;
using namespace Game;

namespace {

int environmentNumber(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// The bytes the program holds from the heap now, -1 where the C library does not tell. Unlike
// the resident memory this counts what is allocated and not freed, whatever the allocator keeps
// of what was freed.
qint64 heapInUse()
{
#ifdef __GLIBC__
    const struct mallinfo2 heap = ::mallinfo2();
    return qint64(heap.uordblks + heap.hblkhd);
#else
    return -1;
#endif
}

// Closes and creates again each of the three windows once, the way a user can: the briefing
// through to the panel, the portrait and the panel closed and brought back, then the briefing
// closed and brought back by a move.
void recreateEveryWindow()
{
    showRemainingLines();
    QTest::keyClick(portrait(), Qt::Key_Return);
    panel()->close();
    click(briefing()->Command2);
    briefing()->close();
    click(panel()->Command3);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What the game must show, followed step by step from the rules of each action.
struct Model
{
    bool briefing = false;
    bool portrait = false;
    bool panel = false;
    int step = 0;
    int portraitRow = -1;
    bool typed = false;
    int moves = 0;
    int mode = 0;
    int movesLabel = 0;
    float left = 0;
    float top = 0;

    bool anyOpen() const { return briefing || portrait || panel; }

    void loadBriefing()
    {
        briefing = portrait = true;
        step = 1;
        portraitRow = 0;
        typed = false;
        left = 1680;
        top = 2160;
    }

    void openPanel()
    {
        if (panel)
            return;
        panel = true;
        moves = movesLabel = 100;
        mode = 1;
    }
};

// Drives the real windows with random actions from a seed and checks the game after each.
class Walk
{
public:
    Walk(quint32 seed, int actions) : random(seed), seedValue(seed), total(actions) {}

    // Runs the program again and again until all actions are done; false on the first fault.
    bool run()
    {
        while (done < total) {
            model = {};
            model.loadBriefing();
            expectEnd = false;
            QTimer tick;
            QObject::connect(&tick, &QTimer::timeout, [&] { act(); });
            tick.start(0);
            const int exitCode = Program::run();
            if (!fault.isEmpty())
                return false;
            if (exitCode != 0 || !expectEnd)
                return fail(u"the program ended (exit code %1) while a window was open"_s.arg(exitCode));
            ++runs;
        }
        return true;
    }

    QString fault;
    int done = 0;
    int runs = 0;
    int recreations[3] = {0, 0, 0};

private:
    // A name, how often it is picked against the others, and what it does. Closings are rare, so
    // that the walk gets deep into the game before the program ends.
    struct Action
    {
        QString name;
        int weight;
        std::function<void()> perform;
    };

    bool fail(const QString &what)
    {
        if (fault.isEmpty()) {
            fault = u"seed %1, action %2 (%3): %4"_s.arg(seedValue).arg(done).arg(lastAction, what);
            QCoreApplication::exit(99);
        }
        return false;
    }

    void act()
    {
        if (!fault.isEmpty())
            return;
        if (expectEnd) {
            fail(u"the program still runs with no window open"_s);
            return;
        }
        if (registry().state(WindowKind::Form1) == WindowRegistry::State::Loading)
            return; // start-up still under way
        if (done >= total) {
            closeAll();
            return;
        }
        const QList<Action> actions = available();
        int pick = 0;
        for (const Action &candidate : actions)
            pick += candidate.weight;
        pick = random.bounded(pick);
        const Action *chosen = &actions.first();
        for (const Action &candidate : actions) {
            if (pick < candidate.weight) {
                chosen = &candidate;
                break;
            }
            pick -= candidate.weight;
        }
        const Action &action = *chosen;
        lastAction = action.name;
        const QPointer<QWidget> before[3] = {briefing(), portrait(), panel()};
        action.perform();
        ++done;
        for (int kind = 0; kind < 3; ++kind) {
            QWidget *now = registry().window(WindowKind(kind));
            recreations[kind] += now && now != before[kind];
        }
        check();
        if (!model.anyOpen())
            expectEnd = true;
    }

    void closeAll()
    {
        lastAction = u"closing every window"_s;
        for (QWidget *window : {static_cast<QWidget *>(briefing()), static_cast<QWidget *>(portrait()),
                                static_cast<QWidget *>(panel())}) {
            if (window)
                window->close();
        }
        model.briefing = model.portrait = model.panel = false;
        expectEnd = true;
    }

    QList<Action> available()
    {
        QList<Action> actions;
        if (model.briefing) {
            actions << Action{u"다음.."_s, 12, [this] { advance(); }};
            actions << Action{u"●"_s, 3, [this] {
                click(briefing()->Command2);
                if (model.step == ScriptRows)
                    model.openPanel();
            }};
            actions << Action{u"typing into the dialogue box"_s, 2, [this] {
                QTest::keyClicks(briefing()->Text1, u"ab c"_s);
                model.typed = true;
            }};
            actions << Action{u"a key on the briefing window"_s, 2, [this] { QTest::keyClick(briefing(), anyKey()); }};
            actions << Action{u"closing the briefing window"_s, 1, [this] {
                briefing()->close();
                model.briefing = false;
            }};
        }
        if (model.portrait) {
            actions << Action{u"Enter on the portrait window"_s, 2, [this] {
                QTest::keyClick(portrait(), random.bounded(2) ? Qt::Key_Return : Qt::Key_Enter);
                model.portrait = false;
            }};
            actions << Action{u"another key on the portrait window"_s, 2, [this] { QTest::keyClick(portrait(), anyKey()); }};
            actions << Action{u"closing the portrait window"_s, 1, [this] {
                portrait()->close();
                model.portrait = false;
            }};
        }
        if (model.panel) {
            const struct
            {
                const char16_t *name;
                float dx;
                float dy;
            } arrows[] = {{u"Command1", 0, -375}, {u"Command2", -375, 0}, {u"Command3", 375, 0}, {u"Command4", 0, 375}};
            for (const auto &arrow : arrows) {
                actions << Action{QString::fromUtf16(arrow.name), 6, [this, arrow] {
                    click(panel()->findChild<QPushButton *>(QString::fromUtf16(arrow.name)));
                    move(arrow.dx, arrow.dy);
                }};
            }
            actions << Action{u"공격"_s, 2, [this] { click(panel()->Command5); }};
            actions << Action{u"대기, answered Yes"_s, 1, [this] { wait(true); }};
            actions << Action{u"대기, answered No"_s, 2, [this] { wait(false); }};
            actions << Action{u"a key on the panel"_s, 2, [this] { QTest::keyClick(panel(), anyKey()); }};
            actions << Action{u"closing the panel"_s, 1, [this] {
                panel()->close();
                model.panel = false;
            }};
        }
        return actions;
    }

    Qt::Key anyKey()
    {
        static const Qt::Key keys[] = {Qt::Key_Escape, Qt::Key_Space, Qt::Key_A, Qt::Key_Z, Qt::Key_5,
                                       Qt::Key_F1, Qt::Key_Left, Qt::Key_Tab, Qt::Key_Backspace};
        return keys[random.bounded(int(std::size(keys)))];
    }

    void advance()
    {
        const int k = model.step;
        click(briefing()->Command1);
        if (k < 1 || k > LastRow)
            return;
        model.portrait = true;
        model.portraitRow = k;
        model.typed = false;
        model.step = k + 1;
        if (k == LastRow)
            model.openPanel();
    }

    void move(float dx, float dy)
    {
        if (model.mode != 1)
            return;
        if (!model.briefing)
            model.loadBriefing();
        if (model.moves <= 0)
            return;
        model.left += dx;
        model.top += dy;
        model.movesLabel = --model.moves;
    }

    void wait(bool yes)
    {
        BoxAnswerer box(yes ? QMessageBox::Yes : QMessageBox::No);
        click(panel()->Command6);
        if (!box.answered)
            fail(u"the wait asked nothing"_s);
        if (yes) {
            model.moves = 0;
            model.mode = 2;
        }
    }

    void check()
    {
        const bool open[3] = {model.briefing, model.portrait, model.panel};
        const QString names[3] = {u"Form1"_s, u"Form2"_s, u"Form3"_s};
        int visible[3] = {0, 0, 0};
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            for (int kind = 0; kind < 3; ++kind)
                visible[kind] += widget->isVisible() && widget->objectName() == names[kind];
        }
        for (int kind = 0; kind < 3; ++kind) {
            const bool registered = registry().state(WindowKind(kind)) == WindowRegistry::State::Open;
            if (registered != open[kind] || visible[kind] != int(open[kind]))
                fail(u"%1 should be %2, the registry has it %3 and %4 are on screen"_s.arg(names[kind])
                         .arg(open[kind] ? u"open"_s : u"closed"_s)
                         .arg(registered ? u"open"_s : u"closed"_s)
                         .arg(visible[kind]));
        }
        if (Form1 *window = briefing()) {
            if (window->DialogueStep != model.step || window->DialogueStep < 0 || window->DialogueStep > 11)
                fail(u"DialogueStep is %1, wanted %2"_s.arg(window->DialogueStep).arg(model.step));
            const QString line = QString::fromUtf16(DialogueScript[std::size_t(model.step - 1)].LineText);
            if (!model.typed && window->Text1->toPlainText() != line)
                fail(u"the dialogue box does not show row %1"_s.arg(model.step - 1));
            const float left = window->Image6->Left();
            const float top = window->Image6->Top();
            if (left != model.left || top != model.top)
                fail(u"the sprite is at %1,%2, wanted %3,%4"_s.arg(left).arg(top).arg(model.left).arg(model.top));
        }
        if (Form2 *window = portrait()) {
            const QString speaker = QString::fromUtf16(DialogueScript[std::size_t(model.portraitRow)].SpeakerName);
            if (window->Label1->text() != speaker)
                fail(u"the portrait window names %1, wanted %2"_s.arg(window->Label1->text(), speaker));
        }
        if (Form3 *window = panel()) {
            if (window->MovesLeft != model.moves || window->MovesLeft < 0 || window->MovesLeft > 100)
                fail(u"MovesLeft is %1, wanted %2"_s.arg(window->MovesLeft).arg(model.moves));
            if (window->PanelMode != model.mode || (window->PanelMode != 1 && window->PanelMode != 2))
                fail(u"PanelMode is %1, wanted %2"_s.arg(window->PanelMode).arg(model.mode));
            if (window->Label2->text() != QString::number(model.movesLabel))
                fail(u"the moves label shows %1, wanted %2"_s.arg(window->Label2->text()).arg(model.movesLabel));
        }
    }

    QRandomGenerator random;
    quint32 seedValue;
    int total;
    Model model;
    bool expectEnd = false;
    QString lastAction;
};

} // namespace

class RandomWalkTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        quietOffscreenNotes();
        Program::configure();
    }

    void cleanup() { QELVO_CHECK_AND_CLEAN_UP(); }

    // Any sequence of clicks, keys, closings and answers keeps the game's promises. Replay a
    // failure with QELVO_WALK_SEED; QELVO_WALK_ACTIONS sets the length.
    void randomActionsKeepInvariants()
    {
        const quint32 seed = quint32(environmentNumber("QELVO_WALK_SEED", 20261222));
        const int actions = environmentNumber("QELVO_WALK_ACTIONS", 100000);
        Walk walk(seed, actions);
        const bool ok = walk.run();
        qInfo("seed %u: %d actions in %d runs of the program; windows created anew: %d, %d, %d",
              seed, walk.done, walk.runs, walk.recreations[0], walk.recreations[1], walk.recreations[2]);
        QVERIFY2(ok, qPrintable(walk.fault));
    }

    // Closing and creating windows again and again, and long use, leave the memory flat.
    // Windows made and destroyed again and again, and a long walk, leave no memory behind: after
    // a warm-up that fills Qt's caches, the heap in use comes back to where it was.
    void memoryStaysFlat()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer keeps its own heap, whose use the C library does not see");
#endif
        if (heapInUse() < 0)
            QSKIP("this C library does not tell the heap in use (mallinfo2)");
        const int cycles = environmentNumber("QELVO_MEMORY_CYCLES", 1000);
        const int actions = environmentNumber("QELVO_MEMORY_ACTIONS", 10000);
        constexpr int Batches = 10;
        QVERIFY(Program::start());
        for (int i = 0; i < cycles / 5; ++i)
            recreateEveryWindow();
        closeEverything();
        QVERIFY(Walk(1, actions / 5).run());
        QVERIFY(Program::start());

        // Each sample with every window closed and deleted, where the program holds the same
        // each time, and without what Qt's style keeps of what it drew, which it holds up to a
        // limit in megabytes and lets go in its own time.
        const auto sample = [] {
            closeEverything();
            QCoreApplication::processEvents();
            QPixmapCache::clear();
            return heapInUse();
        };
        QList<qint64> samples {sample()};
        for (int batch = 0; batch < Batches; ++batch) {
            QVERIFY(Program::start());
            for (int i = 0; i < cycles / Batches; ++i)
                recreateEveryWindow();
            samples << sample();
        }
        Walk walk(2, actions);
        QVERIFY2(walk.run(), qPrintable(walk.fault));
        samples << sample();

        QStringList kib;
        for (qint64 bytes : samples)
            kib << QString::number((bytes - samples.first()) / 1024);
        qInfo("heap in use, KiB more than after the warm-up, after each %d re-creations of each window and after %d "
              "actions: %s",
              cycles / Batches, actions, qPrintable(kib.join(u' ')));
        // What Qt caches comes and goes in its own time, by up to a few hundred KiB either way;
        // a leak of a kibibyte a window grows by a mebibyte over the whole run.
        const qint64 grown = samples.last() - samples.first();
        QVERIFY2(grown < 512 * 1024, qPrintable(u"the heap in use grew by %1 KiB"_s.arg(grown / 1024)));
    }

private:
    PictureFolder folder;
};

QELVO_TEST_MAIN(RandomWalkTest)
#include "tst_randomwalk.moc"
