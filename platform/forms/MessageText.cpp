/*
 * Prepares an error's text for the error box and finds where its long words have to break.
 * ShownText copies the message piece by piece, sends each quoted part through Isolated and ends
 * the whole with WithFullStop; an exception of another type gets only the full stop. Breakable is
 * a separate step on a QString, laid out by Qt for one font and width.
 */
#include "sorvel/forms/MessageText.h"

#include <QFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <vector>

namespace Sorvel {

String WithFullStop(String Text)
{
    if (!Text.empty() && Text.back() != '.') Text += '.';
    return Text;
}

namespace {
const String FirstStrongIsolate = "\u2068", PopDirectionalIsolate = "\u2069";
}

String Isolated(const String& Text)
{
    String Result = FirstStrongIsolate;
    // Counts the isolates Text itself has opened. An end that matches one of them is kept; an end
    // met at 0 is skipped, two bytes by i += 2 and the third by the loop.
    int Open = 0;
    for (size_t i = 0; i < Text.size(); ++i) {
        // U+2066..U+2068 open an isolate, U+2069 closes one: E2 81 A6..A9 in UTF-8.
        const bool Isolate = Text.compare(i, 2, "\xE2\x81") == 0 && i + 2 < Text.size() &&
                             uint8_t(Text[i + 2]) >= 0xA6 && uint8_t(Text[i + 2]) <= 0xA9;
        if (Isolate && uint8_t(Text[i + 2]) == 0xA9) {
            if (Open == 0) {
                i += 2;
                continue;
            }
            --Open;
        } else if (Isolate) {
            ++Open;
        }
        Result += Text[i];
    }
    return Result + PopDirectionalIsolate;
}

String ShownText(const std::exception& E)
{
    const auto* Ex = dynamic_cast<const Exception*>(&E);
    if (!Ex) return WithFullStop(E.what());
    const String& Message = Ex->Message();
    String Shown;
    // The end of the last insert copied. The inserts must come in rising order without overlap,
    // since the plain text between them is cut from Done to the next Start.
    size_t Done = 0;
    for (const Exception::TInsert& Insert : Ex->Inserts()) {
        Shown += Message.substr(Done, Insert.Start - Done) + Isolated(Message.substr(Insert.Start, Insert.Length));
        Done = Insert.Start + Insert.Length;
    }
    return WithFullStop(Shown + Message.substr(Done));
}

QString Breakable(const QString& Text, const QFont& Font, int Width)
{
    QTextLayout Layout(Text, Font);
    QTextOption Option;
    Option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Layout.setTextOption(Option);
    QTextBoundaryFinder Boundaries(QTextBoundaryFinder::Line, Text);
    std::vector<int> Breaks;
    Layout.beginLayout();
    for (QTextLine Line = Layout.createLine(); Line.isValid(); Line = Layout.createLine()) {
        Line.setLineWidth(Width);
        const int End = Line.textStart() + Line.textLength();
        Boundaries.setPosition(End);
        // A line that ends at a proper break needs no help; only an end inside a word is noted.
        if (End < Text.size() && !Boundaries.isAtBoundary()) Breaks.push_back(End);
    }
    Layout.endLayout();
    QString Result = Text;
    // Inserted from the back, so that the earlier positions stay right: with breaks at 10 and 20,
    // inserting at 10 first would move the other to 21.
    for (auto It = Breaks.rbegin(); It != Breaks.rend(); ++It) Result.insert(*It, QChar(0x200B));
    return Result;
}

}  // namespace Sorvel
