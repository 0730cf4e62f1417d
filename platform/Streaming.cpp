/*
 * Converts layout text into live components and live components back into text. Reading goes in
 * three steps: a lexer cuts the text into tokens, a parser builds a plain tree from them, and a
 * reader applies the tree to an existing root, which becomes the owner of the components made.
 * Syntax is thus checked in full before a component is touched, while classes, names and property
 * types are checked as the tree is applied; a failure there frees the components made so far. The
 * writer goes the other way, from the root's owned components and their Qt meta-properties to
 * text, leaving out values equal to a declared default. Those defaults are read by the same lexer
 * and parser, and both directions share the helpers that move raw values through qt_metacall.
 */
#include "platform/Streaming.h"

#include <QFile>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QPointer>
#include <QVariant>
#include <charconv>
#include <cstring>
#include <map>
#include <optional>

#include "platform/Controls.h"

// The line becomes part of the message text, so a handler that shows only the message still tells
// where the layout is wrong.
EReadError::EReadError(int Line, const String& What) : Exception("Line " + IntToStr(Line) + ": " + What) {}

namespace {

// Text to tokens

struct TToken {
    // The lexer ends its list with one tkEof token, and the parser relies on that as its stop
    // mark. Keywords have no kind of their own: 'object' and 'end' arrive as tkIdent and are
    // recognised by their text.
    enum TKind { tkEof, tkIdent, tkString, tkInteger, tkFloat, tkSymbol };
    TKind Kind = tkEof;
    String Text;  // identifier, string contents or symbol
    int64_t IntValue = 0;
    double FloatValue = 0;
    int Line = 1;
};

// Plain ASCII ranges keep the result independent of the C locale. A byte of a multi-byte UTF-8
// character is therefore no identifier character, and is accepted only inside quotes.
bool IsIdentStart(char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_'; }
bool IsDigit(char C) { return C >= '0' && C <= '9'; }
bool IsIdentChar(char C) { return IsIdentStart(C) || IsDigit(C); }
bool IsHexDigit(char C) { return IsDigit(C) || (C >= 'A' && C <= 'F') || (C >= 'a' && C <= 'f'); }

// Compares without regard to case, byte by byte. The cast to unsigned char is needed because
// tolower is undefined for negative values, which a plain char holding a UTF-8 byte can have.
bool SameText(const String& A, const String& B)
{
    if (A.size() != B.size()) return false;
    for (size_t i = 0; i < A.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(A[i])) != std::tolower(static_cast<unsigned char>(B[i])))
            return false;
    return true;
}

// Code must be a valid code point; StringLiteral checks that before calling. Example: 233 (0xE9)
// is below 0x800, so it gives 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9, the two UTF-8 bytes of e
// acute.
void AppendUtf8(String& S, uint32_t Code)
{
    if (Code < 0x80) {
        S += char(Code);
    } else if (Code < 0x800) {
        S += char(0xC0 | (Code >> 6));
        S += char(0x80 | (Code & 0x3F));
    } else if (Code < 0x10000) {
        S += char(0xE0 | (Code >> 12));
        S += char(0x80 | ((Code >> 6) & 0x3F));
        S += char(0x80 | (Code & 0x3F));
    } else {
        S += char(0xF0 | (Code >> 18));
        S += char(0x80 | ((Code >> 12) & 0x3F));
        S += char(0x80 | ((Code >> 6) & 0x3F));
        S += char(0x80 | (Code & 0x3F));
    }
}

class TLexer {
public:
    // Only a reference to the text is kept, so the text must outlive the lexer. A UTF-8 byte order
    // mark is skipped here because Run would otherwise refuse its first byte as an unexpected
    // character.
    explicit TLexer(const String& Text) : FText(Text)
    {
        if (FText.compare(0, 3, "\xEF\xBB\xBF") == 0) FPos = 3;
    }

    // Splits the whole text at once. The first character of a token decides its kind, and the
    // helper called for it must leave FPos just behind the token. The list returned is never
    // empty, since it ends with tkEof even for an empty text.
    std::vector<TToken> Run()
    {
        std::vector<TToken> Tokens;
        for (;;) {
            SkipSpace();
            TToken T;
            T.Line = FLine;
            if (FPos >= FText.size()) {
                // Errors at the end of the text point at its last line with something on it.
                if (!Tokens.empty()) T.Line = Tokens.back().Line;
                Tokens.push_back(T);
                return Tokens;
            }
            const char C = FText[FPos];
            if (IsIdentStart(C)) {
                T.Kind = TToken::tkIdent;
                T.Text = Identifier();
            } else if (IsDigit(C) || C == '$') {
                // A minus sign is not part of the number: it becomes a symbol of its own, and the
                // parser applies it.
                Number(T);
            } else if (C == '\'' || C == '#') {
                T.Kind = TToken::tkString;
                T.Text = StringLiteral();
            } else if (std::strchr("=:[](),+-", C)) {
                T.Kind = TToken::tkSymbol;
                T.Text = String(1, C);
                ++FPos;
            } else {
                throw EReadError(FLine, "unexpected character '" + String(1, C) + "'");
            }
            Tokens.push_back(std::move(T));
        }
    }

private:
    // Gives a zero character beyond the end, so callers can look one or two characters ahead
    // without a bounds check of their own.
    char At(size_t Pos) const { return Pos < FText.size() ? FText[Pos] : '\0'; }

    void SkipSpace()
    {
        while (FPos < FText.size()) {
            const char C = FText[FPos];
            // Only the line feed counts, so a CR LF pair is one line and not two.
            if (C == '\n')
                ++FLine;
            else if (C != ' ' && C != '\t' && C != '\r')
                return;
            ++FPos;
        }
    }

    // Dotted names are one token: Font.Name, Form2.Button1.
    String Identifier()
    {
        const size_t Start = FPos;
        for (;;) {
            while (IsIdentChar(At(FPos))) ++FPos;
            // The dot is taken only when a name can start after it. In "Font." the token is
            // "Font", and the dot left over is then refused by Run as an unexpected character.
            if (At(FPos) == '.' && IsIdentStart(At(FPos + 1)))
                ++FPos;
            else
                break;
        }
        return FText.substr(Start, FPos - Start);
    }

    // Reports the number from Start to the end of the whole run of letters, digits and dots, so
    // "12ab" is quoted in full and not just up to the character that broke it.
    [[noreturn]] void BadNumber(size_t Start)
    {
        size_t End = FPos;
        while (IsIdentChar(At(End)) || At(End) == '.') ++End;
        throw EReadError(FLine, "bad number '" + FText.substr(Start, End - Start) + "'");
    }

    // Reads $ hexadecimal, decimal and floating forms into T. A number too large for its type is
    // an error and is not clipped.
    void Number(TToken& T)
    {
        const size_t Start = FPos;
        if (At(FPos) == '$') {
            ++FPos;
            const size_t Digits = FPos;
            while (IsHexDigit(At(FPos))) ++FPos;
            // Hexadecimal is parsed as unsigned so that all 64 bits can be written. The bit
            // pattern is then kept as a signed value: $FFFFFFFFFFFFFFFF becomes -1.
            uint64_t Value = 0;
            const auto [Ptr, Err] = std::from_chars(FText.data() + Digits, FText.data() + FPos, Value, 16);
            if (FPos == Digits || Err != std::errc() || IsIdentChar(At(FPos))) BadNumber(Start);
            (void)Ptr;
            T.Kind = TToken::tkInteger;
            T.IntValue = static_cast<int64_t>(Value);
            return;
        }
        while (IsDigit(At(FPos))) ++FPos;
        bool IsFloat = false;
        // A dot makes a fraction only with a digit behind it. "1." therefore stays at the dot and
        // is refused by the check that follows the exponent.
        if (At(FPos) == '.' && IsDigit(At(FPos + 1))) {
            IsFloat = true;
            ++FPos;
            while (IsDigit(At(FPos))) ++FPos;
        }
        // The exponent is taken only if a digit follows, directly or after a sign; otherwise the
        // 'e' is left and makes the number bad.
        if ((At(FPos) == 'e' || At(FPos) == 'E') &&
            (IsDigit(At(FPos + 1)) || ((At(FPos + 1) == '+' || At(FPos + 1) == '-') && IsDigit(At(FPos + 2))))) {
            IsFloat = true;
            // Skips the 'e' and the character after it, be it a sign or the first digit. In "1e+5"
            // that leaves "5" for the loop, in "1e5" nothing, and both are complete.
            FPos += 2;
            while (IsDigit(At(FPos))) ++FPos;
        }
        // Refuses "12ab" and "1.2.3" as a whole. Without this they would fall apart into several
        // tokens and give a misleading error later on.
        if (IsIdentChar(At(FPos)) || At(FPos) == '.') BadNumber(Start);
        const char* First = FText.data() + Start;
        const char* Last = FText.data() + FPos;
        if (IsFloat) {
            T.Kind = TToken::tkFloat;
            if (std::from_chars(First, Last, T.FloatValue).ec != std::errc()) BadNumber(Start);
        } else {
            T.Kind = TToken::tkInteger;
            if (std::from_chars(First, Last, T.IntValue).ec != std::errc()) BadNumber(Start);
        }
    }

    // Quoted pieces and #nnn codes written next to each other make one string.
    String StringLiteral()
    {
        // A space or line break ends the literal. That keeps the lines of a string list apart: 'a'
        // and 'b' on two lines are two tokens, while 'a'#10'b' is one string of three characters.
        String S;
        for (;;) {
            const char C = At(FPos);
            if (C == '\'') {
                ++FPos;
                for (;;) {
                    // A quoted piece may not run over a line end, so a forgotten quote is reported
                    // on its own line and does not swallow the rest of the layout.
                    if (FPos >= FText.size() || FText[FPos] == '\n' || FText[FPos] == '\r')
                        throw EReadError(FLine, "unterminated string");
                    // Two quotes in a row stand for one. For 'it''s' the first of the pair is
                    // skipped and the second is appended below; a single quote ends the piece.
                    if (FText[FPos] == '\'') {
                        if (At(FPos + 1) != '\'') break;
                        ++FPos;
                    }
                    S += FText[FPos++];
                }
                ++FPos;
            } else if (C == '#') {
                const size_t Start = FPos++;
                // The code may be decimal or hexadecimal: #65 and #$41 both give the letter A.
                const bool Hex = At(FPos) == '$';
                if (Hex) ++FPos;
                const size_t Digits = FPos;
                while (Hex ? IsHexDigit(At(FPos)) : IsDigit(At(FPos))) ++FPos;
                uint32_t Code = 0;
                const auto Result = std::from_chars(FText.data() + Digits, FText.data() + FPos, Code, Hex ? 16 : 10);
                // Values above 0x10FFFF and the surrogates 0xD800 to 0xDFFF are no characters, and
                // AppendUtf8 would turn them into invalid UTF-8.
                if (FPos == Digits || Result.ec != std::errc() || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF)) {
                    while (IsIdentChar(At(FPos))) ++FPos;
                    throw EReadError(FLine, "bad character code '" + FText.substr(Start, FPos - Start) + "'");
                }
                AppendUtf8(S, Code);
            } else {
                return S;
            }
        }
    }

    const String& FText;
    size_t FPos = 0;
    int FLine = 1;
};

// Tokens to the tree

String Describe(const TToken& T)
{
    // Words used in error messages for what was found. Strings and numbers are named by kind only,
    // as the token keeps no copy of how a number was written.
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
    // The tokens must end with tkEof, as TLexer::Run leaves them, because Peek and Next index the
    // list without checking for an empty one.
    explicit TParser(std::vector<TToken> Tokens) : FTokens(std::move(Tokens)) {}

    // Parses a whole layout, which is exactly one root object. Anything after its closing 'end' is
    // an error, so a stray 'end' in the middle of the text does not silently cut off what follows.
    TLayoutObject Run()
    {
        if (!IsKeyword(Peek(), "object")) throw EReadError(Peek().Line, "'object' expected, found " + Describe(Peek()));
        TLayoutObject Root = Object();
        if (Peek().Kind != TToken::tkEof) throw EReadError(Peek().Line, "text after the final 'end': " + Describe(Peek()));
        return Root;
    }

    // Parses one value and consumes exactly its tokens. It knows nothing of the property's type:
    // names and sets stay text until OrdinalFromValue or Assign gives them a meaning. The writer
    // also calls it directly for declared defaults.
    TLayoutValue Value()
    {
        const TToken T = Next();
        TLayoutValue V;
        V.Line = T.Line;
        switch (T.Kind) {
        case TToken::tkInteger:
            V.Kind = TLayoutValue::vkInteger;
            V.IntValue = T.IntValue;
            return V;
        case TToken::tkFloat:
            V.Kind = TLayoutValue::vkFloat;
            V.FloatValue = T.FloatValue;
            return V;
        case TToken::tkIdent:
            // With "Width =" and nothing behind it, the next token is the 'end' or 'object' of the
            // following line. Refusing both words here reports the missing value instead of taking
            // the keyword as a name.
            if (IsKeyword(T, "end") || IsKeyword(T, "object")) break;
            V.Kind = TLayoutValue::vkIdent;
            V.Text = T.Text;
            return V;
        case TToken::tkString:
            V.Kind = TLayoutValue::vkString;
            V.Text = T.Text;
            // Long strings can be split over lines with '+'. The value keeps the line of its first
            // piece.
            while (IsSymbol(Peek(), "+")) {
                Next();
                const TToken Piece = Next();
                if (Piece.Kind != TToken::tkString)
                    throw EReadError(Piece.Line, "string expected after '+', found " + Describe(Piece));
                V.Text += Piece.Text;
            }
            return V;
        case TToken::tkSymbol:
            if (T.Text == "-") {
                const TToken N = Next();
                if (N.Kind == TToken::tkInteger) {
                    V.Kind = TLayoutValue::vkInteger;
                    // Negated in two's complement: $8000000000000000 (2^63) is already stored
                    // as the lowest value, and a signed negation of it would overflow.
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
            if (T.Text == "[") {
                V.Kind = TLayoutValue::vkSet;
                // The empty set needs its own test, because the loop below wants a name first. For
                // the same reason a comma directly before the closing bracket is an error.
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
                    if (!IsSymbol(Sep, ","))
                        throw EReadError(Sep.Line, "',' or ']' expected in set, found " + Describe(Sep));
                }
            }
            if (T.Text == "(") {
                // Held until the list is returned. It counts on the same FDepth as Object, so
                // lists inside objects share one limit.
                const TNesting Nested(FDepth, T.Line);
                V.Kind = TLayoutValue::vkList;
                // Items follow each other without a separator; a comma between them would reach
                // Value and be refused there.
                while (!IsSymbol(Peek(), ")")) {
                    if (Peek().Kind == TToken::tkEof) throw EReadError(Peek().Line, "')' expected at end of text");
                    V.Items.push_back(Value());
                }
                Next();
                return V;
            }
            break;
        case TToken::tkEof: break;
        }
        throw EReadError(T.Line, "value expected, found " + Describe(T));
    }

    // The reference stays valid after Next, since the token list is not changed during parsing.
    const TToken& Peek() const { return FTokens[FPos]; }

private:
    // Objects and lists are parsed by recursion; a bound on their depth keeps a hostile text
    // from exhausting the stack (real layouts nest a handful deep).
    static constexpr int MaxNesting = 100;
    // Counts one open level for as long as it lives. The hundred-and-first level opened throws
    // before the count is raised; the destructor of an object whose constructor threw does not
    // run, so the count stays balanced.
    class TNesting {
    public:
        TNesting(int& Depth, int Line) : FDepth(Depth)
        {
            if (FDepth == MaxNesting)
                throw EReadError(Line, "objects or lists nested more than " + IntToStr(MaxNesting) + " deep");
            ++FDepth;
        }
        ~TNesting() { --FDepth; }
        // A copy would lower the shared count a second time when it is destroyed.
        TNesting(const TNesting&) = delete;
        TNesting& operator=(const TNesting&) = delete;

    private:
        int& FDepth;
    };

    // The position stops at the closing tkEof token, so reading on at the end gives tkEof again
    // and callers need no end check before each step.
    TToken Next()
    {
        const TToken& T = FTokens[FPos];
        if (FPos + 1 < FTokens.size()) ++FPos;
        return T;
    }
    static bool IsKeyword(const TToken& T, const char* Word) { return T.Kind == TToken::tkIdent && SameText(T.Text, Word); }
    static bool IsSymbol(const TToken& T, const char* S) { return T.Kind == TToken::tkSymbol && T.Text == S; }

    // After 'object' is seen: [Name ':'] ClassName, properties, nested objects, 'end'.
    TLayoutObject Object()
    {
        TLayoutObject O;
        O.Line = Next().Line;
        const TNesting Nested(FDepth, O.Line);
        // The name is optional, so the first identifier is a class or a name until the next token
        // is seen: "object Form1: TForm" has both, while "object TForm" leaves the name empty.
        TToken First = Next();
        if (First.Kind != TToken::tkIdent || IsKeyword(First, "end")) throw EReadError(First.Line, "object name expected, found " + Describe(First));
        if (IsSymbol(Peek(), ":")) {
            Next();
            const TToken Class = Next();
            if (Class.Kind != TToken::tkIdent || IsKeyword(Class, "end")) throw EReadError(Class.Line, "class name expected, found " + Describe(Class));
            O.Name = First.Text;
            O.ClassName = Class.Text;
        } else {
            O.ClassName = First.Text;
        }
        // Properties and nested objects may be mixed freely. They go into separate lists, each in
        // its written order, and the reader applies the properties first.
        for (;;) {
            const TToken& T = Peek();
            if (T.Kind == TToken::tkEof)
                throw EReadError(T.Line, "'end' missing for object " + (O.Name.empty() ? O.ClassName : O.Name) +
                                             " begun on line " + IntToStr(O.Line));
            if (IsKeyword(T, "end")) {
                Next();
                return O;
            }
            if (IsKeyword(T, "object")) {
                O.Children.push_back(Object());
                continue;
            }
            if (T.Kind != TToken::tkIdent)
                throw EReadError(T.Line, "property name, 'object' or 'end' expected, found " + Describe(T));
            TLayoutProperty P;
            P.Name = T.Text;
            P.Line = T.Line;
            Next();
            const TToken Eq = Next();
            if (!IsSymbol(Eq, "=")) throw EReadError(Eq.Line, "'=' expected after " + P.Name + ", found " + Describe(Eq));
            P.Value = Value();
            O.Properties.push_back(std::move(P));
        }
    }

    std::vector<TToken> FTokens;
    size_t FPos = 0;
    int FDepth = 0;
};

// Properties through moc's tables. Reads and writes go through the object's own qt_metacall, so
// that no Qt frame lies between us and a setter that throws.

using TStringVector = std::vector<std::string>;

// The variant is created with the property's own type, so that its data is real storage for the
// generated getter to fill. The index is the absolute one, which qt_metacall reduces by the base
// classes' share on its way down.
QVariant ReadRaw(QObject* Obj, const QMetaProperty& Prop)
{
    QVariant Value(Prop.metaType());
    int Status = -1;
    void* Argv[] = {Value.data(), nullptr, &Status};
    Obj->qt_metacall(QMetaObject::ReadProperty, Prop.propertyIndex(), Argv);
    return Value;
}

// Data must point to a value of exactly the property's type: nothing here converts or checks it,
// and the generated code reads through the pointer as it stands. Callers compare types beforehand.
// The arguments follow the order that QMetaProperty::write uses.
void WriteRaw(QObject* Obj, const QMetaProperty& Prop, void* Data)
{
    int Status = -1;
    int Flags = 0;
    QVariant Unused;
    void* Argv[] = {Data, &Unused, &Status, &Flags};
    Obj->qt_metacall(QMetaObject::WriteProperty, Prop.propertyIndex(), Argv);
}

// A pointer to a QObject subclass holds the QObject's address (QObject is the first base).
QObject* PointerValue(const QVariant& V) { return *static_cast<QObject* const*>(V.constData()); }

bool IsObjectPointer(const QMetaType& T) { return (T.flags() & QMetaType::PointerToQObject) != 0; }

// Tells a reference to another component from a sub-object such as a font. The difference decides
// a lot: references are stored by name and bound late, while sub-objects are entered through
// dotted property names.
bool IsComponentPointer(const QMetaType& T)
{
    return IsObjectPointer(T) && T.metaObject() && T.metaObject()->inherits(&TComponent::staticMetaObject);
}

bool IsIntegral(const QMetaType& T)
{
    switch (T.id()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Char: case QMetaType::SChar: case QMetaType::UChar:
    case QMetaType::Long: case QMetaType::ULong: case QMetaType::LongLong: case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// Enumerations, flag sets, Booleans and integers share one path as int64_t, through LoadOrdinal
// and StoreOrdinal.
bool IsOrdinal(const QMetaProperty& Prop)
{
    return Prop.isEnumType() || Prop.metaType().id() == QMetaType::Bool || IsIntegral(Prop.metaType());
}

template <class T>
int64_t Load(const void* Data)
{
    T X;
    // memcpy reads the value without assuming that Data is aligned for T or was declared as one.
    std::memcpy(&X, Data, sizeof X);
    return static_cast<int64_t>(X);
}

template <class T>
void Store(void* Data, int64_t Value)
{
    const T X = static_cast<T>(Value);  // keeps the low bits
    std::memcpy(Data, &X, sizeof X);
}

// Enumerations are stored by their size; 16-bit values are widened with their sign.
int64_t LoadOrdinal(const QMetaType& T, const void* Data)
{
    if (T.flags() & QMetaType::IsEnumeration) {
        // The sign matters when widening: the 16 bits FFFF are -1 in a signed enumeration and
        // 65535 in an unsigned one, and the writer compares and prints the widened number.
        const bool Unsigned = T.flags() & QMetaType::IsUnsignedEnumeration;
        switch (T.sizeOf()) {
        case 1: return Unsigned ? Load<uint8_t>(Data) : Load<int8_t>(Data);
        case 2: return Unsigned ? Load<uint16_t>(Data) : Load<int16_t>(Data);
        case 4: return Unsigned ? Load<uint32_t>(Data) : Load<int32_t>(Data);
        default: return Load<int64_t>(Data);
        }
    }
    switch (T.id()) {
    case QMetaType::Bool: return Load<bool>(Data);
    case QMetaType::Short: return Load<int16_t>(Data);
    case QMetaType::UShort: return Load<uint16_t>(Data);
    case QMetaType::Char: return Load<char>(Data);
    case QMetaType::SChar: return Load<signed char>(Data);
    case QMetaType::UChar: return Load<unsigned char>(Data);
    case QMetaType::Int: return Load<int>(Data);
    case QMetaType::UInt: return Load<unsigned>(Data);
    case QMetaType::Long: return Load<long>(Data);
    case QMetaType::ULong: return Load<unsigned long>(Data);
    case QMetaType::ULongLong: return Load<unsigned long long>(Data);
    default: return Load<long long>(Data);
    }
}

void StoreOrdinal(const QMetaType& T, void* Data, int64_t Value)
{
    // Signedness plays no part in storing, since the low bits are the same either way. Only the
    // size has to match, or bytes beside the value would be overwritten.
    if (T.flags() & QMetaType::IsEnumeration) {
        switch (T.sizeOf()) {
        case 1: return Store<uint8_t>(Data, Value);
        case 2: return Store<uint16_t>(Data, Value);
        case 4: return Store<uint32_t>(Data, Value);
        default: return Store<int64_t>(Data, Value);
        }
    }
    switch (T.id()) {
    case QMetaType::Bool: return Store<bool>(Data, Value);
    case QMetaType::Short: return Store<int16_t>(Data, Value);
    case QMetaType::UShort: return Store<uint16_t>(Data, Value);
    case QMetaType::Char: return Store<char>(Data, Value);
    case QMetaType::SChar: return Store<signed char>(Data, Value);
    case QMetaType::UChar: return Store<unsigned char>(Data, Value);
    case QMetaType::Int: return Store<int>(Data, Value);
    case QMetaType::UInt: return Store<unsigned>(Data, Value);
    case QMetaType::Long: return Store<long>(Data, Value);
    case QMetaType::ULong: return Store<unsigned long>(Data, Value);
    case QMetaType::ULongLong: return Store<unsigned long long>(Data, Value);
    default: return Store<long long>(Data, Value);
    }
}

String DescribeValue(const TLayoutValue& V)
{
    switch (V.Kind) {
    case TLayoutValue::vkInteger: return "the number " + IntToStr(V.IntValue);
    case TLayoutValue::vkFloat: return "a number with a fraction";
    case TLayoutValue::vkString: return "a string";
    case TLayoutValue::vkIdent: return "'" + V.Text + "'";
    case TLayoutValue::vkSet: return "a set";
    case TLayoutValue::vkList: return "a list";
    }
    return {};
}

// The line is that of the value, which can differ from the property's when the value stands on a
// later line.
[[noreturn]] void WrongKind(const String& Name, const TLayoutValue& V, const char* Expected)
{
    throw EReadError(V.Line, "wrong value for " + Name + ": expected " + Expected + ", found " + DescribeValue(V));
}

// Case as written first, then any case.
std::optional<int> KeyValue(const QMetaEnum& E, const String& Key)
{
    bool Ok = false;
    // The flag is needed because -1, the result for an unknown key, can also be the value of a
    // real one.
    const int Value = E.keyToValue(Key.c_str(), &Ok);
    if (Ok) return Value;
    for (int i = 0; i < E.keyCount(); ++i)
        if (SameText(E.key(i), Key)) return E.value(i);
    return std::nullopt;
}

// Turns a parsed value into the number to store and refuses what does not fit the property. Names
// are looked up in the property's own enumeration. Used for layouts and for declared defaults
// alike, so both accept the same spellings.
int64_t OrdinalFromValue(const QMetaProperty& Prop, const String& Name, const TLayoutValue& V)
{
    const QMetaType T = Prop.metaType();
    if (Prop.isEnumType()) {
        const QMetaEnum E = Prop.enumerator();
        const String TypeName = E.enumName();
        if (E.isFlag()) {
            if (V.Kind != TLayoutValue::vkSet) WrongKind(Name, V, "a set [...]");
            // The bits of the names are combined, so order and repetition do not matter and an
            // empty set gives 0. With keys worth 1 and 4 the result is 5.
            int64_t Bits = 0;
            for (const String& Key : V.Names) {
                const auto Bit = KeyValue(E, Key);
                if (!Bit) throw EReadError(V.Line, "unknown enumeration name " + Key + " for " + Name + " (" + TypeName + ")");
                Bits |= *Bit;
            }
            return Bits;
        }
        if (V.Kind == TLayoutValue::vkIdent) {
            const auto Value = KeyValue(E, V.Text);
            if (!Value) throw EReadError(V.Line, "unknown enumeration name " + V.Text + " for " + Name + " (" + TypeName + ")");
            return *Value;
        }
        if (V.Kind == TLayoutValue::vkInteger) {
            // The range test must come first: int() drops the high bits, so 4294967297 would
            // otherwise pass for the value 1.
            if (V.IntValue < INT32_MIN || V.IntValue > INT32_MAX || !E.valueToKey(int(V.IntValue)))
                throw EReadError(V.Line, IntToStr(V.IntValue) + " is not a value of " + TypeName + " for " + Name);
            return V.IntValue;
        }
        WrongKind(Name, V, ("a name of " + TypeName).c_str());
    }
    if (T.id() == QMetaType::Bool) {
        if (V.Kind == TLayoutValue::vkIdent && SameText(V.Text, "True")) return 1;
        if (V.Kind == TLayoutValue::vkIdent && SameText(V.Text, "False")) return 0;
        WrongKind(Name, V, "True or False");
    }
    int64_t N = 0;
    if (V.Kind == TLayoutValue::vkInteger) {
        N = V.IntValue;
    } else if (V.Kind == TLayoutValue::vkIdent) {
        // An integer may be given a colour or modal result name.
        std::optional<int> Named = KeyValue(QMetaEnum::fromType<Ui::TColorIdent>(), V.Text);
        if (!Named) Named = KeyValue(QMetaEnum::fromType<Ui::TModalResultIdent>(), V.Text);
        if (!Named) throw EReadError(V.Line, "unknown name " + V.Text + " for the integer " + Name);
        N = *Named;
    } else {
        WrongKind(Name, V, "an integer");
    }
    // Types of up to four bytes take the signed and the unsigned 32-bit range together. $FFFFFFFF
    // is therefore allowed for an int, where its bits are stored as -1, but 4294967296 is refused.
    if (T.sizeOf() <= 4 && (N < INT32_MIN || N > int64_t(UINT32_MAX)))
        throw EReadError(V.Line, "number " + IntToStr(N) + " out of range for " + Name);
    return N;
}

// The value of a plain property (no reference, no event) as a variant of the property's type.
QVariant VariantFromValue(const QMetaProperty& Prop, const String& Name, const TLayoutValue& V)
{
    const QMetaType T = Prop.metaType();
    if (IsOrdinal(Prop)) {
        QVariant Result(T);
        StoreOrdinal(T, Result.data(), OrdinalFromValue(Prop, Name, V));
        return Result;
    }
    if (T.id() == QMetaType::Double || T.id() == QMetaType::Float) {
        double D = 0;
        // Whole numbers must be accepted too, because FloatText writes 3.0 as "3", which the lexer
        // reads as an integer.
        if (V.Kind == TLayoutValue::vkInteger)
            D = double(V.IntValue);
        else if (V.Kind == TLayoutValue::vkFloat)
            D = V.FloatValue;
        else
            WrongKind(Name, V, "a number");
        // The variant must hold a float for a float property. WriteRaw passes its bytes on
        // unconverted, and the setter would misread a double.
        return T.id() == QMetaType::Double ? QVariant(D) : QVariant(float(D));
    }
    if (T == QMetaType::fromType<std::string>()) {
        if (V.Kind != TLayoutValue::vkString) WrongKind(Name, V, "a string");
        return QVariant::fromValue(V.Text);
    }
    if (T == QMetaType::fromType<TStringVector>()) {
        if (V.Kind != TLayoutValue::vkList) WrongKind(Name, V, "a list of strings ( ... )");
        TStringVector Lines;
        for (const TLayoutValue& Item : V.Items) {
            if (Item.Kind != TLayoutValue::vkString) WrongKind(Name, Item, "a string in the list");
            Lines.push_back(Item.Text);
        }
        return QVariant::fromValue(Lines);
    }
    throw EReadError(V.Line, Name + " has a type that layouts do not hold (" + T.name() + ")");
}

// Looks for the exact name first, then ignores case. The second search runs on to the end, so the
// last match wins; base class properties come first in the table, which makes that the most
// derived one.
std::optional<QMetaProperty> FindProperty(const QObject* Obj, const String& Name)
{
    const QMetaObject* Meta = Obj->metaObject();
    int Index = Meta->indexOfProperty(Name.c_str());
    if (Index < 0)
        for (int i = 0; i < Meta->propertyCount(); ++i)
            if (SameText(Meta->property(i).name(), Name)) Index = i;
    if (Index < 0) return std::nullopt;
    return Meta->property(Index);
}

// The tree applied to a root

class TReader {
public:
    // Good for a single Read: the lists of created objects, pointers and references are not
    // emptied after a success.
    explicit TReader(TComponent* Root) : FRoot(Root) {}

    // Applies the tree in a fixed order: root properties, nested objects, references between them,
    // then Loaded on the root and on each component in order of creation. Loaded therefore finds
    // references already bound. The loading flags are cleared only after the last Loaded has
    // returned.
    void Read(const TLayoutObject& Tree)
    {
        // Runs before anything is changed, so a layout of the wrong class leaves the root as it
        // was and needs no Undo.
        CheckRootClass(Tree);
        FRoot->SetLoading(true);
        FOldName = FRoot->GetName();
        try {
            FLine = Tree.Line;
            if (!Tree.Name.empty()) FRoot->SetName(Tree.Name);
            ApplyProperties(FRoot, Tree);
            for (const TLayoutObject& Child : Tree.Children) CreateChild(FRoot, Child);
            ResolveReferences();
            FLine = Tree.Line;
            FRoot->Loaded();
            for (const TCreated& C : FCreated) {
                FLine = C.Line;
                C.Component->Loaded();
            }
        } catch (const EReadError&) {
            Undo();
            throw;
        } catch (const std::exception& E) {
            Undo();
            // Errors from setters, constructors or Loaded carry no line of their own; FLine, kept
            // up to date before each step, supplies it.
            throw EReadError(FLine, E.what());
        }
        FRoot->SetLoading(false);
        for (const TCreated& C : FCreated) C.Component->SetLoading(false);
    }

private:
    struct TCreated {
        // A QPointer turns null when its component is destroyed. If freeing one component takes
        // another with it, Undo then deletes nullptr for that one, which does nothing.
        QPointer<TComponent> Component;
        int Line;
    };
    struct TPointerWrite {
        QPointer<QObject> Target;
        QMetaProperty Prop;
    };
    struct TReference {
        QPointer<QObject> Target;
        QMetaProperty Prop;
        String PropName, ComponentName;
        int Line;
    };

    String RootClass() const { return FRoot->metaObject()->className(); }

    void CheckRootClass(const TLayoutObject& Tree) const
    {
        // The layout's class may be the root's own or one of its base classes. Unlike property
        // names, class names must match in case.
        for (const QMetaObject* Meta = FRoot->metaObject(); Meta; Meta = Meta->superClass())
            if (Tree.ClassName == Meta->className()) return;
        throw EReadError(Tree.Line, "the layout's root is a " + Tree.ClassName + ", which cannot be read into a " +
                                        RootClass());
    }

    void CreateChild(TComponent* Enclosing, const TLayoutObject& Node)
    {
        FLine = Node.Line;
        if (!FindClass(Node.ClassName)) throw EReadError(Node.Line, "unknown class " + Node.ClassName);
        // All components of a layout share the root as owner, so a name must be unique over the
        // whole layout and not just inside its parent.
        if (!Node.Name.empty() && FRoot->FindComponent(Node.Name))
            throw EReadError(Node.Line, "a component named " + Node.Name + " already exists");
        TComponent* C = CreateComponent(Node.ClassName, FRoot);
        // Recorded at once, before the steps that may throw, so that Undo frees this component
        // too. A parent enters the list ahead of its children, which lets Undo free the children
        // first.
        FCreated.push_back({C, Node.Line});
        C->SetLoading(true);
        C->SetName(Node.Name);
        SetField(Node, C);
        // The parent is set before the properties, so setters already run with the component in
        // its place.
        C->SetParentComponent(Enclosing);
        ApplyProperties(C, Node);
        for (const TLayoutObject& Child : Node.Children) CreateChild(C, Child);
    }

    // The root's published field of the object's name points to it.
    void SetField(const TLayoutObject& Node, TComponent* C)
    {
        if (Node.Name.empty()) return;
        // The name must match in case here. A root without a matching writable object property is
        // no error: the component then has no field and is reached through FindComponent.
        const int Index = FRoot->metaObject()->indexOfProperty(Node.Name.c_str());
        if (Index < 0) return;
        const QMetaProperty Field = FRoot->metaObject()->property(Index);
        if (!IsObjectPointer(Field.metaType()) || !Field.isWritable()) return;
        const QMetaObject* FieldClass = Field.metaType().metaObject();
        // The pointer is written without a cast, so a component of an unrelated class would be
        // used through a pointer of the wrong type. This test is what prevents that.
        if (FieldClass && !C->metaObject()->inherits(FieldClass))
            throw EReadError(Node.Line, "field " + Node.Name + " of " + RootClass() + " is a " + FieldClass->className() +
                                            ", not a " + Node.ClassName);
        WritePointer(FRoot, Field, C);
    }

    void WritePointer(QObject* Target, const QMetaProperty& Prop, QObject* Value)
    {
        void* Data = Value;
        // The setter expects the address of a pointer, hence &Data and not Value itself. The write
        // is recorded only once it has succeeded, and Undo later resets it to nullptr.
        WriteRaw(Target, Prop, &Data);
        FPointerWrites.push_back({Target, Prop});
    }

    void ApplyProperties(QObject* Instance, const TLayoutObject& Node)
    {
        for (const TLayoutProperty& P : Node.Properties) {
            FLine = P.Line;
            try {
                ApplyProperty(Instance, P);
            } catch (const EReadError&) {
                // A read error already names its line and property; passing it on unchanged avoids
                // wrapping it twice.
                throw;
            } catch (const std::exception& E) {
                // A setter refused the value.
                throw EReadError(P.Line, P.Name + ": " + E.what());
            }
        }
    }

    void ApplyProperty(QObject* Instance, const TLayoutProperty& P)
    {
        // Font.Name: read the sub-object Font, then set its Name.
        QObject* Target = Instance;
        // For "Font.Name" the first round takes the part "Font" and steps into that object with
        // Start = 5; the second finds no further dot and assigns "Name" on it. Longer paths just
        // take more rounds.
        size_t Start = 0;
        for (;;) {
            const size_t Dot = P.Name.find('.', Start);
            const String Part = P.Name.substr(Start, Dot == String::npos ? String::npos : Dot - Start);
            const auto Prop = FindProperty(Target, Part);
            if (!Prop) {
                String What = "unknown property " + P.Name + " of " + Instance->metaObject()->className();
                if (Target != Instance) What += " (" + String(Target->metaObject()->className()) + " has no " + Part + ")";
                throw EReadError(P.Line, What);
            }
            if (Dot == String::npos) return Assign(Target, *Prop, P);
            const String Path = P.Name.substr(0, Dot);
            // A dotted name may only go through sub-objects. Following a component reference would
            // change another component, and references may still be unbound at this point.
            if (!IsObjectPointer(Prop->metaType()) || IsComponentPointer(Prop->metaType()))
                throw EReadError(P.Line, Path + " is not a sub-object of " + Instance->metaObject()->className());
            Target = PointerValue(ReadRaw(Target, *Prop));
            if (!Target) throw EReadError(P.Line, Path + " is not assigned");
            Start = Dot + 1;
        }
    }

    // Writes one property whose owner is already found. Events and component references need the
    // root to make sense of their names, so they are handled here; other types go through
    // VariantFromValue.
    void Assign(QObject* Target, const QMetaProperty& Prop, const TLayoutProperty& P)
    {
        const QMetaType T = Prop.metaType();
        const TLayoutValue& V = P.Value;
        if (!Prop.isWritable()) {
            if (IsObjectPointer(T) && !IsComponentPointer(T))
                throw EReadError(P.Line, P.Name + " is an object: set its properties as " + P.Name + ".<Name>");
            throw EReadError(P.Line, "property " + P.Name + " is read-only");
        }
        if (T == QMetaType::fromType<TNotifyEvent>()) {
            if (V.Kind != TLayoutValue::vkIdent) WrongKind(P.Name, V, "a method name");
            TNotifyEvent Event;
            if (!SameText(V.Text, "nil")) {
                try {
                    // The method is looked up on the root, not on the component that fires the
                    // event: a button's OnClick names a method of its form. The word nil leaves
                    // the event empty.
                    Event = TNotifyEvent(FRoot, V.Text);
                } catch (const Exception&) {
                    throw EReadError(V.Line, "unknown method " + V.Text + " of " + RootClass() + " for " + P.Name);
                }
            }
            WriteRaw(Target, Prop, &Event);
            return;
        }
        if (IsComponentPointer(T)) {
            if (V.Kind != TLayoutValue::vkIdent) WrongKind(P.Name, V, "a component name");
            if (SameText(V.Text, "nil"))
                WritePointer(Target, Prop, nullptr);
            else
                FReferences.push_back({Target, Prop, P.Name, V.Text, V.Line});
            return;
        }
        QVariant Value = VariantFromValue(Prop, P.Name, V);
        WriteRaw(Target, Prop, Value.data());
    }

    // References are bound once every object exists, so they may point forward.
    void ResolveReferences()
    {
        for (const TReference& R : FReferences) {
            FLine = R.Line;
            // FindComponent searches what the root owns, so the root's own name is compared
            // separately. This lets a component refer to the form it lies on.
            TComponent* Found = SameText(R.ComponentName, FRoot->GetName()) ? FRoot : FRoot->FindComponent(R.ComponentName);
            if (!Found) throw EReadError(R.Line, "unknown component " + R.ComponentName + " for " + R.PropName);
            const QMetaObject* Wanted = R.Prop.metaType().metaObject();
            if (!Found->metaObject()->inherits(Wanted))
                throw EReadError(R.Line, R.ComponentName + " is a " + Found->metaObject()->className() + ", but " +
                                             R.PropName + " takes a " + Wanted->className());
            // The target may have been destroyed since the reference was noted; it is then
            // skipped.
            if (R.Target) WritePointer(R.Target, R.Prop, Found);
        }
    }

    // Clears every pointer written, then frees what was created, newest first.
    void Undo()
    {
        // Pointers are cleared while the components they point to still exist, so setters that
        // touch the old value find a live object. Deleting first would leave them holding freed
        // memory.
        for (auto It = FPointerWrites.rbegin(); It != FPointerWrites.rend(); ++It) {
            if (!It->Target) continue;
            void* Null = nullptr;
            try {
                WriteRaw(It->Target, It->Prop, &Null);
            } catch (...) {
                // Nothing more can be done for a setter that refuses nil while unwinding.
            }
        }
        for (auto It = FCreated.rbegin(); It != FCreated.rend(); ++It) delete It->Component.data();
        FCreated.clear();
        FRoot->SetName(FOldName);
        FRoot->SetLoading(false);
    }

    TComponent* FRoot;
    String FOldName;
    int FLine = 1;
    std::vector<TCreated> FCreated;
    std::vector<TPointerWrite> FPointerWrites;
    std::vector<TReference> FReferences;
};

// Writing

String Quote(const String& S)
{
    // Without this case the loop would yield nothing at all, and "Name = " has no value to parse.
    if (S.empty()) return "''";
    String R;
    bool Quoted = false;
    for (const char Ch : S) {
        const auto C = static_cast<unsigned char>(Ch);
        // Control characters cannot stand inside quotes, where a line break ends the text, so they
        // are written as codes between quoted pieces. A line feed between a and b gives 'a'#10'b'.
        // Bytes from 128 up are copied as they are, which keeps UTF-8 intact.
        if (C < 32 || C == 127) {
            if (Quoted) R += '\'';
            Quoted = false;
            R += "#" + IntToStr(C);
            continue;
        }
        if (!Quoted) R += '\'';
        Quoted = true;
        R += Ch;
        if (Ch == '\'') R += '\'';
    }
    if (Quoted) R += '\'';
    return R;
}

String FloatText(double D)
{
    char Buf[64];
    const auto Result = std::to_chars(Buf, Buf + sizeof Buf, D);
    return String(Buf, Result.ptr);
}

class TWriter {
public:
    // Sorts the root's components by the object they will be written under, keeping their order. A
    // button on a panel goes under the panel if the root owns both; with no parent, or one that
    // the root does not own, a component goes directly under the root.
    explicit TWriter(TComponent* Root) : FRoot(Root)
    {
        // Each owned component goes inside its parent component when Root owns that too.
        for (int i = 0; i < Root->ComponentCount(); ++i) {
            TComponent* C = Root->Components(i);
            TComponent* Parent = C->GetParentComponent();
            if (!Parent || (Parent != Root && Parent->Owner() != Root)) Parent = Root;
            FNested[Parent].push_back(C);
        }
    }

    String Run()
    {
        Object(FRoot, 0);
        return FOut;
    }

private:
    void Line(int Indent, const String& Text) { FOut += String(2 * Indent, ' ') + Text + "\n"; }

    // Writes one component and, by recursion, those nested in it. Properties come before children,
    // the same order in which the reader applies them.
    void Object(TComponent* C, int Indent)
    {
        const String Class = C->metaObject()->className();
        Line(Indent, "object " + (C->GetName().empty() ? Class : C->GetName() + ": " + Class));
        Properties(C, "", Indent + 1, 0);
        // The lookup adds an empty entry for a component without children. Nested calls add
        // entries while this loop runs, which is allowed because std::map leaves existing elements
        // in place.
        for (TComponent* Child : FNested[C]) Object(Child, Indent + 1);
        Line(Indent, "end");
    }

    // Walks the properties of a component or sub-object. Prefix is empty for a component and
    // "Font." inside a sub-object called Font; the indent stays the same, as dotted names are
    // lines of the same object.
    void Properties(QObject* Obj, const String& Prefix, int Indent, int Depth)
    {
        const QMetaObject* Meta = Obj->metaObject();
        // Starts behind QObject's own properties. Its objectName would otherwise be written as a
        // property, though the name already stands in the 'object' line.
        for (int i = QObject::staticMetaObject.propertyCount(); i < Meta->propertyCount(); ++i) {
            const QMetaProperty Prop = Meta->property(i);
            if (!Prop.isStored() || !Prop.isReadable()) continue;
            Property(Obj, Prop, Prefix, Indent, Depth);
        }
    }

    // The declared default, as the reader would read it; nullopt when none is declared.
    static std::optional<QVariant> DeclaredDefault(QObject* Obj, const QMetaProperty& Prop, const String& Name)
    {
        const QMetaObject* Meta = Obj->metaObject();
        // Defaults are declared as class infos, such as "Default.BevelWidth" with the text "1".
        // The search begins at the object's own class, so a derived class can declare a different
        // default for an inherited property.
        const int Index = Meta->indexOfClassInfo(("Default." + String(Prop.name())).c_str());
        if (Index < 0) return std::nullopt;
        const String Text = Meta->classInfo(Index).value();
        try {
            TParser Parser(TLexer(Text).Run());
            const TLayoutValue V = Parser.Value();
            if (Parser.Peek().Kind != TToken::tkEof) throw EReadError(1, "one value expected");
            return VariantFromValue(Prop, Name, V);
        } catch (const EReadError& E) {
            // A default that cannot be read is a mistake in the class and not in a layout, so it
            // is raised as a plain Exception that names the class and property.
            throw Exception("Bad default '" + Text + "' for " + Name + " in " + Meta->className() + ": " + E.Message());
        }
    }

    // Writes one property as "Name = value", or nothing when the reader would not need it. Without
    // a declared default, numbers, Booleans and enumerations are written in any case, while empty
    // strings, empty lists and unset events are left out.
    void Property(QObject* Obj, const QMetaProperty& Prop, const String& Prefix, int Indent, int Depth)
    {
        const QMetaType T = Prop.metaType();
        const String Name = Prefix + Prop.name();
        const QVariant Value = ReadRaw(Obj, Prop);
        if (IsComponentPointer(T)) {
            QObject* Target = PointerValue(Value);
            // A component without a name cannot be referred to.
            if (Target && !Target->objectName().isEmpty() && Prop.isWritable())
                Line(Indent, Name + " = " + Target->objectName().toStdString());
            return;
        }
        if (IsObjectPointer(T)) {
            // A sub-object: its properties by the same rules, as Name.Property.
            if (QObject* Sub = PointerValue(Value); Sub && Depth < 8) Properties(Sub, Name + ".", Indent, Depth + 1);
            return;
        }
        // Tested only after the sub-objects, because a read-only sub-object still has properties
        // that can be set. Other read-only values are left out, since Assign would refuse them.
        if (!Prop.isWritable()) return;
        const auto Default = DeclaredDefault(Obj, Prop, Name);
        String Text;
        if (IsOrdinal(Prop)) {
            const int64_t N = LoadOrdinal(T, Value.constData());
            // Both sides are loaded as the property's type. A default written as $FFFFFFFF for an
            // int is thus -1 here and equals a current value of -1.
            if (Default && N == LoadOrdinal(T, Default->constData())) return;
            if (Prop.isEnumType() && Prop.enumerator().isFlag()) {
                const QMetaEnum E = Prop.enumerator();
                String Set;
                // A key worth 0 is skipped because its test would succeed for any value. With keys
                // worth 1, 2 and 4, the value 5 lists the first and the third.
                for (int k = 0; k < E.keyCount(); ++k)
                    if (E.value(k) != 0 && (N & E.value(k)) == E.value(k)) Set += (Set.empty() ? "" : ", ") + String(E.key(k));
                Text = "[" + Set + "]";
            } else if (Prop.isEnumType()) {
                const char* Key = Prop.enumerator().valueToKey(int(N));
                Text = Key ? Key : IntToStr(N);
            } else if (T.id() == QMetaType::Bool) {
                Text = N ? "True" : "False";
            } else {
                Text = IntToStr(N);
            }
        } else if (T.id() == QMetaType::Double || T.id() == QMetaType::Float) {
            const double D = Value.toDouble();
            if (Default && D == Default->toDouble()) return;
            Text = FloatText(D);
        } else if (T == QMetaType::fromType<std::string>()) {
            const String S = Value.value<std::string>();
            // With a declared default even an empty string must be written, as '', or reading
            // would leave the default in place. Without one, empty counts as the default.
            if (Default ? S == Default->value<std::string>() : S.empty()) return;
            Text = Quote(S);
        } else if (T == QMetaType::fromType<TNotifyEvent>()) {
            const auto Event = Value.value<TNotifyEvent>();
            if (!Event) return;
            Text = Event.MethodName();
        } else if (T == QMetaType::fromType<TStringVector>()) {
            const auto Lines = Value.value<TStringVector>();
            if (Lines.empty()) return;
            Text = "(";
            // Each string starts on a line of its own, one level deeper than the property. The
            // line break is also what separates the items when they are read back.
            for (const String& L : Lines) Text += "\n" + String(2 * (Indent + 1), ' ') + Quote(L);
            Text += ")";
        } else {
            throw Exception("Cannot store " + Name + " of " + Obj->metaObject()->className() + ": type " + T.name());
        }
        Line(Indent, Name + " = " + Text);
    }

    TComponent* FRoot;
    std::map<TComponent*, std::vector<TComponent*>> FNested;
    String FOut;
};

}  // namespace

// Throws EReadError at the first syntax error. The tree holds its own copies of the text, so Text
// need not outlive the call.
TLayoutObject ParseLayout(const String& Text) { return TParser(TLexer(Text).Run()).Run(); }

// Parsing finishes before the reader starts, so a syntax error leaves Root untouched.
void ReadComponent(TComponent* Root, const String& Text) { TReader(Root).Read(ParseLayout(Text)); }

void ReadComponentResource(TComponent* Root, const String& ResourceName)
{
    // A compiled-in layout never changes: it is parsed once, and every form made from it
    // afterwards is built from the same tree.
    static std::map<String, TLayoutObject> Parsed;
    // Only names starting with ":/" are kept, as compiled-in data cannot change while the program
    // runs. A plain file may be edited in between, so it is read and parsed on each call.
    const bool Resource = ResourceName.starts_with(":/");
    auto Found = Resource ? Parsed.find(ResourceName) : Parsed.end();
    if (Found == Parsed.end()) {
        QFile File(QString::fromStdString(ResourceName));
        if (!File.open(QIODevice::ReadOnly)) throw Exception("Layout resource " + ResourceName + " not found");
        TLayoutObject Tree = ParseLayout(File.readAll().toStdString());
        if (!Resource) {
            TReader(Root).Read(Tree);
            return;
        }
        // Reached only after the text has parsed, so a layout with a syntax error is not stored
        // and the next call reads it again.
        Found = Parsed.emplace(ResourceName, std::move(Tree)).first;
    }
    // The tree is used in place and not copied. Should building these components load another
    // layout, the map may grow meanwhile, but std::map leaves this entry where it is.
    TReader(Root).Read(Found->second);
}

// Does not change the components. Throws Exception for a stored property whose type has no text
// form or whose declared default cannot be read.
String WriteComponent(TComponent* Root) { return TWriter(Root).Run(); }
