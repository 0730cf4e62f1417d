#pragma once

// Marks a text for Qt's lupdate where it is written; TLocale::Translate looks it up later under
// the same context. Spelled exactly as Qt spells it, so that either definition may come first.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
