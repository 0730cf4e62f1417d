#pragma once
// The published handlers a form class would have, for the form tests.
#include <QObject>

#include "tests/support/TestSupport.h"

using namespace Sorvel;

// The published handlers a form class would have.
class Handlers : public QObject {
    Q_OBJECT

public:
    int Clicks = 0;
    int Shows = 0;
    Q_INVOKABLE void CountClick(TObject*) { ++Clicks; }
    Q_INVOKABLE void ThrowConvert(TObject*)
    {
        ++Clicks;
        throw EConvertError("'abc' is not a valid integer value");
    }
    Q_INVOKABLE void CountShow(TObject*) { ++Shows; }
    Q_INVOKABLE void FreeForm(TObject* Sender) { delete GetParentForm(qobject_cast<TControl*>(Sender)); }
    Q_INVOKABLE void ThrowInShow(TObject*)
    {
        ++Shows;
        throw Exception("Cannot show");
    }
};
