#pragma once
// Stored layouts applied to components, and components written as layouts. The format is in
// docs/layout-format.md; text to tree is ParseLayout (layout/Parser.h), which makes no objects.
#include <functional>

#include "sorvel/core/Classes.h"
#include "sorvel/layout/LayoutTree.h"
#include "sorvel/layout/Parser.h"

namespace Sorvel {

// Reads a layout into Root: the root object's class must be Root's or one it inherits. Nested
// objects are created owned by Root, handed their enclosing object, and put into Root's field of
// the same name. On failure (EReadError) every component made so far is freed and every field
// set is cleared again.
SORVEL_EXPORT void ReadComponent(TComponent* Root, const String& Text);
SORVEL_EXPORT void ReadComponent(TComponent* Root, const TLayoutObject& Tree);
// The same from a compiled-in resource, e.g. ":/layouts/Sorvel.lyt", parsed once for every
// form made from it. A name that is not a resource, or a missing one, throws Exception naming it.
SORVEL_EXPORT void ReadComponentResource(TComponent* Root, const String& ResourceName);

// Runs Work once the layouts being read have been read whole (every object made, every Loaded
// called, also when the read failed), or at once when none is: for what each object of a layout
// would otherwise ask to be done again. Work may run inside the exception of a failed read, so it
// must not throw.
SORVEL_EXPORT void AfterRead(std::function<void()> Work);

// Root with its stored properties and the components it owns, nested by GetParentComponent().
// Left out: an ordinal equal to its default (Q_CLASSINFO("Default.<Property>", "<value>")), an
// empty text, an unassigned event or reference, a property declared STORED false, and one whose
// owner has a published "bool Is<Property>Stored()" that returns false. Written even at its
// default: one whose owner's "bool Is<Property>Explicit()" returns true. A class's
// Q_CLASSINFO("WrittenFirst", "<Property>") goes before its other properties, so that what
// follows overrides what it sets.
SORVEL_EXPORT String WriteComponent(TComponent* Root);

}  // namespace Sorvel
