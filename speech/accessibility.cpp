// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "speech/accessibility.h"

#include <QAccessibleWidget>
#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace Accessibility {

namespace {

// Keeps one table from widgets to their descriptions and answers Qt's accessibility questions from
// it. describe() fills the table, factory() makes a DescribedWidget for a widget it finds there,
// and that interface looks its entry up again for names, states and labels, while the role is
// taken when it is made. announce() travels the same way: its notice is a described widget whose
// name reads back the text stored on the window. Qt asks factory() only after install(). No lock
// guards the table, so it belongs to the GUI thread.
QHash<const QObject *, Description> &descriptions()
{
    static QHash<const QObject *, Description> all;
    return all;
}

const Description *find(const QObject *object)
{
    // The pointer leads into the hash itself, so it holds only until the next insert or remove;
    // callers use it within one query and do not keep it.
    const auto found = descriptions().constFind(object);
    return found == descriptions().constEnd() ? nullptr : &found.value();
}

class DescribedWidget : public QAccessibleWidget
{
public:
    DescribedWidget(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text t) const override
    {
        if (const Description *described = find(object())) {
            // An empty function, or another kind of text such as Value or Help, falls through to
            // Qt's answer below.
            if (t == QAccessible::Name && described->name)
                return described->name();
            if (t == QAccessible::Description && described->description)
                return described->description();
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (const Description *described = find(object()); described && described->saidElsewhere)
            s.invisible = true;
        return s;
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        const Description *described = find(object());
        // match can hold several relations at once; Qt's answer stands whole unless labels are
        // asked for and the description names some.
        if (!described || described->labelledBy.isEmpty() || !(match & QAccessible::Label))
            return QAccessibleWidget::relations(match);
        // Qt would name the frame around a label as its label; the caption beside it is.
        QList<QPair<QAccessibleInterface *, QAccessible::Relation>> found;
        for (const auto &relation : QAccessibleWidget::relations(match)) {
            if (relation.second != QAccessible::Label)
                found << relation;
        }
        for (const QPointer<QWidget> &label : described->labelledBy) {
            // A label destroyed since describe() leaves a null QPointer and is passed over.
            if (label)
                found << qMakePair(QAccessible::queryAccessibleInterface(label), QAccessible::Label);
        }
        return found;
    }
};

QAccessibleInterface *factory(const QString &, QObject *object)
{
    const Description *d = find(object);
    // Null lets Qt go on to its own interfaces. The widget test also makes the static_cast below
    // valid.
    if (!d || !object->isWidgetType())
        return nullptr;
    return new DescribedWidget(static_cast<QWidget *>(object), d->role);
}

void notify(QWidget *widget, QAccessible::Event event)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent changed(widget, event);
    QAccessible::updateAccessibility(&changed);
}

constexpr const char *AnnouncementProperty = "qelvoAnnouncement";

} // namespace

void describe(QWidget *widget, Description description)
{
    descriptions().insert(widget, std::move(description));
    // The key is a bare address, so the entry must go with the widget: a later object at the same
    // address would otherwise inherit its description.
    QObject::connect(widget, &QObject::destroyed, [widget] { descriptions().remove(widget); });
    // While a screen reader listens, a widget given a caption as it was made (a label) already
    // has Qt's interface; it makes way for the described one. Otherwise none is made yet.
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(widget);
    if (made && !dynamic_cast<DescribedWidget *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void nameChanged(QWidget *widget)
{
    notify(widget, QAccessible::NameChanged);
}

void descriptionChanged(QWidget *widget)
{
    notify(widget, QAccessible::DescriptionChanged);
}

void announce(QWidget *window, const QString &text)
{
    if (!window)
        return;
    // Stored before the check for a listener, because lastAnnouncement() has to find it even when
    // nobody listens.
    window->setProperty(AnnouncementProperty, text);
    if (!QAccessible::isActive())
        return;
    // A notification that appears is spoken at once, wherever the focus is; it takes no room,
    // no focus and no clicks.
    auto *notice = window->findChild<QWidget *>(u"Announcement"_s, Qt::FindDirectChildrenOnly);
    if (!notice) {
        notice = new QWidget(window);
        notice->setObjectName(u"Announcement"_s);
        notice->setGeometry(0, 0, 0, 0);
        notice->setFocusPolicy(Qt::NoFocus);
        notice->setAttribute(Qt::WA_TransparentForMouseEvents);
        describe(notice, {QAccessible::Notification,
                          [window = QPointer<QWidget>(window)] { return lastAnnouncement(window); },
                          {},
                          {},
                          false});
    }
    // show() on a visible widget does nothing, so hiding first makes a repeated announcement
    // appear afresh.
    notice->hide();
    notice->show();
}

QString lastAnnouncement(QWidget *window)
{
    return window ? window->property(AnnouncementProperty).toString() : QString();
}

void install()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(factory);
        installed = true;
    }
}

} // namespace Accessibility
