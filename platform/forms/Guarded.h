#pragma once
// The error boundary of the platform's own widget classes. Private to platform/.
#include <QEvent>

#include "sorvel/core/Classes.h"
#include "sorvel/forms/PaintScope.h"

namespace Sorvel {

// Base, a Qt widget class, with every event it is sent delivered inside the error boundary: the
// handlers a subclass overrides (paint, mouse, key, focus, close, resize) may throw, and the
// error goes to the error box, never into Qt's event loop. An error box asked for while painting
// opens once the paint is over. Qt's event() of a widget class only hands the event to its
// handler, so an exception leaves none of Qt's frames with anything to unwind. An event whose
// handler threw counts as handled, as it would have been had it returned.
template <class Base> class TGuarded : public Base {
public:
    using Base::Base;

protected:
    bool event(QEvent* Event) override
    {
        bool Handled = true;
        const auto Deliver = [&] { Handled = Base::event(Event); };
        if (Event->type() == QEvent::Paint) {
            const TPaintScope Painting;
            SafeCall(Deliver);
        } else {
            SafeCall(Deliver);
        }
        return Handled;
    }
};

}  // namespace Sorvel
