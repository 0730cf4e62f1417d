#pragma once
// A stored layout as a tree of objects and property assignments, before any object is made.
//
//   object SorvelBox: TSorvelBox
//     Caption = 'It''s'#39' here' + ' more'
//     Font.Height = -13
//     OnCreate = FormCreate
//     object Panel1: TPanel
//     end
//   end
#include <cstdint>
#include <vector>

#include "sorvel/runtime/SysUtils.h"

namespace Sorvel {

// A layout that cannot be read. The message starts with "Line N: ".
class SORVEL_EXPORT EReadError : public Exception {
public:
    using Exception::Exception;
    EReadError(int Line, const String& What);
    const char* ClassName() const override { return "EReadError"; }
};

// A layout's value that its property cannot take: of the wrong kind, out of range, or refused by
// the property's setter. Still an EReadError, with its line.
class SORVEL_EXPORT EPropertyError : public EReadError {
public:
    using EReadError::EReadError;
    const char* ClassName() const override { return "EPropertyError"; }
};

struct SORVEL_EXPORT TLayoutValue {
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

struct SORVEL_EXPORT TLayoutProperty {
    String Name;  // dotted for a sub-object's property: Font.Name
    TLayoutValue Value;
    int Line = 0;
};

struct SORVEL_EXPORT TLayoutObject {
    String Name, ClassName;
    int Line = 0;
    std::vector<TLayoutProperty> Properties;
    std::vector<TLayoutObject> Children;
};

}  // namespace Sorvel
