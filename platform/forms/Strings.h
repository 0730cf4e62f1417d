#pragma once
// Text between the platform's String (UTF-8) and Qt's QString. For platform/ sources only.
#include <QString>

#include "sorvel/runtime/SysUtils.h"

namespace Sorvel {

inline QString ToQ(const String& S) { return QString::fromStdString(S); }
inline String FromQ(const QString& S) { return S.toStdString(); }

}  // namespace Sorvel
