// Timers: a QTimer that fires the model's timer while it is enabled with an interval.
#include <QTimer>

#include "qt/binder.h"

namespace qtview {
namespace {

using ui::Property;

// Has no widget: the QTimer in the Item is the whole view, a child of the host's context.
class TimerBinder : public Binder {
  public:
    void create(Item& item, ViewHost& host) const override { item.timer = new QTimer(host.context()); }

    void connect(Item& item, ViewHost& host) const override {
        ui::Control* c = item.control;
        QObject::connect(item.timer, &QTimer::timeout, host.context(), [&host, c] {
            // A timeout while the control is not shown is dropped, but the QTimer keeps running.
            if (host.shows(*c)) static_cast<ui::Timer&>(*c).fire();
        });
    }

    bool apply(Item& item, Property property, ViewHost&) const override {
        if (property != Property::Interval && property != Property::Enabled && property != Property::Visible)
            return false;
        const auto& timer = static_cast<const ui::Timer&>(*item.control);
        // An interval of 0 stops the timer; a QTimer started with 0 would fire on every pass of
        // the event loop.
        if (timer.enabled() && timer.interval() > 0) {
            // start() begins the countdown anew, so a timer already running at the same interval
            // is left alone.
            if (!item.timer->isActive() || item.timer->interval() != timer.interval())
                item.timer->start(timer.interval());
        } else {
            item.timer->stop();
        }
        return property == Property::Interval;
    }

    void release(Item& item) const override {
        // deleteLater waits for the event loop; stopping first prevents a timeout until then.
        item.timer->stop();
        item.timer->deleteLater();
    }
};

}  // namespace

const Binder& timerBinder() {
    static const TimerBinder binder;
    return binder;
}

}  // namespace qtview
