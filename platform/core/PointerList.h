#pragma once
// An ordered list of pointers that items leave cheaply at either end: an owner or a parent frees
// what it holds from the first or from the last, and each item takes itself off as it goes.
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "sorvel/core/WorkCount.h"
#include "sorvel/runtime/Export.h"

namespace Sorvel {

// A number never given before: one counter for every list of the program.
SORVEL_EXPORT uint64_t NewListVersion();

template <class T> class TPointerList {
public:
    using const_iterator = typename std::vector<T*>::const_iterator;

    int Count() const { return int(FItems.size() - FHead); }
    bool Empty() const { return FItems.size() == FHead; }
    T* operator[](int Index) const { return FItems[FHead + size_t(Index)]; }
    // Throws std::out_of_range past either end.
    T* At(int Index) const
    {
        if (Index < 0 || Index >= Count()) throw std::out_of_range("list index out of range");
        return (*this)[Index];
    }
    const_iterator begin() const { return FItems.begin() + std::ptrdiff_t(FHead); }
    const_iterator end() const { return FItems.end(); }
    // Changes with every change of any list, so that a position worked out for one list and one
    // state of it is known to hold while this stays the same.
    uint64_t Version() const { return FVersion; }

    void Reserve(size_t Capacity) { FItems.reserve(FHead + Capacity); }
    void Append(T* Item)
    {
        FItems.push_back(Item);
        Changed();
    }
    void Insert(int Index, T* Item)
    {
        FItems.insert(FItems.begin() + std::ptrdiff_t(FHead + size_t(Index)), Item);
        Changed();
    }
    // Looked for from both ends at once; -1 when absent.
    int IndexOf(const T* Item) const
    {
        if (Empty()) return -1;
        int Found = -1;
        size_t Low = FHead, High = FItems.size() - 1;
        for (; Low <= High; ++Low, --High) {
            if (FItems[Low] == Item) Found = int(Low - FHead);
            if (FItems[High] == Item) Found = int(High - FHead);
            if (Found >= 0 || High == 0) break;
        }
        CountWork(TWork::ListSteps, Low - FHead + 1);
        return Found;
    }
    void RemoveAt(int Index)
    {
        if (Index == 0) {
            // The first goes by moving the start; the space is given back once it is half the list.
            if (++FHead == FItems.size()) {
                FItems.clear();
                FHead = 0;
            } else if (2 * FHead >= FItems.size()) {
                FItems.erase(FItems.begin(), FItems.begin() + std::ptrdiff_t(FHead));
                FHead = 0;
            }
        } else {
            FItems.erase(FItems.begin() + std::ptrdiff_t(FHead + size_t(Index)));
        }
        Changed();
    }
    // False when Item is not in the list.
    bool Remove(const T* Item)
    {
        const int Index = IndexOf(Item);
        if (Index >= 0) RemoveAt(Index);
        return Index >= 0;
    }

private:
    void Changed() { FVersion = NewListVersion(); }
    std::vector<T*> FItems;
    size_t FHead = 0;  // the items before it have left
    uint64_t FVersion = 0;
};

}  // namespace Sorvel
