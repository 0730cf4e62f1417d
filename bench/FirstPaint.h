#pragma once
// Runs an action once a window has been painted for the first time.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <functional>
#include <utility>

// Watches every widget's paint events (an application-wide filter, so it can be installed before
// the window exists). A window paints itself and then its children in one go, inside one event;
// the action is queued behind that event, so it runs once the whole window is drawn and flushed.
class FirstPaintWatcher : public QObject {
public:
    // Which returns the window to wait for (or nullptr while there is none yet).
    FirstPaintWatcher(std::function<QWidget*()> Which, std::function<void()> Action, bool Armed = true)
        : Which(std::move(Which)), Action(std::move(Action)), Armed(Armed)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~FirstPaintWatcher() override
    {
        if (QCoreApplication* App = QCoreApplication::instance()) App->removeEventFilter(this);
    }

    // Waits for the next window Which returns.
    void Rearm() { Armed = true; }

protected:
    bool eventFilter(QObject* Object, QEvent* Event) override
    {
        if (Armed && Event->type() == QEvent::Paint && Object->isWidgetType()) {
            QWidget* Window = Which();
            if (Window && static_cast<QWidget*>(Object)->window() == Window) {
                Armed = false;
                QMetaObject::invokeMethod(
                    this, [this] { Action(); }, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    std::function<QWidget*()> Which;
    std::function<void()> Action;
    bool Armed = true;
};
