#pragma once
// Helpers shared by the widget tests.
#include <QtGlobal>

#define QTEST_QPA_MOUSE_HANDLING
#include <QtTest/QTest>

#include "platform/Forms.h"
