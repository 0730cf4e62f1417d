#pragma once
// Stored layouts: the text form of a component and the components it owns.
//
//   object SorvelBox: TSorvelBox
//     Caption = 'It''s'#39' here' + ' more'
//     Font.Height = -13
//     OnCreate = FormCreate
//     object Panel1: TPanel
//     end
//   end
//
// Reading goes text -> tokens -> a tree (ParseLayout, no objects made) -> applied to a root.
#include <cstdint>
#include <vector>

#include "Classes.h"

// A layout that cannot be read. The message starts with "Line N: ".
class EReadError : public Exception {
public:
    using Exception::Exception;
    EReadError(int Line, const String& What);
    const char* ClassName() const override { return "EReadError"; }
};

struct TLayoutValue {
    enum TKind {
        vkInteger,  // 12, -13, $FF
        vkFloat,    // 1.5, -2e3
        vkString,   // 'It''s'#39 + ' more', as UTF-8
        vkIdent,    // True, False, bsDialog, FormCreate, MainMenu1, nil
        vkSet,      // [biSystemMenu, biMinimize]
        vkList,     // ( 'a' 'b' )
    };
    TKind Kind = vkInteger;
    int64_t IntValue = 0;
    double FloatValue = 0;
    String Text;                      // vkString and vkIdent
    std::vector<String> Names;        // vkSet
    std::vector<TLayoutValue> Items;  // vkList
    int Line = 0;
};

struct TLayoutProperty {
    String Name;  // dotted for a sub-object's property: Font.Name
    TLayoutValue Value;
    int Line = 0;
};

struct TLayoutObject {
    String Name, ClassName;
    int Line = 0;
    std::vector<TLayoutProperty> Properties;
    std::vector<TLayoutObject> Children;
};

// Throws EReadError for a malformed text.
TLayoutObject ParseLayout(const String& Text);

// Reads a layout into Root: the root object's class must be Root's or one it inherits. Nested
// objects are created owned by Root, handed their enclosing object, and put into Root's field of
// the same name. On failure (EReadError) every component made so far is freed and every field
// set is cleared again.
void ReadComponent(TComponent* Root, const String& Text);
// The same from a compiled-in resource, e.g. ":/layouts/Sorvel.lyt". A missing resource throws
// Exception naming it.
void ReadComponentResource(TComponent* Root, const String& ResourceName);

// Root with its stored properties and the components it owns, nested by GetParentComponent().
// An ordinal equal to its default (Q_CLASSINFO("Default.<Property>", "<value>")), an empty
// text, an unassigned event or reference and a property declared STORED false are left out.
String WriteComponent(TComponent* Root);
