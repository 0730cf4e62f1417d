#pragma once
// Marks a paint handler while it runs: an error box asked for inside it opens from a
// zero-delay timer instead, once the paint is over.
class TPaintScope {
public:
    TPaintScope();
    ~TPaintScope();
    TPaintScope(const TPaintScope&) = delete;
    TPaintScope& operator=(const TPaintScope&) = delete;
    static bool Painting();
};
