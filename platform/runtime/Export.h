#pragma once
// What the shared library exports: the classes and functions of the public headers. The
// libraries are built with every other symbol hidden.
#define SORVEL_EXPORT __attribute__((visibility("default")))
