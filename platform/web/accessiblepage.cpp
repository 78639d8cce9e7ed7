// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "platform/web/accessiblepage.h"

#include <QAccessible>
#include <QApplication>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <private/qguiapplication_p.h>

#include <emscripten.h>

#include <utility>

namespace {

// The page's side: dist/web/index.html.in.
EM_JS(void, pageListens, (), {
    if (typeof qelvoListen === 'function')
        qelvoListen();
});

EM_JS(void, pageSays, (const ushort *text), {
    if (typeof qelvoSay === 'function')
        qelvoSay(UTF16ToString(text));
});

EM_JS(void, pageShows,
      (int windowKey, const char *windowRole, const ushort *windowName, const ushort *windowDescription,
       int controlKey, const char *controlRole, const ushort *controlName, const ushort *controlDescription,
       const ushort *controlValue, const char *controlStates),
      {
          if (typeof qelvoShow === 'function')
              qelvoShow(windowKey, UTF8ToString(windowRole), UTF16ToString(windowName),
                        UTF16ToString(windowDescription), controlKey, UTF8ToString(controlRole),
                        UTF16ToString(controlName), UTF16ToString(controlDescription), UTF16ToString(controlValue),
                        UTF8ToString(controlStates));
      });

// The page's words for Qt's roles: those a screen reader knows.
const char *pageRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Window:
    case QAccessible::Dialog:
        return "dialog";
    case QAccessible::AlertMessage:
        return "alertdialog";
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
        return "button";
    case QAccessible::CheckBox:
        return "checkbox";
    case QAccessible::RadioButton:
        return "radio";
    case QAccessible::EditableText:
        return "textbox";
    case QAccessible::StaticText:
        return "note";
    case QAccessible::Graphic:
        return "img";
    default:
        return "group";
    }
}

QString valueOf(QAccessibleInterface *face)
{
    if (QAccessibleTextInterface *text = face->textInterface())
        return text->text(0, text->characterCount());
    return face->text(QAccessible::Value);
}

QByteArray statesOf(QAccessibleInterface *face)
{
    const QAccessible::State state = face->state();
    QByteArrayList states;
    if (state.disabled)
        states << "disabled";
    if (state.readOnly)
        states << "readonly";
    if (state.multiLine)
        states << "multiline";
    if (state.checkable)
        states << (state.checked ? "checked" : "unchecked");
    return states.join(' ');
}

// Each window and control shown gets a key of its own, new for another object even at the
// address of one gone: the page makes new elements for a new key, and a screen reader says
// a window it enters anew.
int keyOf(QObject *object, QPointer<QObject> &last, int &key)
{
    if (!object)
        return 0;
    if (last != object) {
        last = object;
        ++key;
    }
    return key;
}

// The window in front and its focused control, as they are once the program has handled
// what came: a widget's interface is asked only between events, never while it is being made
// or destroyed.
void showFocus()
{
    static QPointer<QObject> lastWindow, lastControl;
    static int windowKey = 0, controlKey = 0;
    QWidget *window = QApplication::activeWindow();
    QWidget *control = QApplication::focusWidget();
    if (!window || (control && control->window() != window))
        control = nullptr;
    QAccessibleInterface *windowFace = window ? QAccessible::queryAccessibleInterface(window) : nullptr;
    QAccessibleInterface *controlFace =
        windowFace && control ? QAccessible::queryAccessibleInterface(control) : nullptr;
    int shownWindow = 0, shownControl = 0;
    const char *windowRole = "", *controlRole = "";
    QString windowName, windowDescription, name, description, value;
    QByteArray states;
    if (windowFace) {
        shownWindow = keyOf(window, lastWindow, windowKey);
        windowRole = pageRole(windowFace->role());
        windowName = windowFace->text(QAccessible::Name);
        // A box has its question as its value, where a window has its description.
        windowDescription = windowFace->text(QAccessible::Description);
        if (windowDescription.isEmpty())
            windowDescription = windowFace->text(QAccessible::Value);
    }
    if (controlFace) {
        shownControl = keyOf(control, lastControl, controlKey);
        controlRole = pageRole(controlFace->role());
        name = controlFace->text(QAccessible::Name);
        description = controlFace->text(QAccessible::Description);
        value = valueOf(controlFace);
        states = statesOf(controlFace);
    }
    pageShows(shownWindow, windowRole, windowName.utf16(), windowDescription.utf16(), shownControl, controlRole,
              name.utf16(), description.utf16(), value.utf16(), states.constData());
}

// What is to reach the page, in the order it happened: announcements as they were made, and
// where the focus or what it shows changed, the state at the time the list is handed over.
struct Told
{
    bool focus = false;
    QString said;
};
QList<Told> told;

void handOver()
{
    for (const Told &item : std::exchange(told, {})) {
        if (item.focus)
            showFocus();
        else
            pageSays(item.said.utf16());
    }
}

void schedule()
{
    if (told.size() == 1)
        QTimer::singleShot(0, qApp, handOver);
}

void focusChanged()
{
    if (!told.isEmpty() && told.constLast().focus)
        return;
    told.append(Told{true, {}});
    schedule();
}

void updated(QAccessibleEvent *event)
{
    QAccessibleInterface *face = event->accessibleInterface();
    switch (event->type()) {
    case QAccessible::ObjectShow:
        if (face && face->role() == QAccessible::Notification) {
            told.append(Told{false, face->text(QAccessible::Name)});
            schedule();
            return;
        }
        break;
    case QAccessible::Focus:
    case QAccessible::ObjectHide:
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
    case QAccessible::ValueChanged:
    case QAccessible::StateChanged:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
        break;
    default:
        return;
    }
    focusChanged();
}

} // namespace

namespace AccessiblePage {

void install()
{
    // The browser's platform has no bridge of its own: Qt would tell nobody, and make no
    // interfaces, until one said that it listens.
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (!platform)
        return;
    QAccessible::installUpdateHandler(updated);
    platform->setActive(true);
    QObject::connect(qApp, &QApplication::focusChanged, qApp, focusChanged);
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, focusChanged);
    pageListens();
}

} // namespace AccessiblePage
