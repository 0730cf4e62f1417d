#pragma once
// A variable set for a scope and put back however the scope is left, exceptions included.
#include <utility>

namespace Sorvel {

template <class T> class TRestore {
public:
    TRestore(T& Variable, T Value) : FVariable(Variable), FOld(std::exchange(Variable, std::move(Value))) {}
    ~TRestore() { FVariable = std::move(FOld); }
    TRestore(const TRestore&) = delete;
    TRestore& operator=(const TRestore&) = delete;

private:
    T& FVariable;
    T FOld;
};

}  // namespace Sorvel
