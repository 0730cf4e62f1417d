/*
 * Builds the layout tree from a token list by recursive descent, looking one token ahead. TParser
 * holds the tokens and a position that only moves forward: Peek looks, Next consumes, and each
 * construct has its own method. Values and objects call back into the same methods for nested
 * lists and child objects, which share one depth counter. Any mismatch throws EReadError with the
 * line of the offending token, so a caller gets a complete tree or nothing. The two entry points
 * differ in what they start with, and both insist that the text ends where their construct ends.
 */
#include "sorvel/layout/Parser.h"

#include "sorvel/layout/Lexer.h"

namespace Sorvel {

namespace {

// Strings and numbers are named by kind only, so their contents stay out of error messages;
// identifiers and symbols are quoted as read.
String Describe(const TToken& T)
{
    switch (T.Kind) {
    case TToken::tkEof: return "end of text";
    case TToken::tkIdent: return "'" + T.Text + "'";
    case TToken::tkString: return "a string";
    case TToken::tkInteger:
    case TToken::tkFloat: return "a number";
    case TToken::tkSymbol: return "'" + T.Text + "'";
    }
    return {};
}

class TParser {
public:
    // The list must hold at least one token and end with tkEof, as Tokenize delivers it; Peek and
    // Next index it without checking.
    explicit TParser(std::vector<TToken> Tokens) : FTokens(std::move(Tokens)) {}

    TLayoutObject Run()
    {
        if (!IsKeyword(Peek(), "object")) throw EReadError(Peek().Line, "'object' expected, found " + Describe(Peek()));
        TLayoutObject Root = Object();
        // Without this check a second root object or stray text after the first one would be
        // dropped silently.
        if (Peek().Kind != TToken::tkEof)
            throw EReadError(Peek().Line, "text after the final 'end': " + Describe(Peek()));
        return Root;
    }

    // Consumes the first token and chooses by its kind, so Negated, Set and List start after their
    // opening sign. It is public because ParseValue starts here, while Object and List call it for
    // nested values.
    TLayoutValue Value()
    {
        const TToken T = Next();
        switch (T.Kind) {
        case TToken::tkInteger: return Literal(T, TLayoutValue::vkInteger);
        case TToken::tkFloat: return Literal(T, TLayoutValue::vkFloat);
        case TToken::tkIdent:
            // Both keywords arrive as identifiers. Refusing them here makes "Width = end" an error
            // at once, instead of taking the object's closing word as a value.
            if (IsKeyword(T, "end") || IsKeyword(T, "object")) break;
            return Literal(T, TLayoutValue::vkIdent);
        case TToken::tkString: return Concatenation(Literal(T, TLayoutValue::vkString));
        case TToken::tkSymbol:
            if (T.Text == "-") return Negated(T.Line);
            if (T.Text == "[") return Set(T.Line);
            if (T.Text == "(") return List(T.Line);
            break;
        case TToken::tkEof: break;
        }
        throw EReadError(T.Line, "value expected, found " + Describe(T));
    }

    const TToken& Peek() const { return FTokens[FPos]; }

private:
    // Objects and lists are parsed by recursion; a bound on their depth keeps a hostile text
    // from exhausting the stack (real layouts nest a handful deep).
    static constexpr int MaxNesting = 100;
    class TNesting {
    public:
        // The check comes before the increment: level 100 is accepted and level 101 throws. A
        // throwing constructor runs no destructor, so the count stays balanced.
        TNesting(int& Depth, int Line) : FDepth(Depth)
        {
            if (FDepth == MaxNesting)
                throw EReadError(Line, "objects or lists nested more than " + IntToStr(MaxNesting) + " deep");
            ++FDepth;
        }
        ~TNesting() { --FDepth; }
        TNesting(const TNesting&) = delete;
        TNesting& operator=(const TNesting&) = delete;

    private:
        int& FDepth;
    };

    TToken Next()
    {
        const TToken& T = FTokens[FPos];
        // The position stops at the last token, so reading past the end yields tkEof again and
        // again and FPos stays a valid index.
        if (FPos + 1 < FTokens.size()) ++FPos;
        return T;
    }
    static bool IsKeyword(const TToken& T, const char* Word)
    {
        return T.Kind == TToken::tkIdent && SameText(T.Text, Word);
    }
    static bool IsSymbol(const TToken& T, const char* S) { return T.Kind == TToken::tkSymbol && T.Text == S; }

    // Copies every payload field whatever the kind; Kind tells the reader which of them counts.
    static TLayoutValue Literal(const TToken& T, TLayoutValue::TKind Kind)
    {
        TLayoutValue V;
        V.Kind = Kind;
        V.Line = T.Line;
        V.IntValue = T.IntValue;
        V.FloatValue = T.FloatValue;
        V.Text = T.Text;
        return V;
    }

    // 'a' + 'b': pieces of one string, possibly on several lines.
    TLayoutValue Concatenation(TLayoutValue V)
    {
        // Line stays that of the first piece, however many lines the string covers. A '+' must be
        // followed by a string, so 'a' + 5 is refused.
        while (IsSymbol(Peek(), "+")) {
            Next();
            const TToken Piece = Next();
            if (Piece.Kind != TToken::tkString)
                throw EReadError(Piece.Line, "string expected after '+', found " + Describe(Piece));
            V.Text += Piece.Text;
        }
        return V;
    }

    // After '-'.
    TLayoutValue Negated(int Line)
    {
        TLayoutValue V;
        V.Line = Line;
        const TToken N = Next();
        if (N.Kind == TToken::tkInteger) {
            V.Kind = TLayoutValue::vkInteger;
            // Negated in two's complement: $8000000000000000 (2^63) is already stored as the
            // lowest value, and a signed negation of it would overflow.
            V.IntValue = static_cast<int64_t>(0 - static_cast<uint64_t>(N.IntValue));
            return V;
        }
        if (N.Kind == TToken::tkFloat) {
            V.Kind = TLayoutValue::vkFloat;
            V.FloatValue = -N.FloatValue;
            return V;
        }
        throw EReadError(N.Line, "number expected after '-', found " + Describe(N));
    }

    // After '[': names separated by ',', then ']'.
    TLayoutValue Set(int Line)
    {
        TLayoutValue V;
        V.Line = Line;
        V.Kind = TLayoutValue::vkSet;
        // The empty set is handled before the loop because the loop wants a name first and after
        // each comma; "[a,]" is therefore an error. Names keep their order and duplicates.
        if (IsSymbol(Peek(), "]")) {
            Next();
            return V;
        }
        for (;;) {
            const TToken Name = Next();
            if (Name.Kind != TToken::tkIdent)
                throw EReadError(Name.Line, "name expected in set, found " + Describe(Name));
            V.Names.push_back(Name.Text);
            const TToken Sep = Next();
            if (IsSymbol(Sep, "]")) return V;
            if (!IsSymbol(Sep, ",")) throw EReadError(Sep.Line, "',' or ']' expected in set, found " + Describe(Sep));
        }
    }

    // After '(': values up to ')'.
    TLayoutValue List(int Line)
    {
        const TNesting Nested(FDepth, Line);
        TLayoutValue V;
        V.Line = Line;
        V.Kind = TLayoutValue::vkList;
        // Items have no separator: "(5 -3)" gives two items, 5 and -3, while "('a' + 'b')" gives
        // one, since Concatenation takes the '+' first. A comma is refused by Value.
        while (!IsSymbol(Peek(), ")")) {
            if (Peek().Kind == TToken::tkEof) throw EReadError(Peek().Line, "')' expected at end of text");
            V.Items.push_back(Value());
        }
        Next();
        return V;
    }

    // After 'object' is seen: [Name ':'] ClassName, properties, nested objects, 'end'.
    TLayoutObject Object()
    {
        TLayoutObject O;
        // The callers only peek at 'object'; it is consumed here, and its line becomes the
        // object's line.
        O.Line = Next().Line;
        const TNesting Nested(FDepth, O.Line);
        TToken First = Next();
        if (First.Kind != TToken::tkIdent || IsKeyword(First, "end"))
            throw EReadError(First.Line, "object name expected, found " + Describe(First));
        // The colon decides what the first identifier was. "object A: B" gives Name A and
        // ClassName B; "object B" leaves Name empty and gives ClassName B.
        if (IsSymbol(Peek(), ":")) {
            Next();
            const TToken Class = Next();
            if (Class.Kind != TToken::tkIdent || IsKeyword(Class, "end"))
                throw EReadError(Class.Line, "class name expected, found " + Describe(Class));
            O.Name = First.Text;
            O.ClassName = Class.Text;
        } else {
            O.ClassName = First.Text;
        }
        for (;;) {
            const TToken& T = Peek();
            if (T.Kind == TToken::tkEof)
                throw EReadError(T.Line, "'end' missing for object " + (O.Name.empty() ? O.ClassName : O.Name) +
                                             " begun on line " + IntToStr(O.Line));
            // Keywords are tested before property names and without regard to case, so neither
            // "End" nor "Object" can name a property.
            if (IsKeyword(T, "end")) {
                Next();
                return O;
            }
            if (IsKeyword(T, "object")) {
                // Children and properties go to separate lists: each keeps its own order, but how
                // they were interleaved in the text shows only in their line numbers.
                O.Children.push_back(Object());
                continue;
            }
            if (T.Kind != TToken::tkIdent)
                throw EReadError(T.Line, "property name, 'object' or 'end' expected, found " + Describe(T));
            TLayoutProperty P;
            // Name and line are taken before Next moves on. A repeated property name is not
            // refused; both entries are kept in order.
            P.Name = T.Text;
            P.Line = T.Line;
            Next();
            const TToken Eq = Next();
            if (!IsSymbol(Eq, "="))
                throw EReadError(Eq.Line, "'=' expected after " + P.Name + ", found " + Describe(Eq));
            P.Value = Value();
            O.Properties.push_back(std::move(P));
        }
    }

    std::vector<TToken> FTokens;
    size_t FPos = 0;
    int FDepth = 0;
};

}  // namespace

TLayoutObject ParseLayout(const String& Text) { return TParser(Tokenize(Text)).Run(); }

// Value stops after one value, so the check for tkEof is what refuses "1 2". An empty text already
// throws inside Value.
TLayoutValue ParseValue(const String& Text)
{
    TParser Parser(Tokenize(Text));
    TLayoutValue V = Parser.Value();
    if (Parser.Peek().Kind != TToken::tkEof) throw EReadError(Parser.Peek().Line, "one value expected");
    return V;
}

}  // namespace Sorvel
