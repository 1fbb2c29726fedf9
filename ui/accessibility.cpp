// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>

namespace tav::ui {

namespace {

constexpr char kRoleProperty[] = "tavAccessibleRole";
constexpr char kIndicatorProperty[] = "tavIndicatorMeaning";

// The interfaces made here, so that one that Qt made earlier can be told apart.
class OwnAccessible : public QAccessibleWidget {
public:
    OwnAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
};

class IndicatorAccessible : public OwnAccessible {
public:
    explicit IndicatorAccessible(QWidget* label) : OwnAccessible(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return widget()->property(kIndicatorProperty).toString() +
                   (On() ? QStringLiteral(": on") : QStringLiteral(": off"));
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty()) {
            // What the strip shows while it is on.
            if (const auto* label = qobject_cast<const QLabel*>(widget())) return label->text();
        }
        return OwnAccessible::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = OwnAccessible::state();
        // "Off" is a blank place on the strip: on the screen while the strip is.
        const QWidget* strip = widget()->parentWidget();
        s.invisible = !(strip && strip->isVisible());
        s.checkable = true;
        s.checked = On();
        s.readOnly = true;
        return s;
    }

    QRect rect() const override {
        if (state().invisible) return {};
        const QWidget* label = widget();
        return {label->mapToGlobal(QPoint(0, 0)), label->size()};
    }

private:
    bool On() const { return !widget()->isHidden(); }
};

class AnnouncerAccessible : public OwnAccessible {
public:
    explicit AnnouncerAccessible(Announcer* announcer)
        : OwnAccessible(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<const Announcer*>(widget())->Text();
        return OwnAccessible::text(t);
    }
};

QAccessibleInterface* Factory(const QString& /*className*/, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (auto* announcer = qobject_cast<Announcer*>(object))
        return new AnnouncerAccessible(announcer);
    if (widget->property(kIndicatorProperty).isValid()) return new IndicatorAccessible(widget);
    const QVariant role = widget->property(kRoleProperty);
    if (role.isValid())
        return new OwnAccessible(widget, static_cast<QAccessible::Role>(role.toInt()));
    return nullptr;
}

// Qt keeps the first interface it made for an object; events during the
// construction of a control (a label's text, say) may have made one before
// this layer had its say. Such a one is dropped, and the next query asks the
// factory again; nothing has been shown to a screen reader yet.
void UseOwnInterface(QWidget* widget) {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    if (iface && !dynamic_cast<OwnAccessible*>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

testing::AccessibleEventWatcher& Watcher() {
    static testing::AccessibleEventWatcher watcher;
    return watcher;
}

void Send(QAccessibleEvent& event) {
    if (Watcher()) Watcher()(event);
    QAccessible::updateAccessibility(&event);
}

void Notify(QObject* object, QAccessible::Event type) {
    QAccessibleEvent event(object, type);
    Send(event);
}

// Tells the screen reader when an indicator goes on or off.
class IndicatorWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool shown = event->type() == QEvent::ShowToParent;
        if (!shown && event->type() != QEvent::HideToParent) return false;
        auto* label = static_cast<QWidget*>(watched);
        const QWidget* strip = label->parentWidget();
        // Qt has just told it that the label went off the screen; it stays.
        if (!shown && strip && strip->isVisible()) Notify(label, QAccessible::ObjectShow);
        Notify(label, QAccessible::NameChanged);
        QAccessible::State checked;
        checked.checked = true;
        QAccessibleStateChangeEvent changed(label, checked);
        Send(changed);
        return false;
    }
};

} // namespace

void SetAccessible(QWidget* widget, const QString& name, const QString& description) {
    widget->setAccessibleName(name);
    if (!description.isEmpty()) widget->setAccessibleDescription(description);
}

void SetAccessibleRole(QWidget* widget, QAccessible::Role role) {
    widget->setProperty(kRoleProperty, static_cast<int>(role));
    UseOwnInterface(widget);
}

void MakeIndicator(QWidget* label, const QString& meaning) {
    label->setProperty(kIndicatorProperty, meaning);
    label->installEventFilter(new IndicatorWatcher(label));
    UseOwnInterface(label);
}

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    resize(0, 0);
    hide(); // never on the screen, not even with its parent
    UseOwnInterface(this);
}

void Announcer::Announce(const QString& text) {
    text_ = text;
    Notify(this, QAccessible::NameChanged);
    // Shown again and again: each showing of a notification is spoken.
    Notify(this, QAccessible::ObjectShow);
}

void testing::WatchAccessibleEvents(AccessibleEventWatcher watcher) {
    Watcher() = std::move(watcher);
}

} // namespace tav::ui
