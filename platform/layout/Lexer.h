#pragma once
// Layout text to tokens, each with the line it starts on.
#include <vector>

#include "sorvel/layout/LayoutTree.h"

namespace Sorvel {

struct SORVEL_EXPORT TToken {
    enum TKind { tkEof, tkIdent, tkString, tkInteger, tkFloat, tkSymbol };
    TKind Kind = tkEof;
    String Text;  // identifier (dotted names are one: Font.Name), string contents or symbol
    int64_t IntValue = 0;
    double FloatValue = 0;
    int Line = 1;
};

// Ends with one tkEof token. Throws EReadError for a malformed literal or a stray character.
SORVEL_EXPORT std::vector<TToken> Tokenize(const String& Text);

}  // namespace Sorvel
